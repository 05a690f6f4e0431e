#pragma once

#include <map>
#include <vector>

#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"

/// Opens, stacks and closes every popup window and dialog, and answers the back key.
class UIPopupLoader : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;

private:
    struct Shown {
        Handle<UIComponent> window;
        /// Empty for a dialog.
        std::string name;
        /// The back key does nothing while this is on top.
        bool noneBack;
    };

    void Update() override;
    Task<> Open(Msg_Popup request);
    Task<> ShowDialog(Msg_CommonPopup request, bool yesNo);
    void Close(const std::string& name);
    void Back();
    void Remove(UIComponent* window);
    void SendSideEvents(const std::string& name);

    UISpawnPool _pool{this};
    /// The windows that are open or loading, each with the number of the request that it answers.
    std::map<std::string, unsigned> _dicPopups;
    /// The last is the top.
    std::vector<Shown> _listPopups;
    unsigned _requests = 0;
};
