/*
 * Declares the common base of pets, which stands on both sides of combat: others hit it as an
 * IBattleTarget, and it strikes as an IBattleAttacker. The base keeps the record, the two sides
 * and the flag for time running out, while a subclass supplies the behaviour. Both roles read
 * _state, which the subclass must keep up to date in ChangeState(), or IsDead() and IsOver() give
 * stale answers.
 */
#pragma once

#include <memory>

#include "battle/Combatants.h"
#include "battle/Gait.h"
#include "frame/bus/MessageListener.h"

/// A pet on the field, as a target and as a caster. Its HP lives in its record.
class BattlePet : public MessageListener, public IBattleTarget, public IBattleAttacker {
public:
    Type_BattlePet BattlePetType = Type_BattlePet::Fairy;

    /// `ally` and `enemy` are the two sides, as Type_Area values.
    void Set(std::shared_ptr<Data_Pet> petData, IBattleEnemy& battleEnemy, int ally, int enemy);
    void StartBattle();
    // Event_Battle_Start only makes the pet stand; StartBattle() is what sets it moving.
    void BattleStart() { ChangeState(Type_AttackerState::Stand); }
    void ForceDead() { ChangeState(Type_AttackerState::ForceDeath); }

    // Covers both HP running out and a removal through ForceDead().
    bool IsDead() const { return _state == Type_AttackerState::Dead || _state == Type_AttackerState::ForceDeath; }
    const std::shared_ptr<Data_Pet>& PetData() const { return _petData; }
    const BigInt& CurrentHP() const;
    const BigInt& MaxHP() const;

    int GetAreaType() const override { return _allyNumber; }
    int64_t GetAvoid() const override { return 0; }
    // A pet stores no distance; SetBackward() uses the fixed one from GameDefine.
    void SetBackwardDistance(float) override {}
    void SetDamage(const BigInt& attackPoint, int critical, bool pet, float distance) override;
    // Takes the path of an ordinary hit, so the checks for dead and over and the clamp at zero
    // apply here too.
    void SetSkillDamage(const BigInt& attackPoint, bool pet, float) override { SetDamage(attackPoint, 0, pet, 0); }
    void SetDamageMiss() override;
    void SetBackward() override;
    SceneObject& GetTransform() const override { return Object(); }
    bool IsTargetDead() const override { return IsDead(); }
    float GetAttackRange() const override;
    float GetAttackRange_SQR() const override { return GetAttackRange() * GetAttackRange(); }
    bool IsTargetBoss() const override { return false; }
    // Debuffs have no effect on a pet.
    void AddDebuff(Type_Stat, int64_t, float) override {}

    int GetEnemyAreaType() const override { return _enemyNumber; }
    bool IsPet() const override { return true; }
    bool IsOver() const override { return _state == Type_AttackerState::Over; }
    SceneObject& GetModel() const override { return Object(); }
    void DashAttack() override {}
    BigInt GetResultSkillAttackPoint(bool isBoss, int& critical) override;
    void ChangeStateSkill(Type_AttackerState state) override { ChangeState(state); }

protected:
    void AddMessageListener() override;
    void OnDisable() override;

    virtual void StartBattleImpl() = 0;
    // Reached through Update(), which skips it after death or once time has run out.
    virtual void UpdateImpl() = 0;
    virtual void ChangeState(Type_AttackerState state) = 0;

    Type_AttackerState _state = Type_AttackerState::None;
    std::shared_ptr<Data_Pet> _petData;
    /// Null for a pet whose skill is a passive bonus.
    std::shared_ptr<Data_Skill> _skillData;
    Handle<IBattleEnemy> _battleEnemy;
    Gait _gait;
    float _attackDelay = 0;

private:
    void Update() override;
    void Heal(const Msg_Heal& heal);

    int _allyNumber = 0;
    int _enemyNumber = 0;
    // Private, so a subclass notices it only by UpdateImpl() no longer being called.
    bool _gameOver = false;
};
