#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Label.h"

/// What was earned while the game was closed. Its data is a Msg_OfflienReward.
class UIPopup_Offline : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, goldPerMin)
    UI_WIDGET(Label, expPerMin)
    UI_WIDGET(Label, autoTime)
    /// Holds the item cells.
    UI_WIDGET(QQuickItem, rewards)

public:
    void SetData(const std::any& data) override;
};

class UIPopup_Offline_CloseButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnClickImpl() override { SendMessage<MessageID::Call_Popup_Back>(); }
};
