/*
 * Draws the selected item and runs the buttons that act on it. Each widget names in Follow the
 * messages that concern it and shows the item in Draw. The buttons change no equipment themselves:
 * a click sends a Call_ message with _record, and the Event_ messages bring the redraw. The full
 * level-up button starts its turn differently, as a long hold on the level-up button reveals it.
 */
#include "screens/growth/inventory/UIInventorySelectionInfo.h"

#include "engine/Time.h"
#include "rules/Data_Equipment.h"
#include "screens/growth/equipment/EquipmentKinds.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIInventorySelectionInfo::AddMessageListener() {
    Follow<Event_Inventory_Select, Event_Inventory_EquipmentUpgradeComplete, Event_Inventory_AllSum,
           Event_Inventory_Sum>(*this);
}

void UIInventorySelectionInfo::Draw(const Data_Equipment& item) {
    _inventoryItem->Set(_record, true, false);
    _title->SetText(EquipmentName(item));

    // Exactly one of the two stat groups is visible, so an item that gains or lacks power never
    // shows both layouts.
    const bool powered = item.Power() > 0;
    _statGroup1->SetActive(!powered);
    ::SetActive(_statGroup2, powered);
    if (powered) {
        _powerStat1->Set(item.StatType(), item.Value());
        _powerStat2->Set(item.PowerUpStatType(), item.PowerValue());
    } else {
        // At the top level an empty optional is passed in place of a next value.
        _statGroup1->Set(item.StatType(), item.Value(),
                         item.IsMaxLevel() ? std::nullopt : std::optional(item.NextValue()));
    }
}

// Merging everything can give the selected item its first copy.
void UIInventorySelectionInfo_EquipButton::AddMessageListener() {
    Follow<Event_Inventory_Select, Event_Inventory_Equipped, Event_Inventory_AllSum>(*this);
}

void UIInventorySelectionInfo_EquipButton::Draw(const Data_Equipment& item) {
    // At level 0 there is nothing to wear, so the button is hidden. It returns when a followed
    // message arrives after the level has risen.
    SetActive(item.Level() > 0);
    Write_worn(item.IsEquip());
}

void UIInventorySelectionInfo_EquipButton::OnClickImpl() {
    // _record is empty until an item has been received, and a worn item needs no request.
    if (_record && !_record->IsEquip()) SendMessage<Call_Inventory_Equip>(_record);
}

void UIInventorySelectionInfo_LevelUpButton::AddMessageListener() {
    Follow<Event_Inventory_Select, Event_Inventory_EquipmentUpgradeComplete, Event_Inventory_AllSum>(*this);
}

void UIInventorySelectionInfo_LevelUpButton::Draw(const Data_Equipment& item) {
    SetActive(item.Level() > 0);
    ::SetActive(_maxLevel, item.IsMaxLevel());
    // The cost is written only below the top level; at the top the former text stays as it was.
    if (!item.IsMaxLevel()) _costInfo->SetValue(item.UpgradeCost());
}

bool UIInventorySelectionInfo_LevelUpButton::IsAtCap(const Data_Equipment& item) const { return item.IsMaxLevel(); }

void UIInventorySelectionInfo_LevelUpButton::UpdateImpl() {
    constexpr float RevealSeconds = 1;
    // Time runs only during a press, and not while the full level-up button is already showing.
    if (!_secondsHeld || ActiveSelf(_maxUpgradeButton)) return;
    *_secondsHeld += Time::DeltaTime();
    // The hold must exceed one second: with frames of 0.25 s, the fourth reaches 1.0 and is not
    // enough, and the fifth reveals the button at 1.25.
    if (*_secondsHeld <= RevealSeconds) return;
    // Ends the timing, so one press reveals the button once. Another reveal needs a new press.
    _secondsHeld.reset();
    ::SetActive(_maxUpgradeButton, true);
}

void UIInventorySelectionInfo_FullLevelUpButton::OnClickImpl() {
    if (_record) SendMessage<Call_Inventory_EquipmentUpgradeFull>(_record);
    SetActive(false);
}

void UIInventorySelectionInfo_SumButton::Draw(const Data_Equipment& item) {
    // Hidden only when the grade is Ancient and the sub grade is the highest. An Ancient item of a
    // lower sub grade keeps the button.
    SetActive(item.Grade() != Type_EquipmentGrade::Ancient || item.SubGrade() != GameDefine::MaxEquipmentSubGrade);
}

void UIInventorySelectionInfo_SumButton::OnClickImpl() {
    if (_record) SendMessage<Call_Inventory_Sum>(_record);
}
