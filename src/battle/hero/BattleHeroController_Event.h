#pragma once

#include "battle/hero/BattleHeroBase.h"

class BattleMonstersController;
class Collider;

/// The player's hero in the event run. It runs along +z, strikes the first monster of the row, and pays for every
/// blow with that monster's attack. It is never pushed, and its buffs last the whole run.
class BattleHeroController_Event : public BattleHeroBase {
public:
    using BattleHeroBase::BattleHeroBase;

    /// Set in the scene.
    Handle<BattleMonstersController> MonstersController;

    void SetBackward() override {}

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void ChangeState(Type_AttackerState state) override;
    void TargetAttack() override;

private:
    void Update() override;
    void BattleStart();
    void RunAhead();
    /// False when no living monster heads the row.
    bool TakeFirstMonster();
    bool IsTargetInRange() const;
    void OnTriggerEnter(const Collider& other);
};
