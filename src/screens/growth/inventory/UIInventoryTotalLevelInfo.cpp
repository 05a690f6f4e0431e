/*
 * Shows the collection level, progress and bonus of one equipment kind, and lets a button merge
 * that whole kind. The panel and the button each keep their own copy of the kind. Both start at
 * Sword and follow the same sub tab message, which is what keeps them in step.
 */
#include "screens/growth/inventory/UIInventoryTotalLevelInfo.h"

#include "rules/Data_Equipment.h"
#include "rules/Data_EquipmentInfo.h"
#include "screens/growth/equipment/EquipmentKinds.h"
#include "screens/growth/shared/GrowthTexts.h"
#include "ui/base/Screen.h"

void UIInventoryTotalLevelInfo::AddMessageListener() {
    AddListener<MessageID::Event_Battle_SubTap_Click>([this](Type_SubTap tap) {
        // The kind must be stored before UpdateInfo, which reads it for both the collection and
        // the stat.
        _currentEquipmentType = EquipmentTypeOf(tap, _currentEquipmentType);
        UpdateInfo();
    });
    AddListener<MessageID::Event_Inventory_EquipmentUpgradeComplete>(&UIInventoryTotalLevelInfo::UpdateInfo);
    AddListener<MessageID::Event_Inventory_AllSum>(&UIInventoryTotalLevelInfo::UpdateInfo);
    AddListener<MessageID::Event_Inventory_Sum>(&UIInventoryTotalLevelInfo::UpdateInfo);
}

void UIInventoryTotalLevelInfo::UpdateInfo() {
    const Data_EquipmentInfo& collection = *UserData()->EquipmentGroupInfos().at(_currentEquipmentType);
    const Type_Stat stat = Data_Equipment::StatTypeOf(_currentEquipmentType);
    // At the top level a fixed text replaces the two experience numbers.
    _amountText->SetText(collection.IsMaxLevel()
                             ? std::string("Max Level")
                             : Format("{0} / {1}", collection.CurrentExpValue(), collection.CurrentExpMaxValue()));
    _levelText->SetText(LevelText(collection.CurrentLevel()));
    _amountSlider->SetValue(collection.ValueRate());
    _levelValueText->SetText(ToText(stat) + " " + BonusText(stat, collection.StatValue()));
}

void UIInventoryTotalLevelInfo_AllSumButton::AddMessageListener() {
    // Nothing is drawn here; the kind is kept for the next click, which sends it along.
    AddListener<MessageID::Event_Battle_SubTap_Click>(
        [this](Type_SubTap tap) { _currentEquipmentType = EquipmentTypeOf(tap, _currentEquipmentType); });
}
