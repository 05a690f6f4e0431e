#pragma once

#include "battle/hero/BattleHeroBase.h"

class BattlePetSquad;

/// A hero that roams the arena: it runs to the nearest enemy, swings, waits and swings again.
/// To its enemies it also stands for its pets.
class BattleArenaHero : public BattleHeroBase, public IBattleEnemy {
public:
    static constexpr float BaseBackwardDistance = 6;

    using BattleHeroBase::BattleHeroBase;

    /// Set in the scene.
    Handle<BattlePetSquad> PetController;

    /// Null before the first battle.
    IBattleEnemy* EnemyController() const { return _enemyController; }

    void SetBackward() override;
    /// May answer the hero though it is dead.
    IBattleTarget* GetEnemy(Vec3 position) override;
    IBattleTarget* GetEnemy(Vec3 position, float sqrArea) override;
    /// Whom a monster attacks: never a fairy.
    IBattleTarget* GetTarget(Vec3 basePosition);

protected:
    void AddMessageListener() override;
    void ChangeState(Type_AttackerState state) override;
    void TargetAttack() override { Strike(!_pvpPlay); }

    Handle<IBattleEnemy> _enemyController;
    /// In a duel there is no regeneration, and no knock-back from critical hits.
    bool _pvpPlay = false;

private:
    void Update() override;
    void UpdateState();
    /// Faces the target and tells whether it is in range.
    bool Aim();
    void KnockBack();
    void PlayBackward(float distance);
    IBattleTarget* NearestOnThisSide(Vec3 position, bool withFairies);

    float _backwordDelay = 0;
};
