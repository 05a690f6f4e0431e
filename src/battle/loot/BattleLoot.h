#pragma once

#include <memory>
#include <vector>

#include "engine/Tween.h"
#include "frame/pool/AddressablesObjectSpawnPool.h"

class BattleLootController;
class Item;

/// A pick-up: it is thrown, lands, flies to the hero, and is credited exactly once.
class BattleLoot : public SpawnBase {
public:
    struct Arc {
        Vec3 origin;
        Vec3 target;
        float duration = 0;
        float jumpPower = 0;
        int numJumps = 0;
        /// Flies to the hero soon after landing, instead of resting until the stage ends.
        bool getMove = false;
    };

    /// Builds its parts below `object`, which is named after the asset. Only equipment needs beams.
    BattleLoot(SceneObject& object, bool withBeams);

    /// The part that jumps and flies.
    SceneObject& Root;
    SceneObject& Shadow;
    /// Holds the model of a piece of equipment.
    SceneObject& ItemRoot;
    std::vector<SceneObject*> GradeBeams;

    void Drop(BattleLootController& lootController, const Item& item, const Arc& arc, SceneObject& heroTransform);
    void GetAndRemove();
    /// Collects it as the stage ends: with `action` by a flight within a second, otherwise on the spot.
    void ForceRemove(bool action);

private:
    Task<> LoadEquipment(int id);
    void Land(bool getMove);
    void FlyToHero(float delay);
    /// Takes the beams and the shadow off the ground.
    void LiftOff();
    void HideBeams();
    void StopTweens();
    /// False when it had been credited before.
    bool Credit();

    std::shared_ptr<Item> _item;
    Handle<BattleLootController> _lootController;
    Handle<SceneObject> _heroTransform;
    Tween _delayTween;
    bool _get = false;
};
