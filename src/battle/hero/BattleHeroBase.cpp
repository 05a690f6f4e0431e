/*
 * Carries out what a hero suffers and does in battle: messages and blows change its HP, and state
 * entries start animations whose callbacks deal damage. TakeStats supplies _abilityData and must
 * run before the state entries, Regenerate and HpRate, which use it unchecked. Damage, healing and
 * regeneration all end in AddHP, which also reports the new rate. Derived classes decide in
 * ChangeState which entry a state runs and in TargetAttack what a landed swing does.
 */
#include "battle/hero/BattleHeroBase.h"

#include <algorithm>

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "battle/skill/BattleSkillBase.h"
#include "engine/Tween.h"
#include "player/Data_User.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Equipment.h"
#include "rules/GameFormula.h"

using enum MessageID;
using State = Type_AttackerState;

namespace {

constexpr float RegenerationSeconds = 1;
// A dash swing plays at twice the speed of a normal one.
constexpr float DashAniSpeedFactor = 2;

}  // namespace

void BattleHeroBase::AddMessageListener() {
    AddListener<Event_Battle_StageOver>([this] { ChangeState(State::Over); });
    // Buffs and heals name their hero by pointer, and IsAddressed drops those meant for another
    // one or arriving before the first battle.
    AddListener<Call_Battle_AddHeroBuff>([this](const Msg_Buff& buff) {
        if (IsAddressed(buff.Attacker)) _abilityData->AddBuff(buff.Buff);
    });
    AddListener<Call_Battle_Heal>([this](const Msg_Heal& heal) {
        if (!IsAddressed(heal.Attacker)) return;
        Feedback::PlayFxAbove(Feedback::Fx_Heal, Object(), Feedback::ChestHeight);
        // The heal value is a rate of the maximum HP, not a number of points.
        AddHP(GameFormula::ToRateMultiple(_abilityData->MaxHP(), heal.HealValue));
    });
}

void BattleHeroBase::ListenAsPlayer() {
    AddListener<Call_Game_FirstReady>(&BattleHeroBase::BattleFirstReady);
    AddListener<Call_BattleSkill_Action>(&BattleHeroBase::PlaySkill);
    // More than one hero can listen for this question, so a disabled one stays silent and leaves
    // the answer to the active one.
    AddListener<Get_Hero_State>([this](const auto& answer) {
        if (IsEnabled()) answer(_state);
    });
    // The outfit handlers start a loading task and return at once; the model appears when its load
    // is done.
    AddListener<Event_Costume_Equipped>(
        [this](const std::shared_ptr<Data_Costume>& costume) { Run(_battleHero.Equip(costume)); });
    AddListener<Event_Costume_Unequipped>(
        [this](const std::shared_ptr<Data_Costume>& costume) { Run(_battleHero.Unequip(costume)); });
    AddListener<Event_Inventory_Equipped>(
        [this](const std::shared_ptr<Data_Equipment>& equipment) { Run(_battleHero.Equip(equipment)); });
    AddListener<Event_Pet_UpdateStat>([this] {
        if (IsEnabled() && _abilityData) _abilityData->UpdatePetSkill();
    });
}

void BattleHeroBase::BattleFirstReady() {
    SendMessage<Get_UserData>([this](const auto& user) { _battleHero.Dress(*user); });
}

int64_t BattleHeroBase::GetAvoid() const { return _abilityData ? _abilityData->Avoid() : 0; }

// The order matters. AddHP stops at exactly 0, so the comparison with 0 catches overkill, and
// death returns before any push. Only a critical above 0 can push the hero back, and BackwardBlock
// may turn that push into a text.
void BattleHeroBase::SetDamage(const BigInt& attackPoint, int critical, bool pet, float) {
    if (!_abilityData || IsOver() || _abilityData->HasBuff(Type_Stat::Unbeatable)) return;
    ShowDamage(attackPoint, critical, pet);
    Feedback::PlayFxAbove(Feedback::Fx_Damage, Object(), Feedback::ChestHeight);
    AddHP(-attackPoint);
    if (_abilityData->CurrentHP == 0) return ChangeState(State::Dead);
    if (critical <= 0) return;
    if (_abilityData->BackwardBlock()) return SendMessage<Call_Battle_BlockText>({.Target = &Object()});
    ChangeState(State::Backward);
}

void BattleHeroBase::SetDamageMiss() { SendMessage<Call_Battle_HeroMissDamageText>({.Target = &Object()}); }

BigInt BattleHeroBase::GetResultSkillAttackPoint(bool isBoss, int& critical) {
    return _abilityData->GetResultAttackPoint(isBoss, critical);
}

void BattleHeroBase::ShowDamage(const BigInt& attackPoint, int, bool) {
    SendMessage<Call_Battle_HeroDamageText>(Feedback::Number(attackPoint, Object()));
}

void BattleHeroBase::ReportHpRate(float rate) { SendMessage<Event_Battle_UpdateHpRate>(rate); }

// A spin can't be broken off by a push or a new attack, and death admits no further state.
// ResetState leaves both by writing _state directly.
bool BattleHeroBase::MayEnter(State state) const {
    if (_state != State::SpinAttackStart) return !IsDead();
    return state == State::SpinAttackEnd || state == State::Dead || state == State::Over;
}

// The user and the stats go to the passive controller before the group, because it ignores a group
// while either is null.
void BattleHeroBase::TakeStats(const std::shared_ptr<Data_User>& user, std::optional<int> skillGroup, bool pvpMode) {
    _abilityData = user->AbilityData();
    _passiveSkillController->SetUserData(user);
    _passiveSkillController->SetDataAbility(_abilityData);
    // The passives change the maximum HP, so they come before it is filled.
    if (skillGroup) _passiveSkillController->SetSkillGroup(*skillGroup);
    _abilityData->Reset(_passiveSkillController, pvpMode);
}

void BattleHeroBase::ResetState() {
    _battleHero.SetStand();
    _state = State::None;
    GetModel().LocalPosition = {};
}

void BattleHeroBase::LineUp(float z, Quat facing) {
    // A tween still running would pull the hero off the line again.
    Tween::KillAll(Object());
    Object().SetPosition({0, 0, z});
    GetModel().SetRotation(facing);
}

void BattleHeroBase::PlaySkill(const std::shared_ptr<Data_Skill>& skill) {
    if (IsEnabled() && _abilityData && !IsOver()) Run(BattleSkillBase::Cast(*this, skill, *_pool));
}

// Called once a frame. AddHP sets the timer to 0 and drops the excess: with frames of 0.4 s the
// hero recovers at 1.2 s and counts from 0 again, not from 0.2.
void BattleHeroBase::Regenerate() {
    _hpRecoveryCheckSeconds += Time::DeltaTime();
    if (_hpRecoveryCheckSeconds >= RegenerationSeconds) AddHP(_abilityData->HPRecovery());
}

float BattleHeroBase::HpRate() const {
    // Divided as floating point, so 50 of 200 HP gives 0.25.
    return static_cast<float>(_abilityData->CurrentHP.ToDouble() / _abilityData->MaxHP().ToDouble());
}

// The hit callback runs later, when the hero or the target may already be dead, so both are tested
// then and not here.
void BattleHeroBase::StartSwing() {
    const auto hit = [this] {
        if (!IsDead() && IsAlive(_targetCharacter)) TargetAttack();
        // Tested again, because TargetAttack may have killed the target, or the hero where a blow
        // costs HP.
        if (!IsDead() && IsAlive(_targetCharacter)) _passiveSkillController->CheckPassive(*_targetCharacter);
    };
    _battleHero.SetAttackAni(_abilityData->PlayAttackAniSpeed(), hit, [this] { ChangeState(State::AttackDelay); });
}

// The hero is moved at once to the near side of the target, at the target's attack range. From z 0
// towards a target at z 10 with range 3 the direction is -1, so it lands at z 7. The swing then
// plays there, and its end leads to the given state.
void BattleHeroBase::StartDash(State next) {
    const auto hit = [this] {
        if (IsAlive(_targetCharacter)) TargetAttack();
    };
    _battleHero.SetDashAttackAni(DashAniSpeedFactor * _abilityData->PlayAttackAniSpeed(), hit,
                                 [this, next] { ChangeState(next); });
    const Vec3 target = Field::PositionOf(*_targetCharacter);
    Field::Face(GetModel(), target);
    Object().SetPosition(target + (Object().Position() - target).Normalized() * _targetCharacter->GetAttackRange());
}

void BattleHeroBase::StartSpin() {
    _battleHero.SetSpinAttackAni(static_cast<float>(_abilityData->AttackSpeed()));
    Tween::KillAll(Object());
}

void BattleHeroBase::Die() {
    _battleHero.SetDie();
    SendMessage<Event_Battle_HeroDead>(this);
}

// Needs a target. Without passCritical the target is told 0, so the attack points stay the same
// but the blow doesn't count as critical.
bool BattleHeroBase::Strike(bool passCritical) {
    IBattleTarget& target = *_targetCharacter;
    if (GameFormula::IsAttackMiss(_abilityData->Hit(), target.GetAvoid())) {
        target.SetDamageMiss();
        return false;
    }
    int critical = 0;
    const BigInt attackPoint = _abilityData->GetResultAttackPoint(target.IsTargetBoss(), critical);
    target.SetDamage(attackPoint, passCritical ? critical : 0, false, 0);
    return true;
}

// Damage restarts the second too, so a hero under steady attack does not regenerate.
void BattleHeroBase::AddHP(const BigInt& value) {
    _hpRecoveryCheckSeconds = 0;
    // Capped at the maximum first, then at zero. At 90 of 100 HP a heal of 30 gives 100, and at 30
    // HP a blow of 50 gives 0 instead of -20.
    _abilityData->CurrentHP = std::max(std::min(_abilityData->CurrentHP + value, _abilityData->MaxHP()), BigInt());
    ReportHpRate(HpRate());
}
