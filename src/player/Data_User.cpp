/*
 * Holds the player's item, account and saving operations. A change goes to the runtime record
 * where there is one and into `_saveData`, and then calls Save, which stores it for the local
 * player only. A rival's record takes the same path but changes only in memory.
 */
#include "player/Data_User.h"

#include "engine/Log.h"
#include "player/Lookup.h"
#include "rules/Data_Ability.h"
#include "rules/Data_ChatBlockInfo.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_PetSlot.h"
#include "rules/Data_SkillSlot.h"
#include "rules/Item.h"
#include "rules/SaturatingAdd.h"

// None of these pointers is null even before Load, so getters and Save can use them at once.
Data_User::Data_User()
    : _saveData(std::make_shared<Data_Save>()),
      _chatBlockInfo(std::make_shared<Data_ChatBlockInfo>()),
      _abilityData(std::make_shared<Data_Ability>()),
      _dicePowerData(std::make_shared<Data_DicePower>()),
      _skillSlots(std::make_shared<Data_SkillSlot>()),
      _petSlots(std::make_shared<Data_PetSlot>()) {}

void Data_User::Save() {
    // The slots are copied into the save here, so `_saveData` can lag behind them until the next
    // Save.
    _saveData->SkillSlots = _skillSlots->SkillSlotInfos();
    _saveData->PetSlots = _petSlots->PetSlotInfos();
    if (_isLocalUser) _saveData->Save();
}

void Data_User::SetChatBlockInfo(std::shared_ptr<Data_ChatBlockInfo> info) {
    _chatBlockInfo = info ? std::move(info) : std::make_shared<Data_ChatBlockInfo>();
}

std::shared_ptr<Item> Data_User::GetItem(Type_Item type) const {
    if (const auto* item = ElementAt(_itemValues, type)) return *item;
    Log::Error("GetItem ERROR itemType:" + (type == Type_Item::Max ? "Max" : std::to_string(ToIndex(type))));
    return nullptr;
}

BigInt Data_User::GetItemValue(Type_Item type, int id) const {
    // Copies of equipment are counted on their own records, not in `_itemValues`; an id without a
    // record gives 0.
    if (type == Type_Item::Equipment) {
        const auto* equipment = ElementAt(_equipments, id);
        return equipment ? (*equipment)->Amount() : 0;
    }
    const auto item = GetItem(type);
    return item ? item->Value() : 0;
}

BigInt Data_User::GetItemValue(const Item& item) const { return GetItemValue(item.Type(), item.ID()); }

void Data_User::AddItem(Type_Item type, const BigInt& value) {
    // An unknown kind is logged by GetItem and changes nothing. Negative values pass too: 5 held
    // plus -8 stores -3.
    if (const auto item = GetItem(type)) SetItem(type, item->Value() + value);
}

void Data_User::AddItem(const Item& item) { AddItem(item.Type(), item.Value()); }

void Data_User::SetItem(Type_Item type, const BigInt& value) {
    const auto item = GetItem(type);
    if (!item) return;
    item->SetValue(value);
    _saveData->Items[ToIndex(type)] = value.ToString();
    Save();
}

// Before the items are loaded this answers false, without the error that GetItem would log.
bool Data_User::IsAdFree() const { return !_itemValues.empty() && GetItemValue(Type_Item::AdRemove) > 0; }

void Data_User::UpdatePlayMinutes() {
    _saveData->PlayMinutes = SaturatingAdd(_saveData->PlayMinutes, 1);
    Save();
}

void Data_User::UpdateGameReview() {
    _saveData->GameReview = 1;
    Save();
}

void Data_User::ChangeUserName(std::string name) {
    // The name itself stays in memory; only the count of changes goes into the save.
    _name = std::move(name);
    _saveData->NickNameChangeCount = SaturatingAdd(NickNameChangeCount(), 1);
    Save();
}
