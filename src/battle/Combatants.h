#pragma once

#include <cstdint>

#include "engine/BigInt.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "frame/define/Enums.h"

class SceneObject;

// Heroes, pets and monsters meet only through these. Sides are Type_Area values. A critical level runs from 0 (none)
// to 3 (hyper). The attacker rolls a hit; the target applies it.

/// Something that can be hit, pushed and debuffed. One kept from an earlier frame may be dead by now.
class IBattleTarget : public virtual Trackable {
public:
    virtual int GetAreaType() const = 0;
    virtual int64_t GetAvoid() const = 0;
    /// Sets the length of the next knock-back that a critical hit causes.
    virtual void SetBackwardDistance(float distance) = 0;
    /// `distance` knocks a monster back; heroes and pets ignore it.
    virtual void SetDamage(const BigInt& attackPoint, int critical, bool pet, float distance) = 0;
    virtual void SetSkillDamage(const BigInt& attackPoint, bool pet, float distance) = 0;
    virtual void SetDamageMiss() = 0;
    /// A knock-back of fixed length.
    virtual void SetBackward() = 0;
    virtual SceneObject& GetTransform() const = 0;
    virtual bool IsTargetDead() const = 0;
    /// How near an attacker comes before it strikes.
    virtual float GetAttackRange() const = 0;
    virtual float GetAttackRange_SQR() const = 0;
    virtual bool IsTargetBoss() const = 0;
    virtual void AddDebuff(Type_Stat stat, int64_t value, float duration) = 0;
};

/// Something that deals hits and casts skills.
class IBattleAttacker : public virtual Trackable {
public:
    virtual int GetAreaType() const = 0;
    virtual int GetEnemyAreaType() const = 0;
    virtual bool IsPet() const = 0;
    virtual bool IsOver() const = 0;
    virtual SceneObject& GetTransform() const = 0;
    /// The part that turns to face the target.
    virtual SceneObject& GetModel() const = 0;
    virtual void DashAttack() = 0;
    virtual BigInt GetResultSkillAttackPoint(bool isBoss, int& critical) = 0;
    virtual void ChangeStateSkill(Type_AttackerState state) = 0;
};

/// A side of the battle, as its enemies see it. Both queries may answer null.
class IBattleEnemy : public virtual Trackable {
public:
    /// Whom an attacker at `position` should take on.
    virtual IBattleTarget* GetEnemy(Vec3 position) = 0;
    /// Anyone at a squared distance strictly below `sqrArea`, picked at random.
    virtual IBattleTarget* GetEnemy(Vec3 position, float sqrArea) = 0;
};

inline bool IsAlive(const IBattleTarget* target) { return target && !target->IsTargetDead(); }
