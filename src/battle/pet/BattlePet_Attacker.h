#pragma once

#include "battle/pet/BattlePet.h"

/// A pet that walks up to the nearest enemy and strikes it, and casts its skill as its cooldown allows.
class BattlePet_Attacker : public BattlePet {
public:
    /// Does nothing while the skill cools down.
    void PlaySkill();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void StartBattleImpl() override;
    void UpdateImpl() override;
    void ChangeState(Type_AttackerState state) override;

private:
    void UpdateState();
    void UpdateCoolTime();
    void WaitForAttack();
    void EnterAttack();
    /// Faces the target and tells whether it is in range.
    bool Aim();
    void TargetAttack();

    Handle<AddressablesObjectSpawnPool> _skillPool;
    Handle<IBattleTarget> _targetCharacter;
    float _attackDuration = 0;
    float _checkCoolTime = 0;
    bool _attackHit = false;
    bool _skillReady = false;
    bool _autoSKill = false;
};
