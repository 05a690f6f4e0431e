/*
 * Recomputes the hero's final combat stats from their sources. UpdateStat() merges the layers,
 * buffs, pet skills and passive stats into one total, from which TakeSums() sets the plain values
 * and ApplyRates() then raises them by their bonus rates. A few multipliers that must not mix with
 * those rates come last. Each run starts again from the sums, so bonuses do not pile up over
 * repeated calls.
 */
#include "rules/Data_Ability.h"

#include <algorithm>

#include "frame/define/ConstantSets.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Pet.h"
#include "rules/GameFormula.h"
#include "rules/formula/Curves.h"

namespace {

using Stat = Type_Stat;

/// A pause shorter than the first becomes the second.
constexpr float ShortestAttackPause = 0.04f;
constexpr float FallbackAttackPause = 0.08f;

// The sum is formed as a big number and only then narrowed back to 64 bits.
void IncreaseLong(int64_t& value, int64_t rate) { value = (value + GameFormula::ToRateMultiple(value, rate)).ToLong(); }

}  // namespace

float Data_Ability::PlayAttackAniSpeed() const { return AttackAnimationSpeed(_playAttackSpeed); }
float Data_Ability::MoveAniSpeed() const { return MoveAnimationSpeed(_moveSpeed); }

void Data_Ability::UpdateStat() {
    Data_Stat layers;
    for (const Data_Stat& layer : _stats) layers.AddStat(layer);
    // Buffs and layers are also kept apart from the total, because AddAttack2 is read from the
    // buffs alone and AddSuperHP from the layers alone.
    Data_Stat buffs;
    for (const auto& buff : _buffs) buffs.AddStat(buff->StatType(), buff->GetStat());

    // Passive and pet skills give only bonus rates, so one total serves for the sums and for the rates.
    Data_Stat total = PetSkillStats();
    total.AddStat(layers);
    total.AddStat(buffs);
    total.AddStat(_passiveStats);

    // Super critical counts only while the trained CriticalRate level equals its maximum; the
    // level decides, not the resulting rate.
    const bool superCriticalOpen = GetStatLevel(Stat::CriticalRate) == GameFormula::GetStatMaxLevel(Stat::CriticalRate);
    TakeSums(total, superCriticalOpen);
    ApplyRates(total, superCriticalOpen);

    // A separate factor compounds with AddAttack instead of adding to it: attack 100 with 50% and
    // then 20% gives 180, not 170. A grade multiple of 3 then makes it 540.
    Increase(_attack, buffs.GetStat(Stat::AddAttack2));
    _attack *= _gradeMultiple;
    _maxHP *= _gradeMultiple;
    Increase(_maxHP, layers.GetStat(Stat::AddSuperHP));
    if (_pvpMode) _maxHP *= GameDefine::PvP_AddHPMultiple;
}

Data_Stat Data_Ability::PetSkillStats() const {
    Data_Stat stats;
    // Locking keeps the list alive during the loop. If the pets are gone, the stats come back
    // empty, so pets add nothing.
    const auto pets = _pets.lock();
    if (!pets) return stats;
    for (const auto& pet : *pets) {
        const int64_t value = pet->PetSkill()->Value();
        switch (pet->PetSkill()->ID()) {
            case ID_PetSkill::CriticalRising: stats.AddStat(Stat::AddCriticalValue, value); break;
            case ID_PetSkill::HpRising: stats.AddStat(Stat::AddHP, value); break;
            case ID_PetSkill::HpRecoveryRising: stats.AddStat(Stat::AddHPRecovery, value); break;
            case ID_PetSkill::HitRising: stats.AddStat(Stat::AddHit, value); break;
            case ID_PetSkill::GoldRising: stats.AddStat(Stat::AddGold, value); break;
            case ID_PetSkill::ExpRising: stats.AddStat(Stat::AddExp, value); break;
            default: break;
        }
    }
    return stats;
}

void Data_Ability::TakeSums(const Data_Stat& sums, bool superCriticalOpen) {
    _attack = sums.GetStat(Stat::Attack);
    _maxHP = sums.GetStat(Stat::HP);
    _hpRecovery = sums.GetStat(Stat::HPRecovery);
    // Capped before the bonus rate is applied; ApplyRates() caps again, because the bonus can lift
    // the value over the limit.
    _critical = {std::min<int64_t>(sums.GetStat(Stat::CriticalRate), GameDefine::Rate),
                 sums.GetStat(Stat::CriticalValue)};
    if (superCriticalOpen)
        _superCritical = {sums.GetStat(Stat::SuperCriticalRate), sums.GetStat(Stat::SuperCriticalValue)};
    _hyperCritical = {sums.GetStat(Stat::HyperCriticalRate), sums.GetStat(Stat::HyperCriticalValue)};
    _hit = sums.GetStat(Stat::Hit);
    _avoid = sums.GetStat(Stat::Avoid);
    _addGold = sums.GetStat(Stat::AddGold);
    _addExp = sums.GetStat(Stat::AddExp);
    _addUpgradeStone = sums.GetStat(Stat::AddUpgradeStone);
    _moveSpeed = static_cast<float>(sums.GetStat(Stat::MoveSpeed));
    _attackSpeed = sums.GetStat(Stat::AttackSpeed);
}

// Must run after TakeSums(), since it raises the fields in place; a second run on the same values
// would apply the bonuses twice.
void Data_Ability::ApplyRates(const Data_Stat& rates, bool superCriticalOpen) {
    Increase(_attack, rates.GetStat(Stat::AddAttack));
    Increase(_maxHP, rates.GetStat(Stat::AddHP));
    Increase(_hpRecovery, rates.GetStat(Stat::AddHPRecovery));
    IncreaseLong(_critical.rate, rates.GetStat(Stat::AddCriticalRate));
    _critical.rate = std::min<int64_t>(_critical.rate, GameDefine::Rate);
    IncreaseLong(_critical.value, rates.GetStat(Stat::AddCriticalValue));
    IncreaseLong(_hit, rates.GetStat(Stat::AddHit));
    IncreaseLong(_avoid, rates.GetStat(Stat::AddAvoid));
    _moveSpeed =
        std::min(_moveSpeed + ShareOf(_moveSpeed, rates.GetStat(Stat::AddMoveSpeed)), GameDefine::HeroMaxMoveSpeed);
    IncreaseLong(_attackSpeed, rates.GetStat(Stat::AddAttackSpeed));
    // Derived from the attack speed after its bonus, so it has to follow the line above. A pause
    // of 0.03 then becomes 0.08, while 0.05 stays as it is.
    _playAttackSpeed = AttackPause(_attackSpeed);
    if (_playAttackSpeed < ShortestAttackPause) _playAttackSpeed = FallbackAttackPause;
    if (superCriticalOpen) {
        IncreaseLong(_superCritical.rate, rates.GetStat(Stat::AddSuperCriticalRate));
        IncreaseLong(_superCritical.value, rates.GetStat(Stat::AddSuperCriticalValue));
    }
}
