#pragma once

#include "battle/hero/BattleArenaHero.h"

/// The opponent in a duel: a copy of another player's hero, fighting on its own.
class BattleHeroController_Other : public BattleArenaHero {
public:
    explicit BattleHeroController_Other(BattleHero& figure) : BattleArenaHero(figure) { _pvpPlay = true; }

    /// Set in the scene.
    Handle<IBattleEnemy> BattleEnemyHeroController;

    int GetAreaType() const override { return Type_Area::Enemy; }
    int GetEnemyAreaType() const override { return Type_Area::Ally; }

protected:
    void AddMessageListener() override;
    void ChangeState(Type_AttackerState state) override;
    void ShowDamage(const BigInt& attackPoint, int critical, bool pet) override;
    void ReportHpRate(float rate) override;

private:
    void Reset(const std::shared_ptr<Data_Stage>& stage);
    void BattleStart();

    /// Null outside a duel.
    std::shared_ptr<Data_User> _opponent;
};
