/*
 * Holds what pets share in battle: setup from a record, damage, healing and the reaction to battle
 * messages. Set() has to come first, since the other methods and the stat listener read the record
 * it stores. What a pet does in each state is left to the subclass through StartBattleImpl(),
 * UpdateImpl() and ChangeState().
 */
#include "battle/pet/BattlePet.h"

#include <algorithm>

#include "battle/Feedback.h"
#include "battle/Field.h"
#include "engine/Animator.h"
#include "engine/Tween.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Pet.h"
#include "rules/GameFormula.h"

using enum MessageID;
using State = Type_AttackerState;

void BattlePet::AddMessageListener() {
    AddListener<Event_Battle_StageOver>([this] { ChangeState(State::Over); });
    AddListener<Event_Battle_TimeOver>([this] {
        ChangeState(State::Over);
        // Stops UpdateImpl() for good, as nothing in this class clears the flag; the end of a
        // stage only changes the state.
        _gameOver = true;
    });
    AddListener<Event_Pet_UpdateStat>([this] { _petData->UpdateStat(); });
    AddListener<Event_Battle_Start>(&BattlePet::BattleStart);
    AddListener<Call_Battle_Heal>(&BattlePet::Heal);
}

// A knock-back from SetBackward() may still be moving the object.
void BattlePet::OnDisable() { Tween::KillAll(Object()); }

void BattlePet::Set(std::shared_ptr<Data_Pet> petData, IBattleEnemy& battleEnemy, int ally, int enemy) {
    _petData = std::move(petData);
    _petData->Reset();
    // PetSkill() must not be null here, though the skill data it gives may be.
    _skillData = _petData->PetSkill()->AttackSkillData();
    _battleEnemy = &battleEnemy;
    _allyNumber = ally;
    _enemyNumber = enemy;
    // The first attack needs no wait.
    _attackDelay = _petData->PlayAttackSpeed();
    _gait = {*Object().GetComponentInChildren<Animator>(), _petData->MoveAniName(), GameDefine::DefaultPetAniSpeed};
    Object().LocalScale = Vec3::One() * _petData->Scale();
}

void BattlePet::StartBattle() {
    ChangeState(State::Move);
    StartBattleImpl();
}

const BigInt& BattlePet::CurrentHP() const { return _petData->CurrentHP; }

const BigInt& BattlePet::MaxHP() const { return _petData->MaxHP(); }

float BattlePet::GetAttackRange() const { return _petData->BodyRange(); }

void BattlePet::SetDamage(const BigInt& attackPoint, int, bool, float) {
    if (IsDead() || IsOver()) return;
    SendMessage<Call_Battle_HeroDamageText>(Feedback::Number(attackPoint, Object()));
    Feedback::PlayFxAbove(Feedback::Fx_Damage, Object(), Feedback::ChestHeight);
    // Clamped so that the test for zero below also catches overkill: 30 HP less 50 gives 0, not
    // -20.
    _petData->CurrentHP = std::max(CurrentHP() - attackPoint, BigInt());
    if (CurrentHP() == 0) ChangeState(State::Dead);
}

void BattlePet::SetDamageMiss() { SendMessage<Call_Battle_MonsterMissDamageText>({.Target = &Object()}); }

void BattlePet::SetBackward() {
    const Vec3 behind = Object().Position() - Object().Forward() * GameDefine::Battle_BaseBackwardDistance;
    Tween::Move(Object(), behind, Field::KnockBackSeconds);
}

BigInt BattlePet::GetResultSkillAttackPoint(bool, int& critical) {
    // Reports no critical hit, overwriting whatever the caller had in the variable.
    critical = 0;
    return _petData->Attack();
}

void BattlePet::Update() {
    if (!_gameOver && !IsDead()) UpdateImpl();
}

void BattlePet::Heal(const Msg_Heal& heal) {
    // The message goes to all listening pets, so each picks out the heal that names it as the
    // attacker.
    if (heal.Attacker.Get() != this) return;
    Feedback::PlayFxAbove(Feedback::Fx_Heal, Object(), Feedback::ChestHeight);
    // The heal is a share of MaxHP() and is capped there: at 950 of 1000, a share worth 100 ends
    // at 1000.
    _petData->CurrentHP = std::min(CurrentHP() + GameFormula::ToRateMultiple(MaxHP(), heal.HealValue), MaxHP());
}
