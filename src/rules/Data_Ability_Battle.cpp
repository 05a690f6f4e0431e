/*
 * Covers the part of Data_Ability that a fight changes or asks for: timed buffs, attack damage and
 * the pets' block. Adding or losing a buff calls UpdateStat, while the damage and block methods
 * are const and work from stored fields and random rolls.
 */
#include <algorithm>

#include "frame/define/ConstantSets.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Pet.h"
#include "rules/GameFormula.h"
#include "rules/IPassiveSkills.h"
#include "rules/formula/Curves.h"

void Data_Ability::Reset(std::weak_ptr<const IPassiveSkills> passiveSkillController, bool pvpMode) {
    _passiveSkillController = std::move(passiveSkillController);
    _pvpMode = pvpMode;
    // Old buffs go first so that none of them reaches UpdateStat, and CurrentHP comes last to take
    // the _maxHP that holds after it.
    _buffs.clear();
    UpdateStat();
    CurrentHP = _maxHP;
}

void Data_Ability::AddBuff(std::shared_ptr<Data_Buff> buff) {
    _buffs.push_back(std::move(buff));
    UpdateStat();
}

void Data_Ability::UpdateBuff(float deltaTime) {
    for (const auto& buff : _buffs) buff->Update(deltaTime);
    if (std::erase_if(_buffs, [](const auto& buff) { return buff->IsDisable(); }) > 0) UpdateStat();
}

bool Data_Ability::HasBuff(Type_Stat stat) const {
    return std::ranges::any_of(_buffs, [&](const auto& buff) { return buff->StatType() == stat; });
}

BigInt Data_Ability::GetResultAttackPoint(bool isBoss, int& critical) const {
    BigInt damage = _attack;
    if (const auto passives = isBoss ? _passiveSkillController.lock() : nullptr) {
        if (const auto bonus = passives->GetPassive(IPassiveSkills::Passive_BossAddDamage)) {
            Increase(damage, bonus->GetValue(false));
        }
    }
    critical = 0;
    // Each step is rolled only when the one before it hit, so critical ends between 0 and 3, and a
    // later bonus works on damage that the earlier ones have raised.
    for (const Critical& step : {_critical, _superCritical, _hyperCritical}) {
        if (!GameFormula::CheckCritical(step.rate)) break;
        ++critical;
        Increase(damage, step.value);
    }
    return _isAttackBuff ? damage * 2 : damage;
}

BigInt Data_Ability::GetResultAttackPoint() const {
    int critical = 0;
    return GetResultAttackPoint(false, critical);
}

bool Data_Ability::BackwardBlock() const {
    const auto pets = _pets.lock();
    if (!pets) return false;
    for (const auto& pet : *pets) {
        const Data_PetSkill& skill = *pet->PetSkill();
        // The first pet with this skill decides by one roll; later pets are not asked.
        if (skill.ID() == ID_PetSkill::BackwardBlock) return GameFormula::CheckRandom_C(BigInt(skill.Value()).ToInt());
    }
    return false;
}
