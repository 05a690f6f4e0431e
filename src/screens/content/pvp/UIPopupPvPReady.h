#pragma once

#include "ui/popup/UIPopup_Common.h"
#include "ui/profile/UIUserCard.h"

/// Both players with their equipment and line-ups, before a duel. Its data is the opponent's record.
class UIPopupPvPReady : public UIBasePopup {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UIUserCard, myUserCard)
    UI_WIDGET(UIUserCard, otherUserCard)
    UI_WIDGET(Label, myUserName)
    UI_WIDGET(Label, otherUserName)
    /// These two hold the equipment cells.
    UI_WIDGET(QQuickItem, myUserEquipments)
    UI_WIDGET(QQuickItem, otherUserEquipments)

public:
    void SetData(const std::any& data) override;

private:
    void SetUserData(const std::shared_ptr<Data_User>& record, bool other);
};

/// One place in a line-up. The player fills and empties those of the own side.
class UIPopupPvPReady_SlotButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Icon, icon)
    UI_WIDGET(QQuickItem, empty)
    UI_WIDGET(QQuickItem, ready)
    UI_WIDGET(QQuickItem, passive)
    UI_SETTING(bool, other, false)
    /// Counted from 1.
    UI_SETTING(int, index, 1)
    UI_ENUM(Type_PvPSlot, popupType)

protected:
    void AddMessageListener() override;
    void OnEnable() override;
    void OnClickImpl() override;

private:
    void UpdateInfo();
    void ShowIcon(const std::string* sprite, bool passive);

    std::shared_ptr<Data_User> _checkUserData;
};

class UIPopupPvPReady_BattleButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_User> _otherData;
};

class UIPopupPvPReady_CloseButton : public UIPopup_CloseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override { CloseOn<MessageID::Call_Battle_EnterPvP>(); }
};
