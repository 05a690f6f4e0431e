/*
 * Looks up the pets of a group and places a pet in the group's first empty slot, using the storage
 * of SlotGroups. A pet already in the group is refused, so SetPlace() adds no duplicate.
 */
#include "rules/Data_PetSlot.h"

#include "frame/define/GameDefine.h"

const std::vector<int>& Data_PetSlot::GetPetIDs(int groupIndex) const {
    static const std::vector<int> None(GameDefine::MaxPetSlots, Empty);
    const auto* group = Group(groupIndex);
    return group ? *group : None;
}

int Data_PetSlot::EmptySlot(int, int groupIndex, int) const {
    return Group(groupIndex) ? FirstEmptySlot(groupIndex, 1, GameDefine::MaxPetSlots) : -1;
}

bool Data_PetSlot::SetPlace(int userLevel, int groupIndex, int petID) {
    return !IsPlace(groupIndex, petID) && Write(groupIndex, EmptySlot(userLevel, groupIndex, petID), petID);
}
