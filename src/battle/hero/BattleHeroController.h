#pragma once

#include "battle/hero/BattleArenaHero.h"

class Data_StagePvP;

/// The player's hero in every mode but the event run.
class BattleHeroController : public BattleArenaHero {
public:
    using BattleArenaHero::BattleArenaHero;

    // Its two possible enemies; set in the scene.
    Handle<IBattleEnemy> MonstersController;
    Handle<IBattleEnemy> OtherHeroController;

protected:
    void AddMessageListener() override;

private:
    void Reset(const std::shared_ptr<Data_Stage>& stage);
    void BattleReady(const std::shared_ptr<Data_Stage>& stage);
    void BattleStart();
    void LineUpAtHome();

    std::shared_ptr<Data_StagePvP> _pvpStageData;
};
