/*
 * Reads figures.jsonc into the clips, body radii and great-boss behaviours from which figures are
 * built. The constructor does all the reading, so a missing required field or an unknown word
 * throws before any figure is built from the catalogue.
 */
#include "battle/catalogue/FigureCatalogue.h"

#include "battle/catalogue/CatalogueFile.h"
#include "battle/monster/BattleBosses.h"
#include "engine/SceneObject.h"
#include "engine/Trigger.h"

namespace {

using nlohmann::json;

// Name and seconds are required; the kind defaults to Loop and the events to none. Each event is a
// two-element array whose elements are passed on in their order.
AnimationState ReadClip(const json& clip) {
    using enum AnimationState::Kind;
    AnimationState state{
        .name = clip.at("name"),
        .kind = Meaning<AnimationState::Kind>(clip.value("kind", "Loop"),
                                              {{"Loop", Loop}, {"Once", Once}, {"Final", Final}}),
        .seconds = clip.at("seconds"),
    };
    for (const json& event : clip.value("events", json::array())) state.events.push_back({event.at(0), event.at(1)});
    return state;
}

// The clips are held by a shared pointer, so figures of one kind can use a single list instead of
// copies.
FigureCatalogue::Figure ReadFigure(const json& figure) {
    auto clips = std::make_shared<std::vector<AnimationState>>();
    for (const json& clip : figure.at("clips")) clips->push_back(ReadClip(clip));
    return {std::move(clips), figure.at("radius")};
}

// Gives each boss type a plain function, so that a word in the file can select it through a
// pointer.
template <class Boss>
void Add(SceneObject& object) {
    object.AddComponent<Boss>();
}

}  // namespace

void FigureCatalogue::Figure::AddBody(SceneObject& object, const char* tag) const {
    object.Tag = tag;
    object.AddComponent<Collider>(radius, Vec3::Up() * BodyHeight);
}

FigureCatalogue::FigureCatalogue() {
    const json file = ReadCatalogueFile("figures.jsonc");
    hero = ReadFigure(file.at("hero"));
    pet = ReadFigure(file.at("pet"));
    monster = ReadFigure(file.at("monster"));
    greatBoss = ReadFigure(file.at("greatBoss"));
    for (const auto& boss : file.at("greatBosses").items()) {
        // A new great boss type needs a word here; a further resource name for an existing type
        // needs only an entry in the file.
        greatBosses[boss.key()] =
            Meaning<AddBehaviour>(boss.value(), {{"BossDragon", Add<BattleMonster_BossDragon>},
                                                 {"BossRockGolem", Add<BattleMonster_BossRockGolem>},
                                                 {"WorldBoss", Add<BattleMonster_WorldBoss>}});
    }
    projectileRadius = file.at("projectile").at("radius");
    projectileHitEffect = file.at("projectile").at("hitEffect");
}
