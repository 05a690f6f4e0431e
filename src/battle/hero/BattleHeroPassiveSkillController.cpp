/*
 * Applies the passive skills of one group in two ways: UpdatePassiveSkill folds them into the
 * hero's stats, and CheckPassive rolls the on-hit ones after a swing. Both work on the list loaded
 * last.
 */
#include "battle/hero/BattleHeroPassiveSkillController.h"

#include <algorithm>

#include "battle/Combatants.h"
#include "frame/define/ConstantSets.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Skill.h"
#include "rules/GameFormula.h"

void BattleHeroPassiveSkillController::SetSkillGroup(int group) {
    // Kept even if the update below can't run yet, so a later one finds it.
    _currentGroup = group;
    UpdatePassiveSkill();
}

void BattleHeroPassiveSkillController::UpdatePassiveSkill() {
    // Until group, user and stats are all set, the list and the stats stay untouched.
    if (_currentGroup < 0 || !_userData || !_ability) return;
    _currentPassiveSkills = _userData->GetSkills(_currentGroup, Type_Skill::Passive);
    _ability->UpdatePassiveSkill(_currentPassiveSkills);
}

std::shared_ptr<Data_Skill> BattleHeroPassiveSkillController::GetPassive(int id) const {
    const auto found = std::ranges::find(_currentPassiveSkills, id, &Data_Skill::ID);
    // Null means that the current group lacks this passive.
    return found == _currentPassiveSkills.end() ? nullptr : *found;
}

void BattleHeroPassiveSkillController::CheckPassive(IBattleTarget& target) const {
    // A copy: what a kill sets off may load the group again.
    for (const auto& skill : RecordList<Data_Skill>(_currentPassiveSkills)) {
        // Relies on the on-hit IDs lying in one unbroken range, both ends included. A new one must
        // fall inside it and get a case in ApplyPassive.
        const bool onHit = skill->ID() >= ID_Skill::P_Poision && skill->ID() <= ID_Skill::P_BossAttack;
        if (onHit) ApplyPassive(target, *_ability, *skill);
    }
}

void BattleHeroPassiveSkillController::ApplyPassive(IBattleTarget& target, const Data_Ability& ability,
                                                    const Data_Skill& passiveSkill) {
    if (!GameFormula::CheckRandom_C(passiveSkill.TriggerRate())) return;
    const int64_t value = passiveSkill.GetValue(false);
    switch (passiveSkill.ID()) {
        case ID_Skill::P_BossAttack:
            // The value is a rate of the hero's attack. The critical of 0 keeps this extra damage
            // from counting as a critical hit.
            return target.SetDamage(GameFormula::ToRateMultiple(ability.Attack(), value), 0, false, 0);
        case ID_Skill::P_PowerWave: return target.SetBackward();
        case ID_Skill::P_Poision: return target.AddDebuff(Type_Stat::AddAttackSpeed, value, passiveSkill.Duration());
    }
}
