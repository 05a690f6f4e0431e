/*
 * Finds and fills skill slots by the skill's type and the player's level. EmptySlot() chooses the
 * slot, and SetEquip() writes to it unless the group already holds the skill.
 */
#include "rules/Data_SkillSlot.h"

#include "engine/Numbers.h"
#include "frame/define/GameDefine.h"
#include "rules/GameFormula.h"
#include "tables/Skill.h"

const std::vector<int>& Data_SkillSlot::GetSkillIDs(int groupIndex) const {
    static const std::vector<int> None;
    const auto* group = Group(groupIndex);
    return group ? *group : None;
}

bool Data_SkillSlot::IsEquip(int skillID) const {
    // Groups count from 1 and the search ends at the first missing number, so a gap would hide the
    // groups after it.
    for (int group = 1; Group(group); ++group) {
        if (IsEquip(group, skillID)) return true;
    }
    return false;
}

int Data_SkillSlot::EmptySlot(int userLevel, int groupIndex, int skillID) const {
    const auto* skill = Table::Skill::TryGetEntity(skillID);
    if (!skill) return 0;
    const int slot = skill->type == ToIndex(Type_Skill::Active)
                         ? FirstEmptySlot(groupIndex, 1, GameDefine::MaxSkillActiveSlots)
                         : FirstEmptySlot(groupIndex, GameDefine::MaxSkillActiveSlots + 1, GameDefine::MaxSkillSlots);
    // Only the first empty slot is tested; if the player's level has not opened it, later slots
    // are not tried.
    return GameFormula::GetSkillSlotUnlockLevel(slot) <= userLevel ? slot : 0;
}

bool Data_SkillSlot::SetEquip(int userLevel, int groupIndex, int skillID) {
    return !IsEquip(groupIndex, skillID) && Write(groupIndex, EmptySlot(userLevel, groupIndex, skillID), skillID);
}
