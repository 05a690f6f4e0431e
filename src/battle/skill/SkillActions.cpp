/*
 * Moves and times the placed actions of a skill. Play readies the hit volume, still inactive, and
 * PlayImpl decides when ActivateHit lets it touch anyone: at once, or only at the impact for a
 * one-shot. Routines and tweens then run the action until Stop, which cancels the routines,
 * switches the volume off and returns the object to its pool.
 */
#include "battle/skill/SkillActions.h"

#include "battle/skill/HitVolumes.h"
#include "engine/Tween.h"
#include "engine/Wait.h"
#include "frame/pool/AddressablesObjectSpawnPool.h"
#include "rules/Data_Skill.h"

using enum MessageID;

namespace {

constexpr float AreaTickSeconds = 1;
constexpr float SpinTickSeconds = 0.3f;
constexpr float MoveFadeSeconds = 0.5f;
constexpr float ImpactFadeSeconds = 2;

}  // namespace

void BattleSkill_Action_Base::AddMessageListener() {
    AddListener<Event_Battle_Reset>([this] {
        if (Object().ActiveSelf()) Stop();
    });
}

// A tween left running would call its completion on an object already back in the pool.
void BattleSkill_Action_Base::OnDisable() { Tween::KillAll(Object()); }

void BattleSkill_Action_Base::Play(const Msg_SkillAttack& request, const BigInt& attackPoint,
                                   AddressablesObjectSpawnPool& pool) {
    _pool = &pool;
    // Move hides the look at the end of its flight, so it is shown again for each use.
    Look->SetActive(true);
    Hit->Set(*request.BattleAttacker, request.SkillData, attackPoint);
    PlayImpl(request);
}

void BattleSkill_Action_Base::Stop() {
    StopAllRoutines();
    Hit->Off();
    if (_pool) _pool->Despawn(&Object());
}

void BattleSkill_Action_Base::ActivateHit() { Hit->Object().SetActive(true); }

Task<> BattleSkill_Action_Base::Tick(float duration, float interval) {
    do {
        // From the second pass on, this frame keeps the sphere off between Off and On, so that
        // those still inside count as entering again.
        co_await NextFrame();
        Hit->On();
        co_await WaitSeconds(interval);
        Hit->Off();
        // A duration of 1 with an interval of 0.3 leaves 0.7, 0.4, 0.1 and -0.2, which makes four
        // passes; a duration of 0 still makes one.
        duration -= interval;
    } while (duration >= 0);
}

Task<> BattleSkill_Action_Base::Fade(float seconds) {
    co_await NextFrame();
    Hit->Off();
    co_await WaitSeconds(seconds);
    Stop();
}

void BattleSkill_Action_Consecutively::PlayImpl(const Msg_SkillAttack& request) {
    ActivateHit();
    Object().SetPosition(request.Start);
    StartRoutine(Linger(request.Duration));
}

Task<> BattleSkill_Action_Consecutively::Linger(float duration) {
    co_await Tick(duration, AreaTickSeconds);
    Stop();
}

void BattleSkill_Action_Whirlwind::PlayImpl(const Msg_SkillAttack& request) {
    ActivateHit();
    Object().SetParent(request.BattleAttacker->GetTransform());
    StartRoutine(Spin(request.BattleAttacker, request.Duration));
    request.BattleAttacker->ChangeStateSkill(Type_AttackerState::SpinAttackStart);
}

Task<> BattleSkill_Action_Whirlwind::Spin(Handle<IBattleAttacker> battleHero, float duration) {
    co_await Tick(duration, SpinTickSeconds);
    battleHero->ChangeStateSkill(Type_AttackerState::SpinAttackEnd);
    Stop();
}

void BattleSkill_Action_Move::PlayImpl(const Msg_SkillAttack& request) {
    ActivateHit();
    Object().SetPosition(request.Start);
    Object().LookAt(request.End);
    // Must follow SetPosition, or the path from the object's former place would be tested too.
    Hit->StartSweep();
    Tween::Move(Object(), request.End, request.Duration).SetEase(Ease::Linear).OnComplete([this] {
        Look->SetActive(false);
        StartRoutine(Fade(MoveFadeSeconds));
    });
}

void BattleSkill_Action_OneShot::PlayImpl(const Msg_SkillAttack& request) {
    if (Projectile) Projectile->SetActive(true);
    Object().SetPosition(request.Start);
    // With no flight the impact is at Start and End is not used. Otherwise the volume stays
    // inactive until the flight ends, so enemies on the way are not hit.
    if (request.Duration == 0) return Impact();
    if (Projectile) Projectile->LookAt(request.End);
    Tween::Move(Object(), request.End, request.Duration).SetEase(Ease::Linear).OnComplete([this] { Impact(); });
}

void BattleSkill_Action_OneShot::Impact() {
    if (Projectile) StartRoutine(HideProjectile());
    ActivateHit();
    SendMessage<Call_Effect_ShakeCamera_Power2>();
    StartRoutine(Fade(ImpactFadeSeconds));
}

Task<> BattleSkill_Action_OneShot::HideProjectile() {
    // If Stop comes first, this is cancelled and the child stays active, which is harmless as
    // PlayImpl activates it anyway.
    co_await WaitSeconds(ProjectileDespawnSecond);
    Projectile->SetActive(false);
}

void BattleSkill_Action_Unbeatable::PlayImpl(const Msg_SkillAttack& request) {
    ActivateHit();
    Object().SetParent(request.BattleAttacker->GetTransform());
    // Lasts for the skill's ApplyTime, not the request's Duration, and the sphere stays on
    // throughout.
    StartRoutine(Hold(request.SkillData->ApplyTime()));
}

Task<> BattleSkill_Action_Unbeatable::Hold(float seconds) {
    co_await WaitSeconds(seconds);
    Stop();
}
