#pragma once

#include <memory>
#include <vector>

#include "battle/Combatants.h"
#include "engine/Component.h"

class Collider;
class Data_Skill;
class SphereTrigger;

/// What a skill action does, on a child of the action. This one hurts the enemies that enter its sphere.
class BattleSkill_ActionHit_Base : public Component {
public:
    /// A volume without a sphere touches nobody.
    void SetSphere(SphereTrigger& sphere);
    /// Readies it for a new action and deactivates its object, so that contacts are reported afresh.
    void Set(IBattleAttacker& battleAttacker, std::shared_ptr<Data_Skill> skillData, BigInt attackPoint);
    void On();
    void Off();
    /// For a volume that flies: its path is tested from where it is now.
    void StartSweep();

protected:
    virtual void SetImpl() {}
    virtual void OnEnemy(IBattleTarget& enemy) { Hurt(enemy, 0); }
    virtual void OnAlly(IBattleTarget&) {}

    void Hurt(IBattleTarget& enemy, float backwardDistance) const;
    void Heal(IBattleAttacker* ally) const;

    /// A pet's skill flies on after the pet is gone.
    Handle<IBattleAttacker> _battleAttacker;
    std::shared_ptr<Data_Skill> _skillData;
    int _allySide = 0;

private:
    void OnTriggerEnter(const Collider& other);

    SphereTrigger* _sphereCollider = nullptr;
    BigInt _attackPoint;
    int _enemySide = 0;
    bool _pet = false;
};

/// Heals the allies that it touches.
class BattleSkill_ActionHit_AllHeal : public BattleSkill_ActionHit_Base {
    void OnEnemy(IBattleTarget&) override {}
    void OnAlly(IBattleTarget& ally) override { Heal(dynamic_cast<IBattleAttacker*>(&ally)); }
};

/// Hurts, and by the skill's chance weakens a stat.
class BattleSkill_ActionHit_Debuff : public BattleSkill_ActionHit_Base {
public:
    explicit BattleSkill_ActionHit_Debuff(Type_Stat stat) : _debuffStat(stat) {}

private:
    void OnEnemy(IBattleTarget& enemy) override;

    Type_Stat _debuffStat;
};

/// Heals the hero of the caster's side.
class BattleSkill_ActionHit_Heal : public BattleSkill_ActionHit_Base {
    void SetImpl() override;
};

/// Hurts and knocks back.
class BattleSkill_ActionHit_Nova : public BattleSkill_ActionHit_Base {
    void OnEnemy(IBattleTarget& enemy) override;
};

/// Hurts each enemy on its way once.
class BattleSkill_ActionHit_Pass : public BattleSkill_ActionHit_Base {
    void SetImpl() override { _checkTargets.clear(); }
    void OnEnemy(IBattleTarget& enemy) override;

    std::vector<Handle<IBattleTarget>> _checkTargets;
};

/// Draws the common monsters nearby to the caster.
class BattleSkill_ActionHit_Pull : public BattleSkill_ActionHit_Base {
    void SetImpl() override;
    void OnEnemy(IBattleTarget&) override {}
};

/// Raises one of the caster's stats for a while.
class BattleSkill_ActionHit_SelfBuff : public BattleSkill_ActionHit_Base {
public:
    explicit BattleSkill_ActionHit_SelfBuff(Type_Stat stat) : _buffStat(stat) {}

private:
    void SetImpl() override;

    Type_Stat _buffStat;
};
