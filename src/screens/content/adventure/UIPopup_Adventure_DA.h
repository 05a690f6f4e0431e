#pragma once

#include "screens/content/mode/UIModeButtons.h"

class UIInventoryItem_Button;

/// The dark armory's page, from which equipment is powered up.
class UIPopup_Adventure_DA : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, ticketCostInfo)
    UI_WIDGET(UICostInfo, anvilCostInfo)
    /// How many item buttons the layout makes: none until the page is first shown.
    UI_SETTING(int, itemCount, 0)

protected:
    void AwakeImpl() override;
};

class UIPopup_Adventure_DA_EnterButton : public UIModeEnterButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    int LockStageIndex() const override;
    void Enter() override { SendMessage<MessageID::Call_Battle_EnterDarkArmoryCheck>(); }
};

/// Shows the anvils that one ticket sweeps, and opens the fast battle.
class UIPopup_Adventure_DA_FastButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(UICostInfo, costInfo)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnEnable() override { UpdateInfo(); }
    void OnClickImpl() override;

private:
    void UpdateInfo();
};

/// Opens the power-up window for one equipment item.
class UIPopup_Adventure_DA_ItemButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, itemID, 0)

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    UIInventoryItem_Button* _inventoryItem = nullptr;
};
