/*
 * Builds the battle scene in two passes: first the objects with their controllers, then the links
 * between them. Fighters, loot, camera and flow refer to one another, some in circles, so no order
 * of creation could supply every link at construction. At the end, handles to the three heroes,
 * the camera and the boss warning go into the shared BattleWorld, which BattleWorld::Current()
 * reads.
 */
#include "battle/BattleWorld.h"

#include "battle/catalogue/FigureCatalogue.h"
#include "battle/flow/BattlePlayController.h"
#include "battle/hero/BattleHeroController.h"
#include "battle/hero/BattleHeroController_Event.h"
#include "battle/hero/BattleHeroController_Other.h"
#include "battle/loot/BattleLootController.h"
#include "battle/monster/BattleBossWarning.h"
#include "battle/monster/BattleMonstersController.h"
#include "battle/pet/BattlePetController.h"
#include "battle/skill/BattleProjectile.h"
#include "battle/skill/BattleSkillActionController.h"
#include "battle/stage/BattleCameraController.h"
#include "battle/stage/BattleDamageNumberController.h"
#include "battle/stage/BattleEffectController.h"
#include "battle/stage/BattleGroundController.h"

namespace {

// On a portrait screen this shows about eleven units to either side of the hero.
constexpr Vec3 CameraOffset{0, 31, -34};
// Goes with CameraOffset: from 31 up and 34 back, the line to the rig's origin falls by
// atan(31/34), about 42.4 degrees, so the origin stays near the middle of the view. Change the two
// together.
constexpr float CameraPitch = 42;

template <class T>
T& Add(SceneObject& root, const char* name) {
    return root.AddChild(name).AddComponent<T>();
}

// The collider and tag sit on the outer object, beside the controller, and the visible figure is a
// child named "Model". The child is built while the argument is evaluated, so the controller
// receives a finished figure.
template <class Controller>
Controller& AddHero(SceneObject& root, const char* name) {
    SceneObject& object = root.AddChild(name);
    FigureCatalogue::Shipped().hero.AddBody(object, ID_Tag::Player);
    return object.AddComponent<Controller>(BattleHero::Build(object.AddChild("Model")));
}

BattleCameraController& AddCamera(SceneObject& root) {
    // The controller sits on the rig and the lens on a child with a fixed local offset and pitch,
    // so moving the rig keeps the viewing angle.
    SceneObject& rig = root.AddChild("BattleCamera");
    SceneObject& eye = rig.AddChild("Camera");
    eye.LocalPosition = CameraOffset;
    eye.LocalRotation = Quat::AngleAxis(CameraPitch, Vec3::Right());
    auto& camera = eye.AddComponent<Camera>();
    // Every layer except those in this mask is drawn.
    camera.LayerMask = ~static_cast<unsigned>(ID_Layer::RenderTextureMask);
    return rig.AddComponent<BattleCameraController>(camera);
}

}  // namespace

const BattleWorld& BuildBattleWorld(SceneObject& root) {
    // In handler order. The loot precedes the flow, so that what a reset still credits is wiped from the new tallies.
    auto& hero = AddHero<BattleHeroController>(root, "HeroController");
    auto& runner = AddHero<BattleHeroController_Event>(root, "EventHeroController");
    auto& opponent = AddHero<BattleHeroController_Other>(root, "OtherHeroController");
    auto& pets = Add<BattlePetController>(root, "Pets");
    auto& otherPets = Add<BattlePetController_Other>(root, "OtherPets");
    auto& monsters = Add<BattleMonstersController>(root, "Monsters");
    auto& bossWarning = Add<BattleBossWarning>(root, "BossWarning");
    Add<BattleSkillActionController>(root, "SkillActions");
    Add<BattleProjectileController>(root, "Projectiles");
    auto& loot = Add<BattleLootController>(root, "Loot");
    Add<BattleEffectController>(root, "Effects");
    Add<BattleDamageNumberController>(root, "DamageNumbers");
    Add<BattleGroundController>(root, "Ground");
    auto& camera = AddCamera(root);
    auto& flow = Add<BattlePlayController>(root, "PlayController");

    hero.PetController = &pets;
    opponent.PetController = &otherPets;
    monsters.HeroController = &hero;
    runner.MonstersController = &monsters;
    hero.MonstersController = pets.MonsterController = &monsters;
    hero.OtherHeroController = pets.OtherHeroController = &opponent;
    opponent.BattleEnemyHeroController = otherPets.HeroController = &hero;
    // Flow, loot and camera are given the heroes' scene objects, not their controllers.
    flow.NormalHeroController = loot.NormalHeroController = camera.NormalCharacterTransform = &hero.Object();
    flow.EventHeroController = loot.EventHeroController = camera.EventCharacterTransform = &runner.Object();
    pets.EventHeroController = &runner.Object();
    flow.OtherHeroController = &opponent.Object();

    // The assignment overwrites all handles of the shared instance and yields a reference to it,
    // so the result stays valid after this function returns.
    return Engine::Service<BattleWorld>() = {.hero = &hero.Object(),
                                             .eventHero = &runner.Object(),
                                             .otherHero = &opponent.Object(),
                                             .camera = camera.Object().GetComponentInChildren<Camera>(),
                                             .bossWarning = &bossWarning};
}
