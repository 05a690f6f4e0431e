/*
 * Carries out one step of levelling the followed item, or refuses it.
 */
#include "screens/growth/equipment/EquipmentLevelUpButton.h"

#include "player/Data_User.h"

void EquipmentLevelUpButton::AwakeImpl() {
    UIGrowButton::AwakeImpl();
    _costInfo->Set_Type(Type_Item::UpgradeStone, UserData()->GetItemValue(Type_Item::UpgradeStone));
}

void EquipmentLevelUpButton::ActiveConsecutively() {
    if (!_record) return;
    // The cap is tested before the stones, so a finished item reports its cap even when stones are
    // lacking.
    if (IsAtCap(*_record)) return RefuseAtCap();
    if (_costInfo->IsLack()) return RefuseForLack(Type_Item::UpgradeStone);
    PlayLevelUp("Fx_UI_LevelUp2", _fxTarget);
    SendMessage<MessageID::Call_Inventory_EquipmentUpgrade>(_record);
}
