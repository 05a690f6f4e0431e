#pragma once

#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"

/// Lists items that have just been received. Its data is a SharedList<Item>.
class UIPopup_Reward : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(QQuickItem, contents)
    UI_WIDGET(QQuickItem, popupWindow)
    /// For the layout to size itself by.
    UI_SETTING(int, count, 0)

public:
    void SetData(const std::any& data) override;

protected:
    void OnDisable() override;

private:
    Task<> Build(SharedList<Item> items);

    UISpawnPool _pool{this};
};
