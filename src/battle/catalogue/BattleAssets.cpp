/*
 * Registers a builder for each address that the battle can instantiate, taking the addresses from
 * the design tables, the loot list and the effect names. Registering builds nothing: a builder
 * runs later on an object and gives it its visual, and where needed an animator, a collider and a
 * behaviour. Clips, radii and the great bosses' behaviours come from the shared FigureCatalogue,
 * whose data the tables' resource names must match.
 */
#include "battle/BattleWorld.h"
#include "battle/Feedback.h"
#include "battle/catalogue/FigureCatalogue.h"
#include "battle/catalogue/SkillAssets.h"
#include "battle/hero/BattleHero.h"
#include "battle/loot/BattleLootController.h"
#include "battle/monster/BattleMonster.h"
#include "battle/skill/BattleProjectile.h"
#include "engine/Assets.h"
#include "engine/Trigger.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/Monster.h"
#include "tables/Pet.h"
#include "tables/StageDarkArmory.h"
#include "tables/StageDragonNest.h"
#include "tables/StageDungeon.h"
#include "tables/StageEvent.h"
#include "tables/StageGrade.h"
#include "tables/StagePvP.h"
#include "tables/StageWorldBoss.h"
#include "tables/World.h"

// An asset's object is named after its address while it is built, and the view knows its model by the same name.

namespace {

// Far enough into a runway segment that the one before it is out of sight when it is taken away.
constexpr Vec3 CheckPointOffset{0, 0, 20};
// With the centre 20 along the segment, the check point covers 15 to 25.
constexpr float CheckPointRadius = 5;

void BuildModel(SceneObject& object) { object.AddComponent<Visual>(object.Name); }

// The tag goes onto the object together with its collider. The behaviour is left to the caller,
// since it differs between figures of the same build.
void BuildFigure(SceneObject& object, const FigureCatalogue::Figure& figure, const char* tag) {
    BuildModel(object);
    object.AddComponent<Animator>(figure.clips);
    figure.AddBody(object, tag);
}

// An additional body that comes with a costume. It plays the hero's clips but gets no collider, so
// it adds nothing that could be hit.
void BuildSubBody(SceneObject& object) {
    BuildModel(object);
    object.AddComponent<Animator>(FigureCatalogue::Shipped().hero.clips);
    object.AddComponent<BattleHero_Sub>();
}

void BuildProjectile(SceneObject& object) {
    const auto& figures = FigureCatalogue::Shipped();
    BuildModel(object);
    auto& sphere = object.AddComponent<SphereTrigger>(figures.projectileRadius);
    object.AddComponent<BattleProjectile>(sphere, figures.projectileHitEffect);
}

void BuildRunwaySegment(SceneObject& object) {
    BuildModel(object);
    object.Tag = ID_Tag::CheckPoint;
    object.AddComponent<Collider>(CheckPointRadius, CheckPointOffset);
}

// Chooses the behaviour once, at registration, by the resource name without its colour, so all
// colours of a monster behave alike. A name that is not among the great bosses becomes an ordinary
// BattleMonster.
Builder MonsterBuilder(const Table::Monster& row) {
    const auto& figures = FigureCatalogue::Shipped();
    if (const auto boss = figures.greatBosses.find(row.resource_name); boss != figures.greatBosses.end()) {
        // The function pointer is copied and the catalogue is captured by reference, so the
        // catalogue must outlive the registered builder. The table row is not captured.
        return [&figures, addBehaviour = boss->second](SceneObject& object) {
            BuildFigure(object, figures.greatBoss, ID_Tag::Monster);
            addBehaviour(object);
        };
    }
    return [&figures](SceneObject& object) {
        BuildFigure(object, figures.monster, ID_Tag::Monster);
        object.AddComponent<BattleMonster>();
    };
}

void RegisterHero(Assets& assets) {
    assets.Register(HeroAsset::Figure, BattleHero::Build);
    assets.Register(HeroAsset::Hair, BuildModel);
    assets.Register(HeroAsset::BareBody, BuildModel);
    for (const auto& row : Table::Equipment::Entities()) assets.Register(row.resource_name, BuildModel);
    for (const auto& row : Table::Costume::Entities()) {
        assets.Register(row.resource_name, BuildModel);
        // Only some costumes have a second body; an empty name would register a useless address.
        if (!row.sub_resource_name.empty()) assets.Register(row.sub_resource_name, BuildSubBody);
    }
}

void RegisterCreatures(Assets& assets) {
    for (const auto& row : Table::Monster::Entities()) {
        for (const std::string& colour : row.resource_color_name) {
            // One address per colour: a resource "Slime" with the colours "Red" and "Blue" gives
            // "Slime-Red" and "Slime-Blue". Code that spawns monsters must join the two names in
            // the same way.
            assets.Register(row.resource_name + "-" + colour, MonsterBuilder(row));
        }
        if (!row.projectile.empty()) assets.Register(row.projectile, BuildProjectile);
    }
    for (const auto& row : Table::Pet::Entities()) {
        assets.Register(row.resource_name,
                        [](SceneObject& object) { BuildFigure(object, FigureCatalogue::Shipped().pet, ID_Tag::Pet); });
    }
}

// Runs through the listed tables from left to right and gives every row's ground the same builder.
// A table added to the list needs a ground_resource column.
template <class... Tables>
void RegisterGrounds(Assets& assets, const Builder& build) {
    (Tables::ForEachEntity([&](const Tables& row) { assets.Register(row.ground_resource, build); }), ...);
}

void RegisterLootAndEffects(Assets& assets) {
    for (const auto& pickUp : BattleLootController::PickUpAssets()) {
        // The flag is worked out now and captured by value, because the builder runs after the
        // loop variable is gone. Only equipment gets beams.
        assets.Register(pickUp.address, [withBeams = pickUp.kind == Type_Item::Equipment](SceneObject& object) {
            object.AddComponent<BattleLoot>(object, withBeams);
        });
    }
    using namespace Feedback;
    // A new effect name in Feedback must be added here as well, or its address stays unregistered.
    for (const char* name : {Fx_Hit, Fx_HitDark, Fx_Damage, Fx_Heal, Fx_Dead, Fx_BossDeath, Fx_Pickup, Fx_Dash}) {
        assets.Register(name, BuildModel);
    }
    for (const char* name : Fx_SwordSlash) assets.Register(name, BuildModel);
}

}  // namespace

void RegisterBattleAssets() {
    using namespace Table;
    Assets& assets = Assets::Instance();
    RegisterHero(assets);
    RegisterCreatures(assets);
    RegisterGrounds<World, StageGrade, StageDungeon, StageDragonNest, StageDarkArmory, StageWorldBoss, StagePvP>(
        assets, BuildModel);
    // Event grounds are runway segments: unlike the other grounds they carry a check point, so
    // this table must stay out of the list above.
    RegisterGrounds<StageEvent>(assets, BuildRunwaySegment);
    RegisterLootAndEffects(assets);
    RegisterSkillAssets(assets);
}
