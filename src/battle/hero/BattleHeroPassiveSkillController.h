#pragma once

#include <memory>

#include "rules/IPassiveSkills.h"
#include "rules/Records.h"

class Data_User;
class IBattleTarget;

/// The passive skills of the group that a hero fights with. Without a group it holds none.
class BattleHeroPassiveSkillController : public IPassiveSkills {
public:
    void SetUserData(std::shared_ptr<const Data_User> userData) { _userData = std::move(userData); }
    void SetDataAbility(std::shared_ptr<Data_Ability> ability) { _ability = std::move(ability); }
    void SetSkillGroup(int group);
    /// Reads the group again and folds its stat passives into the hero's stats.
    void UpdatePassiveSkill();
    std::shared_ptr<Data_Skill> GetPassive(int id) const override;
    /// Rolls each on-hit passive against the target of a swing.
    void CheckPassive(IBattleTarget& target) const;
    static void ApplyPassive(IBattleTarget& target, const Data_Ability& ability, const Data_Skill& passiveSkill);

private:
    int _currentGroup = -1;
    RecordList<Data_Skill> _currentPassiveSkills;
    std::shared_ptr<const Data_User> _userData;
    std::shared_ptr<Data_Ability> _ability;
};
