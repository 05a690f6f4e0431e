#pragma once

#include "battle/Combatants.h"
#include "frame/bus/MessageListener.h"

class BattleSkill_ActionHit_Base;

/// One placement of a skill: it moves or holds itself, switches its hit volume on and off, and returns to its pool.
class BattleSkill_Action_Base : public MessageListener {
public:
    // Children of its object, set on the asset.
    BattleSkill_ActionHit_Base* Hit = nullptr;
    SceneObject* Look = nullptr;

    /// The request's caster must exist. `attackPoint` is the damage of one hit.
    void Play(const Msg_SkillAttack& request, const BigInt& attackPoint, AddressablesObjectSpawnPool& pool);
    void Stop();

protected:
    void AddMessageListener() override;
    void OnDisable() override;
    virtual void PlayImpl(const Msg_SkillAttack& request) = 0;

    void ActivateHit();
    /// Hits all inside at once and then every `interval`, until more than `duration` has passed.
    Task<> Tick(float duration, float interval);
    /// Leaves the volume on for one frame more, and returns to the pool `seconds` later.
    Task<> Fade(float seconds);

private:
    Handle<AddressablesObjectSpawnPool> _pool;
};

/// Stays on the ground and acts once a second.
class BattleSkill_Action_Consecutively : public BattleSkill_Action_Base {
    void PlayImpl(const Msg_SkillAttack& request) override;
    Task<> Linger(float duration);
};

class BattleSkill_Action_HealArea : public BattleSkill_Action_Consecutively {};

/// Follows the caster, and makes it spin while it lasts.
class BattleSkill_Action_Whirlwind : public BattleSkill_Action_Base {
    void PlayImpl(const Msg_SkillAttack& request) override;
    Task<> Spin(Handle<IBattleAttacker> battleHero, float duration);
};

/// Acts all along its flight.
class BattleSkill_Action_Move : public BattleSkill_Action_Base {
    void PlayImpl(const Msg_SkillAttack& request) override;
};

/// Acts for one frame where its flight ends, or at once where it starts when it has no duration.
class BattleSkill_Action_OneShot : public BattleSkill_Action_Base {
public:
    /// A child shown during the flight; may be null.
    SceneObject* Projectile = nullptr;
    float ProjectileDespawnSecond = 0;

private:
    void PlayImpl(const Msg_SkillAttack& request) override;
    void Impact();
    Task<> HideProjectile();
};

/// Follows the caster for as long as the skill's buff lasts.
class BattleSkill_Action_Unbeatable : public BattleSkill_Action_Base {
    void PlayImpl(const Msg_SkillAttack& request) override;
    Task<> Hold(float seconds);
};
