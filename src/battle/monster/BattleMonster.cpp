/*
 * Runs a monster as a state machine: ChangeState does the work of entering a state, and UpdateImpl
 * does the work of each frame in it. The usual path is Search, Move, Stand, Attack, AttackDuration
 * and AttackDelay, then back to Attack while the target stays in range, or to Move when it does
 * not. Set must come first, as it supplies the data, the target and the pool that the rest use.
 * Ranges are held and compared as squares.
 */
#include "battle/monster/BattleMonster.h"

#include <cmath>

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "battle/hero/BattleArenaHero.h"
#include "engine/Trigger.h"
#include "engine/Tween.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Monster.h"
#include "rules/GameFormula.h"

using enum MessageID;

namespace {

// Multiples of the squared attack range within which a monster notices its target.
constexpr float NoticeAtRest = 2;
// Both factors work on squares: with a range of 3, a monster notices at about 4.2 when a search
// begins and at about 9.5 while wandering.
constexpr float NoticeWhileWandering = 10;

constexpr float WanderReach = 3;
// Squared, so a point within 2 counts as reached.
constexpr float WanderArrivalSqr = 4;
constexpr float WanderSpeedFactor = 0.5f;
constexpr int BossCriticalPercent = 30;

}  // namespace

void BattleMonster::AwakeImpl() {
    _renderer = Object().GetComponentInChildren<Visual>();
    _body = Object().GetComponent<Collider>();
    // Read before any scaling, so repeated SetScale calls do not compound: 0.5 becomes 1 at scale
    // 2, then 1.5 at scale 3.
    _bodyRadius = _body->Radius;
}

void BattleMonster::AddMessageListener() {
    AddListener<Event_Battle_TimeOver>([this] { _gameOver = true; });
}

// A tween left on a pooled object could act on its next use, for example a retreat that ends in
// Despawn.
void BattleMonster::OnDisable() { Tween::KillAll(Object()); }

void BattleMonster::Set(std::shared_ptr<Data_Monster> monsterData, bool boss, AddressablesObjectSpawnPool& pool,
                        BattleArenaHero& hero, Vec3 spawnPoint, bool isStatic) {
    Tween::KillAll(Object());
    _monsterData = std::move(monsterData);
    _isBoss = boss;
    _isStatic = isStatic;
    _isTargeted = _gameOver = _attackHit = _renderer->Flash = false;
    _pool = &pool;
    _heroController = &hero;
    _target = &hero;
    _gait = {*Object().GetComponentInChildren<Animator>(), _monsterData->MoveAniName(),
             GameDefine::DefaultMoveAniSpeed};

    const bool shoots = _monsterData->AttackType() == Type_Attack::Projectile;
    const float reach = shoots ? _monsterData->ProjectileRange() : _monsterData->AttackRange();
    _attackRange_sqr = reach * reach;
    // The first attack needs no wait.
    _attackDelay = _monsterData->AttackSpeed();
    _attackDuration = 0;

    Object().SetPosition(spawnPoint);
    // ChangeState ignores a dead monster, so a reused one must leave that state here. The
    // position, target and range must be set by now too, since EnterSearch reads them.
    _state = State::None;
    // A boss skips the search and makes for its target at once.
    ChangeState(isStatic ? State::Static : boss ? State::Move : State::Search);
}

void BattleMonster::SetScale(float scale) {
    _originScale = scale;
    Object().LocalScale = Vec3::One() * scale;
    _body->Radius = _bodyRadius * scale;
}

const std::shared_ptr<Data_Loot>& BattleMonster::LootData() const { return _monsterData->Loot(); }

const BigInt& BattleMonster::CurrentHP() const { return _monsterData->CurrentHP; }

const BigInt& BattleMonster::MaxHP() const { return _monsterData->MaxHP(); }

int64_t BattleMonster::GetAvoid() const { return _monsterData->Avoid(); }

// The plain range even for a shooter, whose _attackRange_sqr comes from ProjectileRange instead.
float BattleMonster::GetAttackRange() const { return _monsterData->AttackRange(); }

void BattleMonster::ChangeState(State state) {
    // Death is final until the next Set.
    if (IsDead()) return;
    // Stored before the entry work, which may itself change the state again; the innermost change
    // then stands.
    _state = state;
    switch (state) {
        case State::Stand:
        case State::Static:
        case State::Over: return _gait.SetRunning(false);
        case State::Search: return EnterSearch();
        case State::Static_Attack: return PlayAttackAnimation(_monsterData->AttackAniName());
        case State::Move: return _gait.SetRunning(!IsRooted());
        case State::AttackDuration:
            _attackDuration = 0;
            _attackHit = false;
            return;
        case State::Attack: return EnterAttack();
        case State::AttackDelay: _attackDelay = 0; return;
        case State::Dead: return EnterDead();
        // Unlike Dead, this sends no death message and asks for no loot. The monster already
        // counts as dead while it retreats.
        case State::ForceDeath: Field::Retreat(Object()).OnComplete([this] { Despawn(); }); return;
        case State::None:
        case State::Summon:
        case State::SummonDelay: return;
    }
}

void BattleMonster::EnterSearch() {
    _gait.SetRunning(!IsRooted());
    const Vec3 position = Object().Position();
    if (Field::FlatSqrDistance(position, Field::PositionOf(*_target)) <= NoticeAtRest * _attackRange_sqr) {
        Aim();
        return ChangeState(State::Move);
    }
    const auto stray = [] { return Random::Range(0.0f, 2 * WanderReach) - WanderReach; };
    _searchTarget = position + Vec3{stray(), 0, stray()};
}

void BattleMonster::EnterAttack() {
    if (_heroController->IsDead() || _heroController->IsOver()) return ChangeState(State::Over);
    if (!IsAlive(_target)) return ChangeState(State::Stand);
    // Height counts here, unlike in Aim. A target out of reach costs a full attack delay before
    // the next try.
    if (Field::SqrDistance(Object().Position(), Field::PositionOf(*_target)) <= _attackRange_sqr) return StartAttack();
    ChangeState(State::AttackDelay);
}

void BattleMonster::EnterDead() {
    SendMessage<Event_Battle_MonsterDead>(this);
    Feedback::PlayFxAbove(_isBoss ? Feedback::Fx_BossDeath : Feedback::Fx_Dead, Object(), 0);
    if (!IsRooted()) SendMessage<Call_Battle_DropLoot>(this);
    // Comes last, so the monster is still in place while the messages above go out.
    Despawn();
}

void BattleMonster::UpdateImpl() {
    switch (_state) {
        case State::Stand:
            ChooseTarget();
            Aim() <= _attackRange_sqr ? WaitForAttack() : ChangeState(State::Move);
            break;
        case State::Search: UpdateSearch(); break;
        case State::Move:
            ChooseTarget();
            // A rooted monster out of range stays in this state and turns to follow its target.
            if (Aim() <= _attackRange_sqr) {
                ChangeState(State::Stand);
            } else if (!IsRooted()) {
                Field::StepTowards(Object(), Field::PositionOf(*_target), Time::DeltaTime() * _monsterData->MoveSpeed(),
                                   std::sqrt(_attackRange_sqr));
            }
            break;
        case State::AttackDuration: UpdateAttackDuration(); break;
        case State::AttackDelay:
            // The target is not chosen again during the delay, so it may be gone by now.
            if (!_target) {
                ChangeState(State::Stand);
            } else {
                Aim() < _attackRange_sqr ? WaitForAttack() : ChangeState(State::Move);
            }
            break;
        default: break;
    }
    // Buffs run down in every state but the dead ones, for a static monster too.
    if (!IsDead()) _monsterData->UpdateBuff(Time::DeltaTime());
}

void BattleMonster::UpdateSearch() {
    ChooseTarget();
    const Vec3 position = Object().Position();
    if (Field::FlatSqrDistance(position, Field::PositionOf(*_target)) <= NoticeWhileWandering * _attackRange_sqr) {
        Aim();
        return ChangeState(State::Move);
    }
    Field::Face(Object(), _searchTarget);
    // Entering Search again picks the next point, or moves in if the target is now close.
    if (Field::FlatSqrDistance(position, _searchTarget) <= WanderArrivalSqr) return ChangeState(State::Search);
    Field::StepTowards(Object(), _searchTarget, Time::DeltaTime() * _monsterData->MoveSpeed() * WanderSpeedFactor);
}

// With the hit at 0.4 s and a duration of 1 s, frames of 0.25 s land the hit at 0.5 s and enter
// AttackDelay at 1 s.
void BattleMonster::UpdateAttackDuration() {
    _attackDuration += Time::DeltaTime();
    if (_attackHit) {
        if (_attackDuration >= _monsterData->AttackDurationSec()) ChangeState(State::AttackDelay);
    } else if (_attackDuration >= _monsterData->AttackHitSec()) {
        _attackHit = true;
        LandAttack();
    }
}

void BattleMonster::WaitForAttack() {
    // Time adds up in Stand and AttackDelay and is zeroed on entering AttackDelay, so a chase in
    // between keeps what was already waited.
    _attackDelay += Time::DeltaTime();
    if (_attackDelay > _monsterData->AttackSpeed()) ChangeState(State::Attack);
}

void BattleMonster::ChooseTarget() {
    // Keeps the hero that Set gave it.
    if (IsRooted()) return;
    IBattleTarget* target = _heroController->GetTarget(Object().Position());
    if (target != _target) _target = target;
}

float BattleMonster::Aim() {
    const Vec3 target = Field::PositionOf(*_target);
    Field::Face(Object(), target);
    return Field::FlatSqrDistance(Object().Position(), target);
}

void BattleMonster::StartAttack() {
    PlayAttackAnimation(_monsterData->AttackAniName());
    ChangeState(State::AttackDuration);
}

void BattleMonster::PlayAttackAnimation(const std::string& trigger) {
    _gait.Attack(trigger, GameDefine::DefaultMonsterAttackAniSpeed);
}

void BattleMonster::TargetAttack(bool bossForceCritical, float bossForceCriticalDistance) {
    if (!IsAlive(_target)) return;
    if (_monsterData->AttackType() == Type_Attack::Projectile) {
        // A shot ends the attack here: no miss, knockback or critical is worked out at this point.
        return SendMessage<Call_Battle_ShotProjectile>({.ProjectileName = _monsterData->ProjectileName(),
                                                        .Attack = _monsterData->Attack(),
                                                        .TargetType = Type_Target::Hero,
                                                        .StartPosition = Object().Position(),
                                                        .TargetPosition = Field::PositionOf(*_target)});
    }
    if (GameFormula::IsAttackMiss(_monsterData->Hit(), _target->GetAvoid())) return _target->SetDamageMiss();

    if (_isBoss) _target->SetBackwardDistance(bossForceCriticalDistance);
    // Other monsters never deal a critical hit, and a forced one skips the 30 percent roll.
    const bool critical = _isBoss && (bossForceCritical || GameFormula::CheckPercent(BossCriticalPercent));
    _target->SetDamage(_monsterData->Attack(), critical ? 1 : 0, false, 0);
}

void BattleMonster::Despawn() {
    // There is no pool before the first Set, and then nothing happens.
    if (_pool) _pool->Despawn(&Object());
}
