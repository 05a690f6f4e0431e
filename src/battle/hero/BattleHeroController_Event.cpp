/*
 * Drives the hero through the event run, mostly from Update. In Move, RunAhead advances it until
 * the first monster is in range and then enters Attack; the swing ends in AttackDelay, which leads
 * to the next Attack. An Attack without a living target in range falls back to Move, and so the
 * run goes on. Over and Dead stop Update until ResetState.
 */
#include "battle/hero/BattleHeroController_Event.h"

#include <algorithm>

#include "battle/Field.h"
#include "battle/monster/BattleMonster.h"
#include "battle/monster/BattleMonstersController.h"
#include "engine/Trigger.h"
#include "engine/Tween.h"
#include "rules/Data_Ability.h"
#include "rules/Data_Monster.h"
#include "rules/Data_Stage.h"

using enum MessageID;
using State = Type_AttackerState;

namespace {

constexpr float ClosestApproach = 1;

}  // namespace

void BattleHeroController_Event::AwakeImpl() {
    BattleHeroBase::AwakeImpl();
    // With a size of zero, a checkpoint counts when the hero's own position reaches it.
    auto& feet = Object().AddComponent<SphereTrigger>(0.0f);
    feet.Swept = true;
    feet.OnEnter = [this](const Collider& other) { OnTriggerEnter(other); };
}

void BattleHeroController_Event::AddMessageListener() {
    BattleHeroBase::AddMessageListener();
    ListenAsPlayer();
    AddListener<Event_Battle_Reset>([this] {
        if (IsEnabled()) ResetState();
    });
    AddListener<Event_Battle_Ready>([this](const auto& stage) {
        if (IsEnabled() && stage->StageType() == Type_Stage::Event) LineUp(Field::HomeLineZ, {});
    });
    AddListener<Event_Battle_Start>(&BattleHeroController_Event::BattleStart);
}

void BattleHeroController_Event::BattleStart() {
    if (!IsEnabled()) return;
    SendMessage<Get_UserData>([this](const auto& user) {
        // No skill group is passed, so the run keeps the stat passives as they stand.
        TakeStats(user, std::nullopt, false);
        ChangeState(State::Move);
    });
    ReportHpRate(1);
}

// The state is stored before its entry runs, so an entry may call ChangeState again and the inner
// call has the last word. Backward is refused here, which leaves a critical hit without a push.
// After Over nothing is accepted.
void BattleHeroController_Event::ChangeState(State state) {
    if (IsOver() || state == State::Backward || !MayEnter(state)) return;

    _state = state;
    switch (state) {
        case State::Move: return _battleHero.SetMoveAni(_abilityData->MoveAniSpeed());
        case State::DashAttack: return TakeFirstMonster() ? StartDash(State::Move) : ChangeState(State::Move);
        case State::Attack:
            // The life test comes first, because the range test dereferences the target.
            return IsAlive(_targetCharacter) && IsTargetInRange() ? StartSwing() : ChangeState(State::Move);
        case State::AttackDelay: _attackDelay = 0; return;
        case State::SpinAttackStart: return StartSpin();
        // Move would be refused during SpinAttackStart. It passes here because _state is already
        // SpinAttackEnd.
        case State::SpinAttackEnd: ChangeState(State::Move); return Tween::KillAll(Object());
        case State::Dead: return Die();
        case State::Over: return _battleHero.CancelSwing();
        default: return;
    }
}

void BattleHeroController_Event::TargetAttack() {
    // Read before the blow, which may kill the monster. A miss costs the hero nothing.
    const BigInt toll = static_cast<BattleMonster&>(*_targetCharacter).MonsterData()->Attack();
    if (Strike(true)) SetDamage(toll, 0, false, 0);
}

void BattleHeroController_Event::Update() {
    if (!_abilityData || IsDead() || IsOver()) return;
    if (_state == State::Move) {
        RunAhead();
    } else if (_state == State::AttackDelay) {
        _attackDelay += Time::DeltaTime();
        // Out of range, entering Attack falls back to Move.
        const bool rested = _abilityData->PlayAttackSpeed() <= _attackDelay;
        // The target is renewed first, as the range test needs one. With no monster in the row the
        // hero stays in this state and the delay counts on.
        if (TakeFirstMonster() && (rested || !IsTargetInRange())) ChangeState(State::Attack);
    }
    Regenerate();
}

void BattleHeroController_Event::RunAhead() {
    Vec3 position = Object().Position();
    position.z += Time::DeltaTime() * _abilityData->MoveSpeed();
    const bool hasTarget = TakeFirstMonster();
    // A long frame must not carry the runner past the monster, which it could never reach again.
    if (hasTarget) position.z = std::min(position.z, Field::PositionOf(*_targetCharacter).z - ClosestApproach);
    Object().SetPosition(position);
    // Measured from the new position. Entering Move again while still out of range hands the
    // animation the current move speed.
    if (hasTarget) ChangeState(IsTargetInRange() ? State::Attack : State::Move);
}

bool BattleHeroController_Event::TakeFirstMonster() {
    // Overwrites the old target even with null, so a dead monster isn't kept.
    _targetCharacter = MonstersController->GetFirstMonster();
    return _targetCharacter != nullptr;
}

bool BattleHeroController_Event::IsTargetInRange() const {
    // The range is the target's, not the hero's, and its edge counts as inside. Needs a target.
    return Field::SqrDistance(Object().Position(), Field::PositionOf(*_targetCharacter)) <=
           _targetCharacter->GetAttackRange_SQR();
}

void BattleHeroController_Event::OnTriggerEnter(const Collider& other) {
    if (other.Object().Tag == ID_Tag::CheckPoint) SendMessage<Event_Battle_EnteredCheckPoint>(other.Object().Name);
}
