/*
 * Changes the player's equipment and keeps the live objects, the save record and the ability data
 * in step. A change is made on the live piece first, Mirror then copies the piece into the record,
 * and Save stores the record. Collection values are worked out per equipment type from the whole
 * list of pieces, while inbox slots write their own save entries directly.
 */
#include <fmt/format.h>

#include "engine/Log.h"
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_EquipmentInfo.h"
#include "rules/Data_InventoryInbox.h"

namespace {

// Whether a piece is worn is not part of its entry; EquipmentEquips holds that by type.
Data_Save::Equipment EntryOf(const Data_Equipment& item) {
    return {.ID = item.ID(),
            .Level = item.Level(),
            .Amount = item.Amount(),
            .Power = item.Power(),
            .OverPower = item.OverPower(),
            .AddLevel = item.AddLevel()};
}

}  // namespace

void Data_User::Mirror(const Data_Equipment& item) { PutEntry(_saveData->Equipments, EntryOf(item)); }

void Data_User::EquipmentLevelUp(Data_Equipment& item, int levelup) {
    // Additional levels open only once the normal ones are at their maximum. A call feeds one kind
    // or the other, and a piece at both maximums is neither changed nor saved.
    if (!item.IsMaxLevel()) {
        item.LevelUp(levelup);
    } else if (!item.IsMaxAddLevel()) {
        item.AddLevelUp(levelup);
    } else {
        return;
    }
    Mirror(item);
    Save();
}

void Data_User::EquipmentPowerUp(Data_Equipment& item) {
    item.SetPower(item.Power() + 1);
    Mirror(item);
    Save();
}

void Data_User::EquipmentPowerMaxLevelUp(Data_Equipment& item) {
    item.MinusAmount(1);
    // Over-power counts from 1 at the normal maximum: if MaxEquipmentPowerValue were 5, power 5
    // would give 1 and power 6 would give 2. The step costs one copy, taken above.
    item.SetMaxOver(item.Power() - GameDefine::MaxEquipmentPowerValue + 1);
    Mirror(item);
    Log::Info(fmt::format("equipment.OverPower:{}", item.OverPower()));
    Save();
}

void Data_User::EquipEquipment(int id) {
    const auto item = FindByID(_equipments, id);
    if (!item) return;
    for (const auto& other : _equipments) {
        // One pass puts the chosen piece on and takes off the others of its type, so one piece per
        // type is worn.
        if (other->Type() == item->Type()) other->SetEquip(other == item);
    }
    _abilityData->SetEquipment(*item, true);
    _saveData->EquipmentEquips.at(ToIndex(item->Type())) = id;
    Save();
}

void Data_User::AddEquipment(int id, int value) {
    const auto item = FindByID(_equipments, id);
    if (!item || value <= 0) return;
    // Read before AddAmount, so that it describes the piece as it was without the new copies.
    const bool firstCopy = item->Level() == 0;
    // The cap bounds what one call adds, not the total.
    item->AddAmount(std::min(value, GameDefine::MaxAmount));
    if (firstCopy) UpdateEquipmentCollection(item->Type());
    Mirror(*item);
    Save();
}

void Data_User::MinusEquipment(int id, int value) {
    const auto item = FindByID(_equipments, id);
    if (!item) return;
    item->MinusAmount(value);
    Mirror(*item);
    Save();
}

void Data_User::AddEquipments(const std::vector<int>& ids) {
    for (const int id : ids) {
        if (const auto item = FindByID(_equipments, id)) {
            item->AddAmount(1);
            Mirror(*item);
        }
    }
    // Every collection is refreshed once after the whole batch, instead of once for each piece.
    for (const auto& [type, info] : _equipmentGroupInfos) UpdateEquipmentCollection(type);
    Save();
}

void Data_User::UpdateSaveEquipmentData() {
    // Rebuilds the list from the live pieces. These come from the equipment table, so saved
    // entries without a table row are dropped and rows never owned gain an entry.
    _saveData->Equipments.clear();
    for (const auto& item : _equipments) _saveData->Equipments.push_back(EntryOf(*item));
    Save();
}

void Data_User::UpdateEquipmentCollection(Type_Equipment type) {
    const auto found = _equipmentGroupInfos.find(type);
    // A type for which LoadEquipments made no group info has no collection value to update.
    if (found == _equipmentGroupInfos.end()) return;
    found->second->UpdateInfo(_equipments);
    _abilityData->SetEquipmentLevelValue(type, found->second->StatValue());
}

void Data_User::UnlockInbox(Data_InventoryInbox& slot) {
    slot.SetLock(false);
    _saveData->InboxEquipmentEquips.at(slot.Index()).Lock = false;
    Save();
}

void Data_User::SetInboxEquipment(Data_InventoryInbox& slot, std::shared_ptr<Data_Equipment> item) {
    // The ID must be taken before the next line moves the pointer away; in the other order the
    // save would record None. A null item empties the slot.
    _saveData->InboxEquipmentEquips.at(slot.Index()).ID = item ? item->ID() : Data_Save::None;
    slot.SetEquipment(std::move(item));
    Save();
    _abilityData->SetInboxEquipment(_inboxEquipments, true);
}
