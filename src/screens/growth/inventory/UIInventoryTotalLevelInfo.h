#pragma once

#include "screens/growth/shared/GrowthButtons.h"
#include "ui/widgets/Widgets.h"

/// The collection level of the kind on display, and its bonus.
class UIInventoryTotalLevelInfo : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, levelText)
    UI_WIDGET(Label, levelValueText)
    UI_WIDGET(Label, amountText)
    UI_WIDGET(Bar, amountSlider)

protected:
    void AwakeImpl() override { UpdateInfo(); }
    void AddMessageListener() override;

private:
    void UpdateInfo();

    Type_Equipment _currentEquipmentType = Type_Equipment::Sword;
};

/// Merges every item of the kind on display.
class UIInventoryTotalLevelInfo_AllSumButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;
    void OnClickImpl() override { SendMessage<MessageID::Call_Inventory_AllSum>(_currentEquipmentType); }

private:
    Type_Equipment _currentEquipmentType = Type_Equipment::Sword;
};

/// Shows the text that the layout names.
class UIInventoryTotalLevelInfo_HelpButton : public UIHelpButton {
    Q_OBJECT
    QML_ELEMENT
    UI_SETTING(int, helpId, 0)

protected:
    void OnClickImpl() override { ShowHelp(_helpId); }
};
