/*
 * Unlocks, raises and equips the user's skills. As with pets, the live skill is changed first,
 * Mirror() copies it into the save data, and a save follows. Equipment lives in a slot record
 * arranged by group, which the lookups combine with the skill list.
 */
#include "frame/define/GameDefine.h"
#include "player/Data_User.h"
#include "player/Lookup.h"
#include "rules/Data_Skill.h"
#include "rules/Data_SkillSlot.h"

void Data_User::Mirror(const Data_Skill& skill) {
    PutEntry(_saveData->Skills, {.ID = skill.ID(), .Level = skill.Level(), .Amount = skill.Amount()});
}

std::shared_ptr<Data_Skill> Data_User::GetSkill(int group, int slot) const {
    return FindByID(_skills, _skillSlots->GetSkillID(group, slot));
}

// The result follows the order of the skill list, not of the slots, and shares its records with
// that list, so changes to them reach the user's own skills.
RecordList<Data_Skill> Data_User::GetSkills(int group, Type_Skill type) const {
    RecordList<Data_Skill> skills;
    for (const auto& skill : _skills) {
        if (skill->Type() == type && _skillSlots->IsEquip(group, skill->ID())) skills.push_back(skill);
    }
    return skills;
}

bool Data_User::CheckSkillUnlock() {
    bool unlocked = false;
    for (const auto& skill : _skills) {
        // Level 0 marks a skill as still locked. SkillLevelUp() below moves it off 0, so a later
        // call passes over it and does not flag it as new again.
        if (skill->Level() != 0 || skill->UnlockLevel() > Level()) continue;
        skill->SetNew();
        SkillLevelUp(*skill);
        unlocked = true;
    }
    return unlocked;
}

void Data_User::SkillLevelUp(Data_Skill& skill) {
    skill.LevelUp();
    Mirror(skill);
    Save();
}

void Data_User::SkillPowerUp(Data_Skill& skill) {
    skill.PowerUp();
    Mirror(skill);
    Save();
}

bool Data_User::SetSkillBookChangeSoul(Data_Skill& skill, int amount) {
    // Spending every copy is allowed; a negative amount is refused, since it would add copies
    // instead.
    if (amount < 0 || amount > skill.Amount()) return false;
    skill.SetMinusAmount(amount);
    Mirror(skill);
    Save();
    return true;
}

void Data_User::AddSkills(const std::vector<int>& ids) {
    for (const int id : ids) {
        if (const auto skill = FindByID(_skills, id)) {
            // Each occurrence of an id adds one copy, until the cap is reached; further copies are
            // dropped.
            if (skill->Amount() < GameDefine::MaxAmount) skill->AddAmount(1);
            Mirror(*skill);
        }
    }
    Save();
}

bool Data_User::SetSkillDirectEquip(int group, int slot, int skillID) {
    // One skill cannot fill two slots of a group; a negative skillID skips this test.
    if (skillID >= 0 && _skillSlots->IsEquip(group, skillID)) return false;
    _skillSlots->SetDirectEquip(group, slot, skillID);
    Save();
    return true;
}

bool Data_User::SetSkillEquip(int skillID, int group, bool equip) {
    bool done = true;
    if (equip) {
        done = _skillSlots->SetEquip(Level(), group, skillID);
    } else {
        _skillSlots->SetUnequip(group, skillID);
    }
    Save();
    return done;
}

int Data_User::ChangeSkillGroup() {
    // Groups are numbered from 1, and the modulo is applied before the addition: with three
    // groups, 1 leads to 2, 2 to 3 and 3 back to 1.
    _saveData->CurrentSkillGroup = CurrentSkillGroup() % GameDefine::MaxSkillGroup + 1;
    Save();
    return CurrentSkillGroup();
}

bool Data_User::ChangeSkillAuto() {
    _saveData->SkillAutoPlay = !SkillAutoPlay();
    Save();
    return SkillAutoPlay();
}
