#pragma once

#include "ui/base/UIBaseButton.h"
#include "ui/widgets/Label.h"

/// One advert buff in the buff window: a click asks for its advert.
class UIPopup_Buff_ItemButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_ADBuff, buffType)
    /// For a player without adverts, whose buffs never end.
    UI_WIDGET(QQuickItem, applied)
    UI_WIDGET(QQuickItem, adButton)
    UI_WIDGET(QQuickItem, buffDisable)
    UI_WIDGET(Label, adCount)
    UI_WIDGET(Label, enableMinute)

public:
    void UpdateBuffInfo();

protected:
    void AddMessageListener() override;
    void OnEnable() override { UpdateBuffInfo(); }
    void OnClickImpl() override { SendMessage<MessageID::Call_AdBuff>(_buffType); }
};
