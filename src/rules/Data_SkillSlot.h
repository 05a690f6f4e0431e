#pragma once

#include "rules/SlotGroups.h"

/// Which skill sits in which slot of each skill group. The active slots come first.
class Data_SkillSlot : public SlotGroups {
public:
    Groups& SkillSlotInfos() { return _groups; }
    const Groups& SkillSlotInfos() const { return _groups; }
    const std::vector<int>& GetSkillIDs(int groupIndex) const;
    int GetSkillID(int groupIndex, int slotIndex) const { return IdAt(groupIndex, slotIndex); }
    bool IsEquip(int groupIndex, int skillID) const { return SlotOf(groupIndex, skillID) > 0; }
    /// In any group.
    bool IsEquip(int skillID) const;
    /// The first empty slot for the skill's type, if the player's level has opened it; else 0.
    int EmptySlot(int userLevel, int groupIndex, int skillID) const;

    bool SetEquip(int userLevel, int groupIndex, int skillID);
    /// Checks neither type, level nor duplicates.
    void SetDirectEquip(int groupIndex, int slotIndex, int skillID) { Write(groupIndex, slotIndex, skillID); }
    void SetUnequip(int groupIndex, int skillID) { Write(groupIndex, SlotOf(groupIndex, skillID), Empty); }
};
