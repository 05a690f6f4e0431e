/*
 * Drives a pet's fight as a state machine advanced on each update, with the skill cooldown counted
 * beside it. Stand picks a target and either waits in range or goes to Move; Attack leads on to
 * AttackDuration, in which the blow lands, and AttackDelay then holds until the next one.
 * ChangeState does what entering a state needs, such as resetting its timer, so states are
 * switched through it. PlaySkill is reached by message or, with auto on, just before a blow.
 */
#include "battle/pet/BattlePet_Attacker.h"

#include "battle/Field.h"
#include "battle/monster/BattleMonster.h"
#include "battle/skill/BattleSkillBase.h"
#include "engine/Tween.h"
#include "frame/define/GameDefine.h"
#include "frame/pool/AddressablesObjectSpawnPool.h"
#include "rules/Data_Monster.h"
#include "rules/Data_Pet.h"

using enum MessageID;
using State = Type_AttackerState;

namespace {

constexpr float PowerAttackDistance = 5;

}  // namespace

void BattlePet_Attacker::AwakeImpl() {
    BattlePetType = Type_BattlePet::Attacker;
    _skillPool = &Object().AddComponent<AddressablesObjectSpawnPool>();
}

void BattlePet_Attacker::AddMessageListener() {
    BattlePet::AddMessageListener();
    AddListener<Call_Battle_PetSkill>([this](const auto& pet) {
        if (pet == _petData) PlaySkill();
    });
    AddListener<Event_BattleSkill_ChangeAuto>([this](bool on) { _autoSKill = on; });
    AddListener<Event_PvPBattle_Start>(&BattlePet::StartBattle);
}

void BattlePet_Attacker::StartBattleImpl() {
    _skillReady = true;
    _checkCoolTime = 0;
    SendMessage<Get_BattleSkill_ChangeAuto>([this](bool on) { _autoSKill = on; });
}

void BattlePet_Attacker::PlaySkill() {
    if (!_skillReady || !_skillData) return;
    // The cooldown is spent before the check below, so a call after the pet's death or the end of
    // the battle uses up the skill without a cast.
    _skillReady = false;
    SendMessage<Event_Pet_Skill>(_petData);
    if (!IsOver() && !IsDead()) Run(BattleSkillBase::Cast(*this, _skillData, *_skillPool));
}

void BattlePet_Attacker::UpdateImpl() {
    UpdateState();
    UpdateCoolTime();
}

void BattlePet_Attacker::UpdateState() {
    switch (_state) {
        case State::Stand:
            // The target is looked up afresh on each update in Stand, and the wait in range is
            // counted without leaving this state.
            _targetCharacter = _battleEnemy->GetEnemy(Object().Position());
            if (!_targetCharacter) return;
            return Aim() ? WaitForAttack() : ChangeState(State::Move);
        case State::Move:
            if (!IsAlive(_targetCharacter)) return ChangeState(State::Stand);
            if (Aim()) return ChangeState(State::Attack);
            return Field::StepTowards(Object(), Field::PositionOf(*_targetCharacter),
                                      Time::DeltaTime() * _petData->MoveSpeed(), _targetCharacter->GetAttackRange());
        case State::AttackDelay:
            return IsAlive(_targetCharacter) && Aim() ? WaitForAttack() : ChangeState(State::Stand);
        case State::AttackDuration:
            _attackDuration += Time::DeltaTime();
            // The end of the state is tested only once the hit is done, so the blow lands first
            // even if PlayAttackDelay is shorter than AttackHitSec; the state then ends on a later
            // update.
            if (_attackHit) {
                if (_petData->PlayAttackDelay() <= _attackDuration) ChangeState(State::AttackDelay);
            } else if (_petData->AttackHitSec() <= _attackDuration) {
                _attackHit = true;
                TargetAttack();
            }
            return;
        default: return;
    }
}

void BattlePet_Attacker::UpdateCoolTime() {
    if (_skillReady || !_skillData) return;
    _checkCoolTime += Time::DeltaTime();
    if (_checkCoolTime <= _skillData->GetCoolTime()) return;
    _skillReady = true;
    _checkCoolTime = 0;
}

void BattlePet_Attacker::WaitForAttack() {
    _attackDelay += Time::DeltaTime();
    // The delay must exceed PlayAttackSpeed: from 0, with a value of 1 and frames of 0.25 s, the
    // fourth frame reaches 1.0 and still waits, and the fifth attacks.
    if (_petData->PlayAttackSpeed() < _attackDelay) ChangeState(State::Attack);
}

void BattlePet_Attacker::ChangeState(State state) {
    // Once IsDead holds, no later change of state gets through.
    if (IsDead()) return;
    _state = state;
    switch (state) {
        case State::Stand:
        case State::Over: return _gait.SetRunning(false);
        case State::Move: return _gait.SetRunning(true);
        case State::Attack: return EnterAttack();
        case State::AttackDelay: _attackDelay = 0; return;
        case State::AttackDuration:
            _attackDuration = 0;
            _attackHit = false;
            return;
        case State::Dead: return SendMessage<Event_Battle_PetDead>(this);
        case State::ForceDeath: Field::Retreat(Object()); return;
        default: return;
    }
}

// Attack is passed through within one call and ends in Stand, AttackDelay or AttackDuration, which
// is why UpdateState has no case for it. A target out of range here restarts the whole delay.
void BattlePet_Attacker::EnterAttack() {
    if (!IsAlive(_targetCharacter)) return ChangeState(State::Stand);
    const float sqrDistance = Field::SqrDistance(Object().Position(), Field::PositionOf(*_targetCharacter));
    if (sqrDistance > _targetCharacter->GetAttackRange_SQR()) return ChangeState(State::AttackDelay);
    _gait.Attack(_petData->AttackAniName(), GameDefine::DefaultPetAniSpeed);
    ChangeState(State::AttackDuration);
}

bool BattlePet_Attacker::Aim() {
    const Vec3 target = Field::PositionOf(*_targetCharacter);
    Field::Face(Object(), target);
    // The range is the target's, not the pet's; both sides are squared, which spares a square
    // root.
    return Field::FlatSqrDistance(Object().Position(), target) <= _targetCharacter->GetAttackRange_SQR();
}

void BattlePet_Attacker::TargetAttack() {
    IBattleTarget* target = _targetCharacter;
    if (!target) return;
    if (_autoSKill) PlaySkill();

    // Read before the blow: a kill may put the monster's object to new use at once.
    const auto* monster = dynamic_cast<BattleMonster*>(target);
    const auto staticMonster = monster && monster->IsStatic() ? monster->MonsterData() : nullptr;
    const Data_PetSkill& skill = *_petData->PetSkill();
    // Value is a chance out of Rate: at 0 no draw lies below it, so nothing is pushed. Other
    // skills skip the draw and push by 0.
    const bool pushes = skill.ID() == ID_PetSkill::PowerAttack && Random::Range(0, GameDefine::Rate) < skill.Value();
    target->SetDamage(_petData->Attack(), 0, true, pushes ? PowerAttackDistance : 0);
    // A static monster strikes back: its Attack is dealt to the pet within the same blow.
    if (staticMonster) SetDamage(staticMonster->Attack(), 0, false, 0);
}
