#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Widgets.h"

/// The Ok and the Yes/No dialog.
class UIPopup_Common : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, title)
    UI_WIDGET(Label, content)
    UI_WIDGET(Label, yes)
    UI_WIDGET(Label, cancel)
    UI_WIDGET(Button, yesButton)
    UI_WIDGET(Button, cancelButton)
    UI_WIDGET(Button, okButton)
    UI_WIDGET(QQuickItem, popupWindow)

public:
    /// `close` takes this very dialog off the screen.
    void Set_Ok(const Msg_CommonPopup& request, std::function<void()> close);
    void Set_YesNo(const Msg_CommonPopup& request, std::function<void()> close);

protected:
    void AwakeImpl() override;

private:
    void Show(const Msg_CommonPopup& request, bool yesNo, std::function<void()> close);
    void Answer(bool accepted);

    std::function<void(bool)> _callBack;
    /// Empty once the dialog has been answered.
    std::function<void()> _close;
};

/// Closes the window that it is in.
class UIPopup_CloseButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// For a window that also closes by itself, once the request made there has been granted.
    template <MessageID... Granted>
    void CloseOn() {
        (AddListener<Granted>([this] { OnClickImpl(); }), ...);
    }

    void OnClickImpl() override;
};
