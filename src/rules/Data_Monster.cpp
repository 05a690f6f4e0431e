/*
 * Computes a monster's fighting numbers from its stage, its table row, its boss role and the
 * debuffs on it. UpdateStat is the one place where they are put together, and it starts from the
 * base values each time. Changes to the boss's HP cut or to the debuff list therefore only take
 * effect through a call to it.
 */
#include "rules/Data_Monster.h"

#include <algorithm>

#include "engine/Random.h"
#include "frame/format/Extension_Methods.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Stage.h"
#include "rules/GameFormula.h"
#include "rules/formula/Curves.h"
#include "tables/Monster.h"

namespace {

// How a normal stage's boss compares with the stage's other monsters.
constexpr int BossStatMultiple = GameDefine::BossStatRate / GameDefine::Rate;
// Applies to the seconds between attacks, so a boss strikes half as often.
constexpr float BossPauseMultiple = 2;

}  // namespace

// The loot is copied through the member `_stageData`, since the parameter has already been moved
// from. This relies on `_stageData` being declared before `_loot`.
Data_Monster::Data_Monster(const Table::Monster& monsterTable, std::shared_ptr<const Data_Stage> stageData, bool boss,
                           bool normalStage, int resourceIndex)
    : _monsterTable(monsterTable),
      _stageData(std::move(stageData)),
      _isBoss(boss),
      _normalStage(normalStage),
      _loot(_stageData->Loot()->Copy()) {
    const auto& colors = monsterTable.resource_color_name;
    // Index 1 names the second colour; the first can only come from the random draw.
    const int color = resourceIndex < 1 ? Random::Range(0, static_cast<int>(colors.size())) : resourceIndex;
    _resourceName = monsterTable.resource_name + "-" + colors.at(color);
    ResetAttackDurationSec();
    UpdateStat();
    // Must follow UpdateStat, which fills in the maximum.
    CurrentHP = _maxHP;
}

// A row without a projectile name makes a melee attacker.
Type_Attack Data_Monster::AttackType() const {
    return ProjectileName().empty() ? Type_Attack::Melee : Type_Attack::Projectile;
}
float Data_Monster::AttackRange() const {
    return _isBoss ? _monsterTable.attack_boss_range : _monsterTable.attack_range;
}
const std::string& Data_Monster::ProjectileName() const { return _monsterTable.projectile; }
float Data_Monster::ProjectileRange() const { return _monsterTable.projectile_range; }
float Data_Monster::AttackHitSec() const { return ToSeconds(_monsterTable.ani_attack_sec); }
const std::string& Data_Monster::MoveAniName() const { return _monsterTable.ani_move_name; }
const std::string& Data_Monster::AttackAniName() const { return _monsterTable.ani_attack_name; }
float Data_Monster::Scale() const { return _isBoss ? _monsterTable.scale_boss : _monsterTable.scale; }
float Data_Monster::FxPosY() const { return _monsterTable.fx_pos_y; }
void Data_Monster::ResetAttackDurationSec() { _attackDurationSec = ToSeconds(_monsterTable.ani_attack_end_sec); }

void Data_Monster::UpdateStat() {
    _attackSpeed = _stageData->MonsterAttackSpeed();
    _attack = _stageData->MonsterAttack();
    _maxHP = _stageData->MonsterHP();
    _hit = _stageData->MonsterHit();
    _avoid = _stageData->MonsterAvoid();
    _moveSpeed = _monsterTable.move_speed;

    // Only a normal stage's boss is scaled; elsewhere the stage's numbers are used as they are.
    // The HP cut comes after the multiple, so a rate of 200 takes a fifth of the boss's full HP.
    if (_isBoss && _normalStage) {
        _attackSpeed *= BossPauseMultiple;
        _attack *= BossStatMultiple;
        _maxHP *= BossStatMultiple;
        _hit *= BossStatMultiple;
        _avoid *= BossStatMultiple;
        if (_bossMinusHpRate > 0) _maxHP -= GameFormula::ToRateMultiple(_maxHP, _bossMinusHpRate);
    }

    // Debuffs come last and so work on the boss's raised numbers.
    for (const auto& debuff : _debuffs) {
        const int64_t rate = debuff->GetStat();
        switch (debuff->StatType()) {
            // Added, not subtracted: the value is a pause in seconds, and a longer pause means
            // slower attacks.
            case Type_Stat::AddAttackSpeed: _attackSpeed += ShareOf(_attackSpeed, rate); break;
            case Type_Stat::AddMoveSpeed: _moveSpeed -= ShareOf(_moveSpeed, rate); break;
            case Type_Stat::AddAttack: _attack -= GameFormula::ToRateMultiple(_attack, rate); break;
            default: break;
        }
    }
}

// The maximum has to be recomputed before the refill. For anything but a normal stage's boss, the
// refill is the only effect on HP.
void Data_Monster::SetBossMinusHPRate(int rate) {
    _bossMinusHpRate = rate;
    UpdateStat();
    CurrentHP = _maxHP;
}

void Data_Monster::AddDeBuff(std::shared_ptr<Data_Buff> buff) {
    const auto sameStat = [&](const auto& active) { return active->StatType() == buff->StatType(); };
    // The debuff already running wins, even over a stronger newcomer, and its time is not
    // extended.
    if (std::ranges::none_of(_debuffs, sameStat)) _debuffs.push_back(std::move(buff));
    UpdateStat();
}

void Data_Monster::UpdateBuff(float deltaTime) {
    for (const auto& debuff : _debuffs) debuff->Update(deltaTime);
    // Removing a debuff undoes nothing by itself; the recomputation without it restores the stat.
    if (std::erase_if(_debuffs, [](const auto& debuff) { return debuff->IsDisable(); }) > 0) UpdateStat();
}
