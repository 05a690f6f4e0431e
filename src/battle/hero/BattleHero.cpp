/*
 * Plays the hero's animations and turns their events into calls to whoever started them. A swing
 * stores its two callbacks and fires a trigger; when the clip raises Attack_Hit or Attack_End the
 * stored callback runs, and clearing it is how a swing is cancelled. Speed, loops and triggers go
 * to the costume's second body as well, while events are taken from the first animator alone, so a
 * blow does not land twice.
 */
#include "battle/hero/BattleHero.h"

#include <array>

#include "battle/Feedback.h"
#include "battle/catalogue/FigureCatalogue.h"
#include "engine/Random.h"
#include "frame/define/GameDefine.h"

namespace {

// Idle is not one of the loop switches: passed to SetLoop it matches none of the three and so
// turns all of them off. Die names both the trigger and the state it leads to.
constexpr std::string_view Idle = "Idle";
constexpr std::string_view RunLoop = "Run";
constexpr std::string_view StunnedLoop = "Stunned";
constexpr std::string_view SpinLoop = "Spin Attack";
constexpr std::string_view Die = "Die";

/// The first is the dash strike.
constexpr std::array SwingTriggers{"Melee Right Attack 01", "Melee Right Attack 02", "Melee Right Attack 03"};

/// The share of the death clip after which the figure lies still.
constexpr float FallenTime = 0.8f;

/// Calls a copy, as a blow that ends the stage cancels the very swing that dealt it.
void Invoke(BattleHero::Callback callback) {
    if (callback) callback();
}

}  // namespace

BattleHero& BattleHero::Build(SceneObject& figure) { return figure.AddComponent<BattleHero>(figure); }

BattleHero::BattleHero(SceneObject& figure)
    : Head(figure.AddChild("Head")),
      Back(figure.AddChild("Back")),
      LeftHand(figure.AddChild("LeftHand")),
      RightHand(figure.AddChild("RightHand")),
      _body(figure.AddComponent<Visual>(HeroAsset::Figure)),
      _animator(figure.AddComponent<Animator>(FigureCatalogue::Shipped().hero.clips)) {
    _animator.OnEvent = [this](const std::string& event) {
        if (event == "Attack_Hit") Attack_Hit();
        if (event == "Attack_End") Attack_End();
        if (event == "TakeDamage_End") TakeDamage_End();
    };
}

void BattleHero::SetAnimation_Bool(std::string_view name, bool value) {
    _animator.SetBool(name, value);
    if (_sub_animator) _sub_animator->SetBool(name, value);
}

void BattleHero::SetAnimation_Trigger(std::string_view name) {
    _animator.SetTrigger(name);
    if (_sub_animator) _sub_animator->SetTrigger(name);
}

void BattleHero::SetAnimation_Speed(float speed) {
    _animator.Speed = speed;
    if (_sub_animator) _sub_animator->Speed = speed;
}

void BattleHero::SetStand() {
    SetAnimation_Speed(1);
    SetLoop(Idle);
    CancelSwing();
    // Clearing the loops is not relied on to leave Die: a body still in that state is put into
    // Idle directly.
    for (Animator* animator : {&_animator, _sub_animator.Get()}) {
        if (animator && animator->State().name == Die) animator->Play(Idle);
    }
}

void BattleHero::SetStunned() {
    SetLoop(StunnedLoop);
    CancelSwing();
}

void BattleHero::SetSpinAttackAni(float attackSpeed) {
    SetAnimation_Speed(attackSpeed);
    SetLoop(SpinLoop);
    CancelSwing();
}

// The speed is set anew because Update freezes the figure only once the clip has run far enough.
// The flag arms that check.
void BattleHero::SetDie() {
    CancelSwing();
    SetAnimation_Speed(GameDefine::DefaultMoveAniSpeed);
    SetAnimation_Bool(RunLoop, false);
    SetAnimation_Trigger(Die);
    _deadAnimationCheck = true;
}

void BattleHero::SetMoveAni(float moveSpeed) {
    SetAnimation_Speed(GameDefine::DefaultMoveAniSpeed * moveSpeed);
    SetLoop(RunLoop);
}

void BattleHero::SetDashAttackAni(float moveSpeed, Callback hitCallback, Callback attackEndCallback) {
    Swing(0, GameDefine::DefaultMoveAniSpeed * moveSpeed, std::move(hitCallback), std::move(attackEndCallback));
}

void BattleHero::SetAttackAni(float attackSpeed, Callback hitCallback, Callback attackEndCallback) {
    const int index = Random::Range(1, static_cast<int>(SwingTriggers.size()));
    Swing(index, attackSpeed, std::move(hitCallback), std::move(attackEndCallback));
}

void BattleHero::SetDamageAni(Callback tackDamageCallback) {
    SetLoop(Idle);
    _takeDamageEndCallback = std::move(tackDamageCallback);
    SetAnimation_Speed(GameDefine::DefaultMoveAniSpeed);
    SetAnimation_Trigger("Take Damage");
}

void BattleHero::CancelSwing() { _hitCallback = _attackEndCallback = nullptr; }

// The slash is drawn before the callback, which may start another swing and change
// _attackAniIndex. After CancelSwing neither happens.
void BattleHero::Attack_Hit() {
    if (_hitCallback) Feedback::PlayFxOn(Feedback::Fx_SwordSlash[_attackAniIndex], Object());
    Invoke(_hitCallback);
}

void BattleHero::Attack_End() { Invoke(_attackEndCallback); }

void BattleHero::TakeDamage_End() { Invoke(_takeDamageEndCallback); }

// The state is checked because the previous clip may still be playing just after the trigger was
// set. With a limit of 0.8, a clip of 2 s stops after about 1.6 s at normal speed.
void BattleHero::Update() {
    if (!_deadAnimationCheck || _animator.State().name != Die || _animator.NormalizedTime() <= FallenTime) return;
    SetAnimation_Speed(0);
    _deadAnimationCheck = false;
}

// Choosing a loop also disarms the freeze, so that Update does not stop a figure raised during its
// death clip.
void BattleHero::SetLoop(std::string_view loop) {
    _deadAnimationCheck = false;
    for (const std::string_view name : {RunLoop, StunnedLoop, SpinLoop}) SetAnimation_Bool(name, name == loop);
}

// Both callbacks are replaced before the trigger is set, so an interrupted swing no longer reports
// to its caller.
void BattleHero::Swing(int index, float speed, Callback hitCallback, Callback attackEndCallback) {
    SetAnimation_Speed(speed);
    SetLoop(Idle);
    _hitCallback = std::move(hitCallback);
    _attackEndCallback = std::move(attackEndCallback);
    _attackAniIndex = index;
    SetAnimation_Trigger(SwingTriggers[index]);
}
