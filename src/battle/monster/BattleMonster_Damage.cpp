/*
 * Applies hits to a monster: shows the number, lowers the HP in its record, then reacts with a
 * flash, a swell and a knock-back, or with death. Ordinary and skill hits meet in LoseHP() and
 * SetDamageAction(). LoseHP() has to run first, because SetDamageAction() picks between recoil and
 * death by the HP that is left.
 */
#include "battle/Feedback.h"
#include "battle/Field.h"
#include "battle/monster/BattleMonster.h"
#include "engine/Drawables.h"
#include "engine/Tween.h"
#include "frame/define/GameDefine.h"
#include "rules/Data_Buff.h"
#include "rules/Data_Monster.h"

using enum MessageID;

namespace {

// A hit swells the monster for a moment.
constexpr float Pulse = 1.1f;
constexpr float HeavyPulse = 1.2f;
constexpr float PulseSeconds = 0.1f;

}  // namespace

void BattleMonster::SetDamage(const BigInt& attackPoint, int critical, bool pet, float distance) {
    if (!IsDead() && !_gameOver) SetDamageImpl(attackPoint, critical, pet, distance);
}

void BattleMonster::SetSkillDamage(const BigInt& attackPoint, bool pet, float distance) {
    if (!IsDead()) SetSkillDamageImpl(attackPoint, pet, distance);
}

void BattleMonster::SetDamageMiss() { SendMessage<Call_Battle_MonsterMissDamageText>({.Target = &Object()}); }

void BattleMonster::SetBackward() { PlayBackward(GameDefine::Battle_BaseBackwardDistance); }

void BattleMonster::AddDebuff(Type_Stat stat, int64_t value, float duration) {
    if (!IsDead()) _monsterData->AddDeBuff(std::make_shared<Data_Buff>(stat, value, duration));
}

void BattleMonster::SetDamageImpl(const BigInt& attackPoint, int critical, bool pet, float distance) {
    Feedback::ShowEnemyDamage(attackPoint, Object(), critical, pet);
    Feedback::PlayFxAbove(Feedback::Fx_Hit, Object(), _monsterData->FxPosY());
    // The camera shakes only for a killing hit; a survivor that was standing goes over to attack.
    if (!LoseHP(attackPoint)) {
        SendMessage<Call_Effect_ShakeCamera_Power2>();
    } else if (_isStatic) {
        ChangeState(State::Static_Attack);
    } else if (_state == State::Stand) {
        ChangeState(State::Attack);
    }
    SetDamageAction(false, distance);
}

void BattleMonster::SetSkillDamageImpl(const BigInt& attackPoint, bool pet, float backwardDistance) {
    const Msg_Damage number = Feedback::Number(attackPoint, Object());
    pet ? SendMessage<Call_Battle_PetDamageText>(number) : SendMessage<Call_Battle_MonsterSkillDamageText>(number);
    LoseHP(attackPoint);
    SetDamageAction(true, backwardDistance);
}

bool BattleMonster::LoseHP(const BigInt& attackPoint) {
    BigInt& hp = _monsterData->CurrentHP;
    // A hit equal to the HP kills: 100 HP against 100 gives false and leaves zero.
    const bool survives = hp > attackPoint;
    hp = survives ? hp - attackPoint : BigInt();
    return survives;
}

void BattleMonster::SetDamageAction(bool critical, float backwardDistance) {
    // Relies on IsDead() still being false when LoseHP() has just brought the HP to zero;
    // otherwise the death branch below could not run.
    if (IsDead()) return;
    // Ends the pulse and knock-back of an earlier hit, so it must come before the new tweens
    // start.
    Tween::KillAll(Object());
    _renderer->Flash = true;
    if (CurrentHP() > 0) {
        // Taken from _originScale and not from the current scale, so quick hits don't add up: at
        // scale 2 a skill hit swells to 2.4 and returns to 2.
        const Vec3 rest = Vec3::One() * _originScale;
        Tween::Scale(Object(), rest * (critical ? HeavyPulse : Pulse), PulseSeconds).OnComplete([this, rest] {
            _renderer->Flash = false;
            Tween::Scale(Object(), rest, PulseSeconds);
        });
        if (backwardDistance > 0) PlayBackward(backwardDistance);
    } else {
        ChangeState(State::Dead);
    }
    SendMessage<Call_Audio_SFX_Hit>();
}

// A knock-back ends inside the arena, which for a monster of the event row would be far behind the runner.
void BattleMonster::PlayBackward(float backwardDistance) {
    if (_monsterData->IsBoss() || _isStatic) return;
    Tween::Move(Object(), Field::Behind(Object(), backwardDistance), Field::KnockBackSeconds);
}
