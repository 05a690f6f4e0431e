#pragma once

#include <memory>

#include "battle/Combatants.h"
#include "battle/Gait.h"
#include "frame/bus/MessageListener.h"
#include "frame/define/ConstantSets.h"

class BattleArenaHero;
class Collider;
class Data_Loot;
class Data_Monster;
class Visual;

/// A monster on the field: it wanders until the hero's side is near, closes in, and attacks at its own pace.
/// It is pooled, and all but its construction is undone by Set.
class BattleMonster : public MessageListener, public IBattleTarget {
public:
    enum class State {
        None,
        Stand,
        Search,
        Static,
        Static_Attack,
        Move,
        AttackDuration,
        Attack,
        AttackDelay,
        Summon,
        SummonDelay,
        Dead,
        Over,
        ForceDeath
    };

    /// A static monster never moves or attacks by itself.
    void Set(std::shared_ptr<Data_Monster> monsterData, bool boss, AddressablesObjectSpawnPool& pool,
             BattleArenaHero& hero, Vec3 spawnPoint, bool isStatic);
    void SetScale(float scale);
    /// It leaves the field without counting as a kill.
    void ForceDead() { ChangeState(State::ForceDeath); }
    void SetTarget(bool target) { _isTargeted = target; }

    bool IsBoss() const { return _isBoss; }
    /// Someone on the hero's side has already chosen it.
    bool IsTargeted() const { return _isTargeted; }
    bool IsDead() const { return _state == State::Dead || _state == State::ForceDeath; }
    bool IsStatic() const { return _isStatic; }
    const std::shared_ptr<Data_Monster>& MonsterData() const { return _monsterData; }
    const std::shared_ptr<Data_Loot>& LootData() const;
    const BigInt& CurrentHP() const;
    const BigInt& MaxHP() const;

    int GetAreaType() const override { return Type_Area::Enemy; }
    int64_t GetAvoid() const override;
    void SetBackwardDistance(float) override {}
    void SetDamage(const BigInt& attackPoint, int critical, bool pet, float distance) override;
    void SetSkillDamage(const BigInt& attackPoint, bool pet, float distance) override;
    void SetDamageMiss() override;
    void SetBackward() override;
    SceneObject& GetTransform() const override { return Object(); }
    bool IsTargetDead() const override { return IsDead(); }
    float GetAttackRange() const override;
    float GetAttackRange_SQR() const override { return GetAttackRange() * GetAttackRange(); }
    bool IsTargetBoss() const override { return _isBoss; }
    void AddDebuff(Type_Stat stat, int64_t value, float duration) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDisable() override;

    /// A rooted monster turns on the spot, attacks only the hero, and leaves no loot behind.
    virtual bool IsRooted() const { return false; }
    virtual void UpdateImpl();
    virtual void ChangeState(State state);
    virtual void StartAttack();
    virtual void LandAttack() { TargetAttack(false, 0); }
    // What a hit does once it is accepted.
    virtual void SetDamageImpl(const BigInt& attackPoint, int critical, bool pet, float distance);
    virtual void SetSkillDamageImpl(const BigInt& attackPoint, bool pet, float backwardDistance);

    void PlayAttackAnimation(const std::string& trigger);
    void TargetAttack(bool bossForceCritical, float bossForceCriticalDistance);
    /// The flash, the pulse and the sound; the death too, when no HP is left.
    void SetDamageAction(bool critical, float backwardDistance);

    State _state = State::None;
    std::shared_ptr<Data_Monster> _monsterData;

private:
    void Update() override { UpdateImpl(); }
    void UpdateSearch();
    void UpdateAttackDuration();
    void WaitForAttack();
    void EnterSearch();
    void EnterAttack();
    void EnterDead();
    void ChooseTarget();
    /// Faces the target and gives its squared distance on the ground.
    float Aim();
    /// False when it was the last of the HP.
    bool LoseHP(const BigInt& attackPoint);
    void PlayBackward(float backwardDistance);
    void Despawn();

    Handle<BattleArenaHero> _heroController;
    Handle<IBattleTarget> _target;
    Handle<AddressablesObjectSpawnPool> _pool;
    Visual* _renderer = nullptr;
    Collider* _body = nullptr;
    /// At scale 1.
    float _bodyRadius = 0;
    Gait _gait;
    /// How near it comes to attack, squared: a shooter keeps its distance.
    float _attackRange_sqr = 0;
    float _attackDelay = 0;
    float _attackDuration = 0;
    float _originScale = 1;
    Vec3 _searchTarget;
    bool _attackHit = false;
    bool _isBoss = false;
    bool _isTargeted = false;
    bool _isStatic = false;
    /// The time is up: swings no longer count, though skills still do.
    bool _gameOver = false;
};
