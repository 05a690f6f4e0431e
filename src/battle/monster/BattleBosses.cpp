/*
 * Makes the bosses of the boss modes pay out loot per hit instead of losing HP. A hit's digit
 * count goes from RollLoot to the boss's own DropLoot, which turns it into a rate or a count on
 * its loot strategy; DropLootBy then installs that strategy and asks for the drop. The world boss
 * also reports its damage and adds a summoning step to the base state machine, entered after a
 * claw.
 */
#include "battle/monster/BattleBosses.h"

#include "battle/Feedback.h"
#include "engine/Random.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Monster.h"
#include "rules/Data_StageModes.h"
#include "rules/GameFormula.h"

using enum MessageID;

namespace {

// Digits of damage that double the dragon's drop rates, or that earn one more share from the other two.
constexpr float DragonDigits = 40;
// Whole shares: 9 digits earn 2 and 3 digits earn none.
constexpr int GolemDigits = 4;
constexpr int WorldBossDigits = Data_StageWorldBoss::DigitsPerShare;

constexpr int BitePercent = 50;
constexpr float ClawDurationSeconds = 0.1f;
constexpr float WorldBossBackwardDistance = 12;
constexpr float SummonSeconds = 0.3f;

}  // namespace

void BattleMonster_GreatBoss::SetDamageImpl(const BigInt& attackPoint, int critical, bool pet, float) {
    RollLoot(attackPoint, pet);
    Feedback::ShowEnemyDamage(attackPoint, Object(), critical, false);
    Feedback::PlayFxAbove(Feedback::Fx_Hit, Object(), _monsterData->FxPosY());
    SetDamageAction(false, 0);
}

void BattleMonster_GreatBoss::SetSkillDamageImpl(const BigInt& attackPoint, bool pet, float) {
    RollLoot(attackPoint, pet);
    SendMessage<Call_Battle_MonsterSkillDamageText>(Feedback::Number(attackPoint, Object()));
    SetDamageAction(true, 0);
}

void BattleMonster_GreatBoss::RollLoot(const BigInt& attackPoint, bool pet) {
    // A pet's hit must first pass a percentage roll: at a rate of 30, a roll of 29 passes and a
    // roll of 30 drops nothing.
    if (pet && GameDefine::BossLootPerPetDamage <= static_cast<float>(Random::Range(0, 100))) return;
    DropLoot(static_cast<int>(attackPoint.ToString().size()));
}

void BattleMonster_GreatBoss::DropLootBy(std::shared_ptr<Data_Loot::ILootDropInfo> strategy) {
    // The strategy has to be in place before the message, because the drop is read from this same
    // loot data.
    LootData()->SetLootDropInfo(std::move(strategy));
    SendMessage<Call_Battle_DropLoot>(this);
}

void BattleMonster_BossDragon::DropLoot(int checkRateValue) {
    // 20 digits add 0.5 and 40 digits add 1.
    _lootInfo_DragonNest->AddRate = static_cast<float>(checkRateValue) / DragonDigits;
    DropLootBy(_lootInfo_DragonNest);
}

void BattleMonster_BossRockGolem::DropLoot(int checkRateValue) {
    _lootInfo_DarkArmory->AddCount = checkRateValue / GolemDigits;
    DropLootBy(_lootInfo_DarkArmory);
}

void BattleMonster_WorldBoss::DropLoot(int checkRateValue) {
    _lootInfo_WorldBoss->AddCount = checkRateValue / WorldBossDigits;
    DropLootBy(_lootInfo_WorldBoss);
}

void BattleMonster_WorldBoss::SetDamageImpl(const BigInt& attackPoint, int critical, bool pet, float distance) {
    SendMessage<Event_WorldBoss_Damage>(attackPoint);
    BattleMonster_GreatBoss::SetDamageImpl(attackPoint, critical, pet, distance);
}

void BattleMonster_WorldBoss::SetSkillDamageImpl(const BigInt& attackPoint, bool pet, float backwardDistance) {
    BattleMonster_GreatBoss::SetSkillDamageImpl(attackPoint, pet, backwardDistance);
    SendMessage<Event_WorldBoss_Damage>(attackPoint);
}

void BattleMonster_WorldBoss::UpdateImpl() {
    // Noted before the base update, so the frame in which the claw lands does not count towards
    // the wait.
    const bool summoning = _state == State::SummonDelay;
    BattleMonster::UpdateImpl();
    if (!summoning) return;
    _summonDuration += Time::DeltaTime();
    if (_summonDuration < SummonSeconds) return;
    SendMessage<Call_Battle_SummonMonsters>();
    // Going through Move bypasses AttackDelay, so the attack timer is not reset and the next
    // attack needs no new wait once the target is in range.
    ChangeState(State::Move);
}

void BattleMonster_WorldBoss::ChangeState(State state) {
    BattleMonster::ChangeState(state);
    // Tests _state, not the argument, because the base refuses changes once the monster is dead.
    if (_state == State::Summon) Ani_Summon();
    if (state == State::SummonDelay) _summonDuration = 0;
}

void BattleMonster_WorldBoss::StartAttack() {
    GameFormula::CheckPercent(BitePercent) ? Ani_Attack_01() : Ani_Attack_02();
    ChangeState(State::AttackDuration);
}

void BattleMonster_WorldBoss::LandAttack() {
    TargetAttack(_forceCritical, WorldBossBackwardDistance);
    // Cleared here so that a following bite is not forced to be critical. The summon comes even if
    // the target was already gone.
    if (std::exchange(_forceCritical, false)) ChangeState(State::Summon);
}

void BattleMonster_WorldBoss::Ani_Attack_01() {
    // Undoes the length that an earlier claw left in the monster data.
    _monsterData->ResetAttackDurationSec();
    PlayAttackAnimation("Bite Attack");
}

void BattleMonster_WorldBoss::Ani_Attack_02() {
    _monsterData->SetAttackDurationSec(ClawDurationSeconds);
    PlayAttackAnimation("Claw Attack");
    _forceCritical = true;
}

void BattleMonster_WorldBoss::Ani_Summon() {
    PlayAttackAnimation("Summon");
    ChangeState(State::SummonDelay);
}
