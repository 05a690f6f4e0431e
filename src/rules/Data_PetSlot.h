#pragma once

#include "rules/SlotGroups.h"

/// Which pet is placed in which slot of each pet group.
class Data_PetSlot : public SlotGroups {
public:
    Groups& PetSlotInfos() { return _groups; }
    const Groups& PetSlotInfos() const { return _groups; }
    /// 0 when the pet is not in the group, -1 when the group does not exist.
    int GetPetSlotIndex(int groupIndex, int petID) const { return Group(groupIndex) ? SlotOf(groupIndex, petID) : -1; }
    const std::vector<int>& GetPetIDs(int groupIndex) const;
    int GetPetID(int groupIndex, int slotIndex) const { return IdAt(groupIndex, slotIndex); }
    bool IsPlace(int groupIndex, int petID) const { return SlotOf(groupIndex, petID) > 0; }
    /// 0 when the group is full, -1 when it does not exist. Any slot takes any pet at any level.
    int EmptySlot(int userLevel, int groupIndex, int petID) const;

    bool SetPlace(int userLevel, int groupIndex, int petID);
    /// Does not check for duplicates.
    void SetDirectPlace(int groupIndex, int slotIndex, int petID) { Write(groupIndex, slotIndex, petID); }
    void SetReturn(int groupIndex, int petID) { Write(groupIndex, SlotOf(groupIndex, petID), Empty); }
};
