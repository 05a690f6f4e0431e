/*
 * Turns skills.jsonc into registered builders: shapes, and the actions with their hit volumes.
 * Words in the file select template functions that add the matching component, so the types are
 * fixed at compile time and the combinations come from data. Parsing happens at registration, so
 * an unknown word or a missing required field throws there and not when a skill is first cast. The
 * builders keep only the parsed values, not the JSON.
 */
#include "battle/catalogue/SkillAssets.h"

#include <optional>

#include "battle/catalogue/CatalogueFile.h"
#include "battle/catalogue/FigureCatalogue.h"
#include "battle/skill/HitVolumes.h"
#include "battle/skill/SkillActions.h"
#include "battle/skill/SkillShapes.h"
#include "engine/Assets.h"
#include "engine/Drawables.h"
#include "engine/Trigger.h"

namespace {

using nlohmann::json;
using Dir = BattleSkill_Volley::Type_Dir;
using AddShape = void (*)(SceneObject&, Dir);
using AddAction = BattleSkill_Action_Base& (*)(SceneObject&);
using AddHit = BattleSkill_ActionHit_Base& (*)(SceneObject&, Type_Stat);

// Every shape takes a direction so that all instantiations share the AddShape signature, but only
// types derived from BattleSkill_Volley store it.
template <class T>
void Shape(SceneObject& object, Dir dir) {
    [[maybe_unused]] T& shape = object.AddComponent<T>();
    if constexpr (std::is_base_of_v<BattleSkill_Volley, T>) shape.Dir = dir;
}

template <class T>
BattleSkill_Action_Base& Action(SceneObject& object) {
    return object.AddComponent<T>();
}

// Passes the stat to hit types that can be constructed from one and drops it for the others. A
// stat in the file therefore has no effect on a hit type without such a constructor.
template <class T>
BattleSkill_ActionHit_Base& Hit(SceneObject& object, Type_Stat stat) {
    // Decided at compile time for each type, so a hit that gains or loses the constructor switches
    // branch without a change here.
    if constexpr (std::is_constructible_v<T, Type_Stat>) {
        return object.AddComponent<T>(stat);
    } else {
        return object.AddComponent<T>();
    }
}

// The shape is required, while the direction defaults to Top.
Builder ReadShape(const json& entry) {
    const auto add = Meaning<AddShape>(entry.at("shape"), {{"Around", Shape<BattleSkill_Around>},
                                                           {"AroundShot", Shape<BattleSkill_AroundShot>},
                                                           {"AroundFront", Shape<BattleSkill_AroundFront>},
                                                           {"AroundTarget", Shape<BattleSkill_AroundTarget>},
                                                           {"StraightLine", Shape<BattleSkill_StraightLine>},
                                                           {"StraightShot", Shape<BattleSkill_StraightShot>},
                                                           {"Front", Shape<BattleSkill_Front>},
                                                           {"Dash", Shape<BattleSkill_Dash>}});
    // Checked even for shapes that ignore it, so a misspelt direction throws for any entry.
    const auto dir = Meaning<Dir>(entry.value("dir", "Top"), {{"Top", Dir::Top},
                                                              {"DiagonalLine", Dir::DiagonalLine},
                                                              {"Ground", Dir::Ground},
                                                              {"AroundShot", Dir::AroundShot},
                                                              {"AroundShot2", Dir::AroundShot2}});
    // Both captures are plain values, which lets the builder outlive the JSON entry.
    return [add, dir](SceneObject& object) { add(object, dir); };
}

// The child's name also serves as the name of its visual, so it must match the model that the
// visual is to show.
SceneObject& AddVisualChild(SceneObject& parent, const std::string& name) {
    SceneObject& child = parent.AddChild(name, false);
    child.AddComponent<Visual>(name);
    return child;
}

// One parsed entry of the actions, callable as a builder. It can run any number of times, since it
// is const and changes only the object it is given.
struct ActionAsset {
    AddAction addAction;
    AddHit addHit;
    Type_Stat stat;
    float radius;
    float ahead;
    std::optional<float> falling;

    // Adds the action to the object itself and its parts as children: the look, the impact volume
    // with the hit and, for some, a projectile. The names derive from the object's own, so an
    // action "Meteor" has the children "Meteor", "Meteor_Impact" and "Meteor_Projectile".
    void operator()(SceneObject& object) const {
        BattleSkill_Action_Base& action = addAction(object);
        action.Look = &AddVisualChild(object, object.Name);

        SceneObject& volume = AddVisualChild(object, object.Name + "_Impact");
        // The hit sits on the impact child, so its sphere goes there too and is centred relative
        // to that child.
        action.Hit = &addHit(volume, stat);
        // At the height of the bodies' centres, so that the sphere meets them: an ahead of 2 gives
        // the centre (0, 1, 2).
        const Vec3 centre{0, FigureCatalogue::BodyHeight, ahead};
        // With a radius of 0, the default, the hit gets no sphere at all.
        if (radius > 0) action.Hit->SetSphere(volume.AddComponent<SphereTrigger>(radius, centre));

        // Only a one-shot action has a projectile, and only if its entry gives a falling time. For
        // other actions the value is ignored.
        if (auto* oneShot = dynamic_cast<BattleSkill_Action_OneShot*>(&action); oneShot && falling) {
            oneShot->Projectile = &AddVisualChild(object, object.Name + "_Projectile");
            oneShot->ProjectileDespawnSecond = *falling;
        }
    }
};

// Action and hit are required. Radius and ahead default to 0, and falling stays empty when absent,
// which keeps a missing value distinct from a given 0. A new action or hit type needs a word in
// these lists before the file can use it.
ActionAsset ReadAction(const json& entry) {
    return {
        .addAction =
            Meaning<AddAction>(entry.at("action"), {{"Consecutively", Action<BattleSkill_Action_Consecutively>},
                                                    {"HealArea", Action<BattleSkill_Action_HealArea>},
                                                    {"Whirlwind", Action<BattleSkill_Action_Whirlwind>},
                                                    {"Move", Action<BattleSkill_Action_Move>},
                                                    {"OneShot", Action<BattleSkill_Action_OneShot>},
                                                    {"Unbeatable", Action<BattleSkill_Action_Unbeatable>}}),
        .addHit = Meaning<AddHit>(entry.at("hit"), {{"Base", Hit<BattleSkill_ActionHit_Base>},
                                                    {"AllHeal", Hit<BattleSkill_ActionHit_AllHeal>},
                                                    {"Debuff", Hit<BattleSkill_ActionHit_Debuff>},
                                                    {"Heal", Hit<BattleSkill_ActionHit_Heal>},
                                                    {"Nova", Hit<BattleSkill_ActionHit_Nova>},
                                                    {"Pass", Hit<BattleSkill_ActionHit_Pass>},
                                                    {"Pull", Hit<BattleSkill_ActionHit_Pull>},
                                                    {"SelfBuff", Hit<BattleSkill_ActionHit_SelfBuff>}}),
        .stat = Meaning<Type_Stat>(entry.value("stat", ""), {{"", Type_Stat::Max},
                                                             {"AddAttack2", Type_Stat::AddAttack2},
                                                             {"AddAttackSpeed", Type_Stat::AddAttackSpeed},
                                                             {"AddMoveSpeed", Type_Stat::AddMoveSpeed},
                                                             {"AddCriticalValue", Type_Stat::AddCriticalValue},
                                                             {"Unbeatable", Type_Stat::Unbeatable}}),
        .radius = entry.value("radius", 0.0f),
        .ahead = entry.value("ahead", 0.0f),
        .falling = entry.contains("falling") ? std::optional(entry.at("falling").get<float>()) : std::nullopt,
    };
}

}  // namespace

void RegisterSkillAssets(Assets& assets) {
    const json file = ReadCatalogueFile("skills.jsonc");
    // Shapes and actions are registered in the same Assets under their keys, so a key should not
    // occur in both groups.
    for (const auto& shape : file.at("shapes").items()) assets.Register(shape.key(), ReadShape(shape.value()));
    // The key becomes the address, and with it the stem of the names of the action's children.
    for (const auto& action : file.at("actions").items()) assets.Register(action.key(), ReadAction(action.value()));
}
