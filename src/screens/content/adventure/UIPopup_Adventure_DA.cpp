/*
 * Runs the dark armory page: its costs, the enter and fast battle buttons, and one button per
 * equipment item. The fast button follows the player's best result, while the item buttons lead to
 * the power-up window.
 */
#include "screens/content/adventure/UIPopup_Adventure_DA.h"

#include "rules/Data_Equipment.h"
#include "screens/growth/equipment/UIInventoryItem_Button.h"
#include "tables/StageDarkArmory.h"
#include "ui/base/Screen.h"

using enum MessageID;

void UIPopup_Adventure_DA::AwakeImpl() {
    _ticketCostInfo->Set_TypeView(Type_Item::Ticket_DarkArmory);
    _anvilCostInfo->Set_TypeView(Type_Item::Anvil);
    // The layout makes its item buttons from this count, and each of them uses its itemID as an
    // index into the same equipment list.
    Write_itemCount(static_cast<int>(UserData()->Equipments().size()));
}

int UIPopup_Adventure_DA_EnterButton::LockStageIndex() const {
    return Table::StageDarkArmory::GetEntity(0).lock_stage_index;
}

void UIPopup_Adventure_DA_FastButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    // The amount shown is what a sweep yields, not a price, so it is not checked against what the
    // player owns.
    _costInfo->SetLackCheck(false);
}

void UIPopup_Adventure_DA_FastButton::AddMessageListener() {
    AddListener<Event_Battle_StageCleared>(&UIPopup_Adventure_DA_FastButton::UpdateInfo);
    AddListener<Event_Battle_EnterDarkArmoryFastCheck>(&UIPopup_Adventure_DA_FastButton::UpdateInfo);
}

void UIPopup_Adventure_DA_FastButton::OnClickImpl() {
    OpenPopup(PopupName::UIPopup_FastBattle, Type_Dungeon::DarkAmory);
}

void UIPopup_Adventure_DA_FastButton::UpdateInfo() {
    const BigInt& best = UserData()->DarkArmoryBestValue();
    // Without a best result there is nothing to sweep, so the button stays disabled until the
    // value rises above 0.
    SetButtonInteractable(best > 0);
    _costInfo->Set_Type(Type_Item::Anvil, best);
}

void UIPopup_Adventure_DA_ItemButton::AwakeImpl() {
    UIBaseButton::AwakeImpl();
    // The layout must nest an inventory item inside this button, because the first one found is
    // used without a check.
    _inventoryItem = FindAll<UIInventoryItem_Button>(this).at(0);
    // A disabled item takes no mouse input in Qt Quick, which leaves the click to this button.
    _inventoryItem->setEnabled(false);
    _inventoryItem->Set(UserData()->Equipments().at(_itemID), true, true);
}

void UIPopup_Adventure_DA_ItemButton::AddMessageListener() {
    const auto redraw = [this] {
        if (IsEnabled()) _inventoryItem->UpdateInfo();
    };
    AddListener<Event_EquipmentPowerUp_PowerUp_Succeed>(redraw);
    AddListener<Event_Inventory_EquipmentUpgradeComplete>(redraw);
}

void UIPopup_Adventure_DA_ItemButton::OnClickImpl() {
    const auto& equipment = _inventoryItem->EquipmentData();
    // Equipment below MaxEquipmentLevel only brings up a toast; the power-up window opens from
    // that level on.
    if (equipment->Level() < GameDefine::MaxEquipmentLevel) return ShowToast(TextManager::Text_Toast_EquipmentNoOwn);
    OpenPopup(PopupName::UIPopup_EquipmentPowerUp, equipment);
}
