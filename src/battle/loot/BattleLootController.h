#pragma once

#include <span>
#include <vector>

#include "battle/PoolingListener.h"
#include "battle/loot/BattleLoot.h"

/// Throws a pick-up for each item that a monster drops, and collects what is left when the stage ends.
class BattleLootController : public PoolingListener {
public:
    struct PickUpAsset {
        Type_Item kind;
        const char* address;
    };
    /// Items of other kinds are neither dropped nor credited.
    static std::span<const PickUpAsset> PickUpAssets();

    // Where pick-ups fly; set in the scene.
    Handle<SceneObject> NormalHeroController;
    Handle<SceneObject> EventHeroController;

    void DropLoot(BattleMonster& monster);
    void Despawn(BattleLoot& loot);

protected:
    void AddMessageListener() override;

private:
    bool DropsPumpkins();
    Task<> Throw(std::vector<Item> items, Vec3 from, bool fromBoss);
    BattleLoot::Arc MakeArc(Vec3 from, bool fromBoss, Type_Item kind) const;
    void StageOver();
    void CollectAtOnce();

    /// On the field, in drop order.
    std::vector<Handle<BattleLoot>> _loots;
    Type_Stage _currentStageType = Type_Stage::None;
    bool _gameOver = false;
    /// The seasonal event is on, as last answered.
    bool _eventReward = false;
};
