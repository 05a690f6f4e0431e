#pragma once

#include "battle/pet/BattlePetSquad.h"

/// The player's pets, in every mode.
class BattlePetController : public BattlePetSquad {
public:
    // Set in the scene.
    Handle<SceneObject> EventHeroController;
    Handle<IBattleEnemy> MonsterController;
    Handle<IBattleEnemy> OtherHeroController;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Deploy(BattlePet& pet, const std::shared_ptr<Data_Pet>& record, int index) override;
    void Dismiss(SceneObject& pet) override;

private:
    bool IsPvP() const { return _currentStageType == Type_Stage::PvP; }
    Vec3 StartPosition(int index) const;
    void OnGroupChanged(int group);

    Type_Stage _currentStageType = Type_Stage::None;
    /// The group whose pets belong on the field.
    int _group = 0;
};

/// The opponent's pets in a duel.
class BattlePetController_Other : public BattlePetSquad {
public:
    /// Set in the scene.
    Handle<IBattleEnemy> HeroController;

protected:
    void AddMessageListener() override;
    void Deploy(BattlePet& pet, const std::shared_ptr<Data_Pet>& record, int index) override;
    void Dismiss(SceneObject& pet) override;
};
