#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Drawables.h"
#include "engine/SceneObject.h"

class Data_Costume;
class Data_Equipment;
class IPlayerRecord;

/// A body costume's second model. It plays the hero's clips and leaves their events to the hero.
class BattleHero_Sub : public Component {
public:
    Animator* GetAnimator() const { return Object().GetComponentInChildren<Animator>(); }
};

/// One hero figure: its animations and what it wears. The asset "Hero" is such a figure on its own.
class BattleHero : public Component {
public:
    using Callback = std::function<void()>;

    /// Makes `figure` a hero. It can be dressed before it was ever active.
    static BattleHero& Build(SceneObject& figure);

    explicit BattleHero(SceneObject& figure);

    SceneObject& Head;
    SceneObject& Back;
    SceneObject& LeftHand;
    SceneObject& RightHand;

    // These three reach the second body too.
    void SetAnimation_Bool(std::string_view name, bool value);
    void SetAnimation_Trigger(std::string_view name);
    void SetAnimation_Speed(float speed);

    // Standing, being stunned, spinning and dying all cancel the swing in progress.
    void SetStand();
    void SetStunned();
    void SetSpinAttackAni(float attackSpeed);
    void SetDie();
    void SetMoveAni(float moveSpeed);
    void SetDashAttackAni(float moveSpeed, Callback hitCallback, Callback attackEndCallback);
    void SetAttackAni(float attackSpeed, Callback hitCallback, Callback attackEndCallback);
    void SetDamageAni(Callback tackDamageCallback);
    /// The clip plays on, but neither hits nor reports its end.
    void CancelSwing();

    // The clips' events.
    void Attack_Hit();
    void Attack_End();
    void TakeDamage_End();

    /// Models attached from then on are seen by preview cameras only.
    Task<> SetRenderTextureMode();
    // Each ends when the model is in place.
    Task<> Equip(std::shared_ptr<const Data_Costume> costume);
    Task<> Equip(std::shared_ptr<const Data_Equipment> equipment);
    Task<> Unequip(std::shared_ptr<const Data_Costume> costume);
    /// Starts putting on all that the player wears.
    void Dress(const IPlayerRecord& player);
    void Undress();

protected:
    void Awake() override { Run(LoadHair()); }

private:
    /// A costume in a hand hides the equipment there.
    struct Hand {
        Handle<SceneObject> equipment;
        Handle<SceneObject> costume;
    };

    void Update() override;
    void SetLoop(std::string_view loop);
    void Swing(int index, float speed, Callback hitCallback, Callback attackEndCallback);

    Task<> LoadHair();
    Task<SceneObject*> LoadModel(std::string address);
    Task<> ChangeBody(Handle<SceneObject> model);
    void ReleaseSubBody();
    void UpdateVisibility();

    Visual& _body;
    Animator& _animator;
    Handle<Animator> _sub_animator;
    Callback _hitCallback;
    Callback _attackEndCallback;
    Callback _takeDamageEndCallback;
    bool _deadAnimationCheck = false;
    int _attackAniIndex = 0;

    bool _hairActive = true;
    Handle<SceneObject> _hair;
    Handle<SceneObject> _head;
    Handle<SceneObject> _back;
    Hand _leftHand;
    Hand _rightHand;
    Handle<SceneObject> _sub_body_object;
    bool _renderTextureMode = false;
};

/// Addresses of the hero's own assets.
struct HeroAsset {
    static constexpr const char* Figure = "Hero";
    static constexpr const char* Hair = "obj_costume_hair";
    static constexpr const char* BareBody = "obj_costume_body";
};
