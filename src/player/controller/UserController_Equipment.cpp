/*
 * Carries out what the player asks of equipment: wearing it, raising its level or power, and
 * placing it in inbox slots. Each handler checks the request, has the price paid where there is
 * one, changes the item through the user data and then sends an event. Worn and stored are kept
 * apart from both sides: Inventory_Equip refuses an item that lies in a slot, and FillInbox
 * refuses one that is worn. After a new level or a successful power-up, RefreshWorn passes a worn
 * item on to the ability data.
 */
#include "frame/bus/Requests.h"
#include "frame/define/GameDefine.h"
#include "frame/text/TextManager.h"
#include "player/UserController.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_InventoryInbox.h"
#include "rules/GameFormula.h"
#include "tables/Equipment.h"

using enum MessageID;

namespace {

// Level 0 stands for an item the player does not own, so ownership has no flag of its own.
bool IsOwned(const Data_Equipment& item) { return item.Level() > 0; }

struct Upgrade {
    int levels = 0;
    BigInt cost;
};

/// As many levels as the stones pay for, up to the level cap.
Upgrade LargestUpgrade(const Data_Equipment& item, const BigInt& stones) {
    Upgrade upgrade;
    for (int level = item.Level(); level < GameDefine::MaxEquipmentLevel; ++level) {
        // Adds up the price level by level and stops at the first total the stones cannot cover.
        // With 100 stones and prices of 30, 40 and 50 the result is two levels for 70, since a
        // third would bring the total to 120. An item at the cap gives zero levels at no cost.
        const BigInt total = upgrade.cost + GameFormula::GetEquipmentUpgradeCostByLevel(
                                                item.Grade(), item.Table().base_upgrade_cost, level, 0, false);
        if (total > stones) break;
        upgrade = {upgrade.levels + 1, total};
    }
    return upgrade;
}

}  // namespace

void UserController::AddEquipmentListeners() {
    AddPointerListener<Call_Inventory_Equip>(&UserController::Inventory_Equip);
    AddListener<Call_Inventory_EquipmentUpgrade>([this](const auto& item) { Inventory_EquipmentUpgrade(item, false); });
    AddListener<Call_Inventory_EquipmentUpgradeFull>(
        [this](const auto& item) { Inventory_EquipmentUpgrade(item, true); });
    AddPointerListener<Call_EquipmentPowerUp_PowerUp>(&UserController::Inventory_PowerUp);
    AddPointerListener<Call_EquipmentPowerUp_PowerMaxLevelUp>(&UserController::Inventory_PowerMaxLevelUp);
    AddPointerListener<Call_Inventory_Inbox_Unlock>(&UserController::UnlockInbox);
    AddListener<Call_Inventory_Inbox_Equip>(&UserController::FillInbox);
    AddPointerListener<Call_Inventory_Inbox_Unequip>(&UserController::EmptyInbox);
}

void UserController::Inventory_Equip(const std::shared_ptr<Data_Equipment>& item) {
    if (!IsOwned(*item)) return;
    // The slots hold the item object itself, so comparing pointers is enough to find it.
    if (std::ranges::any_of(_userData->InboxEquipments(),
                            [&](const auto& slot) { return slot->Equipment() == item; })) {
        ShowToast(TextManager::Text_Toast_AlreadyInbox);
        return;
    }
    _userData->EquipEquipment(item->ID());
    SendMessage<Event_Inventory_Equipped>(item);
    SendMessage<Event_Inventory_InfoUpdate>();
}

void UserController::Inventory_EquipmentUpgrade(const std::shared_ptr<Data_Equipment>& item, bool full) {
    // Both kinds of upgrade must first be able to pay for a single level, even though a full one
    // works out its own total afterwards.
    if (!item || !IsOwned(*item) || !CanAfford(Type_Item::UpgradeStone, item->UpgradeCost())) return;
    // A single upgrade is held back only when the normal and the additional level are both at
    // their maximum. The completion event is sent even then.
    if (full || !item->IsMaxLevel() || !item->IsMaxAddLevel()) {
        const Upgrade upgrade = full ? LargestUpgrade(*item, _userData->GetItemValue(Type_Item::UpgradeStone))
                                     : Upgrade{1, item->UpgradeCost()};
        MinusItem(Type_Item::UpgradeStone, upgrade.cost);
        _userData->EquipmentLevelUp(*item, upgrade.levels);
        RefreshWorn(*item);
        _userData->UpdateEquipmentCollection(item->Type());
    }
    SendMessage<Event_Inventory_EquipmentUpgradeComplete>(item);
}

void UserController::Inventory_PowerUp(const std::shared_ptr<Data_Equipment>& item) {
    // TryPay stands last because it takes the anvils; the tests before it stop the chain for an
    // item that is not owned or is at full power. The anvils are spent whether or not the roll
    // succeeds.
    if (!IsOwned(*item) || !RequireStep(!item->IsMaxPower()) || !TryPay(Type_Item::Anvil, item->PowerUpCost())) return;

    // The chance is that of the power being aimed at, hence the + 1. It is then scaled to a whole
    // number: with a Rate of 1000, a chance of 0.25 would become 250.
    const float chance = GameFormula::GetEquipmentPowerUpRate(item->Power() + 1);
    if (GameFormula::CheckRandom_C(FloorToInt(chance * static_cast<float>(GameDefine::Rate)))) {
        _userData->EquipmentPowerUp(*item);
        RefreshWorn(*item);
        ShowToast(TextManager::Text_Toast_LevelUpSucceed);
        SendMessage<Event_EquipmentPowerUp_PowerUp_Succeed>(item);
        SendMessage<Event_Inventory_EquipmentUpgradeComplete>(item);
        SendMessage<Call_Playfab_Save>();
    } else {
        ShowToast(TextManager::Text_Toast_LevelUpFailed);
    }
}

void UserController::Inventory_PowerMaxLevelUp(const std::shared_ptr<Data_Equipment>& item) {
    if (!RequireStep(item->IsMaxPower() && !item->IsMaxPowerLevel())) return;
    // The price is paid in copies of this same item, so the question is put for the Equipment type
    // with the item's own ID.
    if (!CanAfford(Type_Item::Equipment, item->PowerLevelUpCost(), item->ID())) return;
    _userData->EquipmentPowerMaxLevelUp(*item);
    SendMessage<Event_Inventory_EquipmentUpgradeComplete>(item);
}

void UserController::RefreshWorn(const Data_Equipment& item) {
    // Setting a worn item again brings its new level or power into the abilities. One that is not
    // worn is left out.
    if (item.IsEquip()) _userData->AbilityData()->SetEquipment(item, true);
}

void UserController::UnlockInbox(Data_InventoryInbox& slot) {
    // A slot that is already open returns before TryPay, so it cannot be paid for a second time.
    if (!slot.Lock() || !TryPay(Type_Item::Diamond, slot.UnlockCost())) return;
    _userData->UnlockInbox(slot);
    SendMessage<Event_Inventory_Inbox_Update>();
}

void UserController::FillInbox(const Msg_InventoryInbox& request) {
    const auto& [slot, item] = request;
    // The slot and the item may each be missing from the request, so both are tested before they
    // are used.
    if (!slot || slot->Lock() || !item || !IsOwned(*item) || item->IsEquip()) return;
    _userData->SetInboxEquipment(*slot, item);
    SendMessage<Event_Inventory_Inbox_Update>();
}

void UserController::EmptyInbox(Data_InventoryInbox& slot) {
    // A slot that is already empty causes neither a change nor a message.
    if (!slot.Equipment()) return;
    _userData->SetInboxEquipment(slot, nullptr);
    SendMessage<Event_Inventory_Inbox_Update>();
}
