#pragma once

#include <memory>

#include "battle/Combatants.h"
#include "battle/PoolingListener.h"
#include "battle/hero/BattleHero.h"
#include "battle/hero/BattleHeroPassiveSkillController.h"
#include "frame/define/ConstantSets.h"

/// What the player's hero, the opponent and the event runner share: HP, swings, skills and the outfit.
/// Its own object only moves; the model below it turns.
class BattleHeroBase : public PoolingListener, public IBattleTarget, public IBattleAttacker {
public:
    /// The figure is on a child of the controller's object.
    explicit BattleHeroBase(BattleHero& figure) : _battleHero(figure) {}

    /// Null until its first battle.
    const std::shared_ptr<Data_Ability>& Ability() const { return _abilityData; }
    bool IsDead() const { return _state == Type_AttackerState::Dead; }

    int GetAreaType() const override { return Type_Area::Ally; }
    int64_t GetAvoid() const override;
    void SetBackwardDistance(float distance) override { _backwardDistance = distance; }
    void SetDamage(const BigInt& attackPoint, int critical, bool pet, float distance) override;
    void SetSkillDamage(const BigInt& attackPoint, bool pet, float) override { SetDamage(attackPoint, 0, pet, 0); }
    void SetDamageMiss() override;
    SceneObject& GetTransform() const override { return Object(); }
    bool IsTargetDead() const override { return IsDead(); }
    float GetAttackRange() const override { return AttackRange; }
    float GetAttackRange_SQR() const override { return AttackRange * AttackRange; }
    bool IsTargetBoss() const override { return false; }
    void AddDebuff(Type_Stat, int64_t, float) override {}

    int GetEnemyAreaType() const override { return Type_Area::Enemy; }
    bool IsPet() const override { return false; }
    bool IsOver() const override { return _state == Type_AttackerState::Over; }
    SceneObject& GetModel() const override { return _battleHero.Object(); }
    void DashAttack() override { ChangeState(Type_AttackerState::DashAttack); }
    BigInt GetResultSkillAttackPoint(bool isBoss, int& critical) override;
    void ChangeStateSkill(Type_AttackerState state) override { ChangeState(state); }

protected:
    void AddMessageListener() override;
    /// The handlers of the two heroes that stand for the player.
    void ListenAsPlayer();

    virtual void ChangeState(Type_AttackerState state) = 0;
    /// The swing has reached the living target.
    virtual void TargetAttack() = 0;
    virtual void ShowDamage(const BigInt& attackPoint, int critical, bool pet);
    virtual void ReportHpRate(float rate);

    /// False when dead, and during a spin for all but its ends.
    bool MayEnter(Type_AttackerState state) const;
    /// Takes the player's stats, with full HP. Without a group the stat passives stay as they are.
    void TakeStats(const std::shared_ptr<Data_User>& user, std::optional<int> skillGroup, bool pvpMode);
    void ResetState();
    void LineUp(float z, Quat facing);
    void PlaySkill(const std::shared_ptr<Data_Skill>& skill);
    void Regenerate();
    float HpRate() const;

    // The entries of states. The first two need a living target.
    void StartSwing();
    void StartDash(Type_AttackerState next);
    void StartSpin();
    void Die();
    /// False for a miss.
    bool Strike(bool passCritical);

    BattleHero& _battleHero;
    const std::shared_ptr<BattleHeroPassiveSkillController> _passiveSkillController =
        std::make_shared<BattleHeroPassiveSkillController>();
    std::shared_ptr<Data_Ability> _abilityData;
    Type_AttackerState _state = Type_AttackerState::None;
    Handle<IBattleTarget> _targetCharacter;
    float _attackDelay = 0;
    float _backwardDistance = 0;

private:
    static constexpr float AttackRange = 3;

    void BattleFirstReady();
    void AddHP(const BigInt& value);
    bool IsAddressed(const IBattleAttacker* attacker) const { return IsEnabled() && _abilityData && attacker == this; }

    float _hpRecoveryCheckSeconds = 0;
};
