/*
 * Drives the hero by states: ChangeState runs what happens once on entry, and Update calls
 * UpdateState for what goes on in each frame. A fight runs from Stand, which picks an enemy,
 * through Move if it is out of range, into Attack, then AttackDelay and back to Attack while the
 * target lives and stays in range. The same object answers the other side's search for targets,
 * offering its pets along with itself.
 */
#include "battle/hero/BattleArenaHero.h"

#include "battle/Field.h"
#include "battle/pet/BattlePet.h"
#include "battle/pet/BattlePetSquad.h"
#include "engine/Tween.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Ability.h"

using enum MessageID;
using State = Type_AttackerState;

namespace {

constexpr float StunSeconds = 0.5f;

}  // namespace

void BattleArenaHero::AddMessageListener() {
    BattleHeroBase::AddMessageListener();
    AddListener<Get_Battle_Hero>([this](const auto& answer) { answer(this); });
    AddListener<Event_PvPBattle_Start>([this] { ChangeState(State::Stand); });
}

void BattleArenaHero::SetBackward() { PlayBackward(GameDefine::Battle_BaseBackwardDistance); }

IBattleTarget* BattleArenaHero::GetEnemy(Vec3 position) { return NearestOnThisSide(position, true); }

// sqrArea is a squared radius: for a reach of 3 pass 9. A hero at exactly that distance is
// outside.
IBattleTarget* BattleArenaHero::GetEnemy(Vec3 position, float sqrArea) {
    auto candidates = Field::Within(PetController->Pets, position, sqrArea);
    if (Field::SqrDistance(Object().Position(), position) < sqrArea) candidates.push_back(this);
    return Field::AnyOf(candidates);
}

IBattleTarget* BattleArenaHero::GetTarget(Vec3 basePosition) {
    IBattleTarget* nearest = NearestOnThisSide(basePosition, false);
    return nearest ? nearest : this;
}

IBattleTarget* BattleArenaHero::NearestOnThisSide(Vec3 position, bool withFairies) {
    Field::Nearest nearest(position);
    for (BattlePet* pet : PetController->Pets) {
        if (IsAlive(pet) && (withFairies || pet->BattlePetType != Type_BattlePet::Fairy)) nearest.Offer(*pet);
    }
    nearest.Offer(*this);
    return nearest.Found();
}

// A push during a spin moves the hero without leaving SpinAttackStart, so this case comes before
// MayEnter and the change of _state. _state is set before the switch because several cases call
// ChangeState again, and the inner call must see the state being left.
void BattleArenaHero::ChangeState(State state) {
    if (_state == State::SpinAttackStart && state == State::Backward) return KnockBack();
    if (!MayEnter(state)) return;

    _state = state;
    switch (state) {
        case State::Ready:
        case State::Stand: return _battleHero.SetStand();
        case State::Move: return _battleHero.SetMoveAni(_abilityData->MoveAniSpeed());
        case State::DashAttack:
            if (!IsAlive(_targetCharacter)) _targetCharacter = _enemyController->GetEnemy(Object().Position());
            return _targetCharacter ? StartDash(State::AttackDelay) : ChangeState(State::Stand);
        case State::Attack: return IsAlive(_targetCharacter) ? StartSwing() : ChangeState(State::Stand);
        case State::AttackDelay: _attackDelay = 0; return;
        case State::SpinAttackStart: return StartSpin();
        case State::SpinAttackEnd: ChangeState(State::Stand); return Tween::KillAll(Object());
        case State::Backward: return KnockBack();
        case State::BackwardDelay: _backwordDelay = 0; return _battleHero.SetStunned();
        case State::Dead: return Die();
        case State::Over: _battleHero.SetStand(); return Tween::KillAll(Object());
        default: return;
    }
}

// Nothing runs until the ability data is there. Buffs are still updated in a duel, though
// regeneration stops.
void BattleArenaHero::Update() {
    if (!_abilityData || IsDead() || IsOver()) return;
    UpdateState();
    if (!_pvpPlay) Regenerate();
    _abilityData->UpdateBuff(Time::DeltaTime());
}

void BattleArenaHero::UpdateState() {
    switch (_state) {
        case State::Stand:
            if (IBattleTarget* enemy = _enemyController->GetEnemy(Object().Position())) {
                _targetCharacter = enemy;
                ChangeState(Aim() ? State::Attack : State::Move);
            }
            return;
        case State::Move:
            if (!IsAlive(_targetCharacter)) return ChangeState(State::Stand);
            if (Aim()) return ChangeState(State::Attack);
            return Field::StepTowards(Object(), Field::PositionOf(*_targetCharacter),
                                      Time::DeltaTime() * _abilityData->MoveSpeed(),
                                      _targetCharacter->GetAttackRange());
        case State::AttackDelay:
            if (!IsAlive(_targetCharacter)) _targetCharacter = nullptr;
            // A target out of range leads through Stand, which asks for an enemy afresh instead of
            // chasing the old one.
            if (!_targetCharacter || !Aim()) return ChangeState(State::Stand);
            _attackDelay += Time::DeltaTime();
            // PlayAttackSpeed is used as a waiting time in seconds, so a larger value means slower
            // attacks: at 0.5 the next swing begins on the first frame past 0.5 s.
            if (_abilityData->PlayAttackSpeed() < _attackDelay) ChangeState(State::Attack);
            return;
        case State::BackwardDelay:
            _backwordDelay += Time::DeltaTime();
            if (_backwordDelay > StunSeconds) ChangeState(State::Stand);
            return;
        default: return;
    }
}

// Turns the model even when the answer is false, which keeps a running hero facing its target. The
// range is the target's own, and _targetCharacter must not be null.
bool BattleArenaHero::Aim() {
    const Vec3 target = Field::PositionOf(*_targetCharacter);
    Field::Face(GetModel(), target);
    return Field::FlatSqrDistance(Object().Position(), target) <= _targetCharacter->GetAttackRange_SQR();
}

// Uses up a distance set for this one push: after a push of 10 the next is 6 again, unless it is
// set anew.
void BattleArenaHero::KnockBack() { PlayBackward(std::exchange(_backwardDistance, BaseBackwardDistance)); }

void BattleArenaHero::PlayBackward(float distance) {
    Tween::Move(Object(), Field::Behind(GetModel(), distance), Field::KnockBackSeconds).OnComplete([this] {
        ChangeState(State::BackwardDelay);
    });
}
