#pragma once

#include "engine/Drawables.h"
#include "engine/SceneObject.h"

class BattleBossWarning;

/// What the battle screen follows and draws of the battle scene. All are null while that scene is not loaded.
struct BattleWorld {
    static const BattleWorld& Current() { return Engine::Service<BattleWorld>(); }

    Handle<SceneObject> hero;
    Handle<SceneObject> eventHero;
    Handle<SceneObject> otherHero;
    Handle<Camera> camera;
    Handle<BattleBossWarning> bossWarning;
};

/// Registers every asset that the battle, the title and the previews instantiate. Reads the design tables.
void RegisterBattleAssets();

/// Adds the battle scene's objects below `root`. The player record must exist; the first stage starts by itself.
const BattleWorld& BuildBattleWorld(SceneObject& root);
