/*
 * Joins the models of two packs and the effects into one table by name, built once and then only
 * read. The constructor works in passes that rely on each other: models, their twins, effects, and
 * finally the fixtures of grounds, which may point to any entry. Each model also takes a run of
 * drawing order numbers, one per bone.
 */
#include "view/picture/Looks.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ShippedFiles.h"

namespace {

/// Clips swing limbs beyond the box of the model at rest.
constexpr float PoseMargin = 1.4f;

Sphere Around(Vec3 low, Vec3 high) { return {Lerp(low, high, 0.5f), Distance(low, high) / 2}; }

// A bone without vertices gets a sphere of radius 0. The others get the sphere round their box,
// which may be larger than the tightest one.
Sphere Around(const ModelBone& bone) {
    if (bone.vertices.empty()) return {};
    Vec3 low = bone.vertices.front().position, high = low;
    for (const ModelVertex& vertex : bone.vertices) {
        const Vec3 p = vertex.position;
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    return Around(low, high);
}

bool IsGround(std::string_view name) { return name.starts_with("Ground_"); }

/// Ends the name of a model's coarser twin.
constexpr std::string_view FarSuffix = "@far";

bool IsTwin(std::string_view name) { return name.ends_with(FarSuffix); }

}  // namespace

// The language runs this initialisation once, even if several threads arrive together.
const Looks& Looks::Shipped() {
    static const Looks looks;
    return looks;
}

Looks::Looks() : _figures(ModelPack::Shipped()), _scenery(ModelPack::Load(ShippedFile("scenery.pack"))) {
    // Grounds are drawn last, so that the depth test spares what stands in front of them.
    for (const bool grounds : {false, true})
        for (const ModelPack* pack : {&_figures, &_scenery})
            for (const auto& [name, model] : pack->All())
                if (IsGround(name) == grounds && !IsTwin(name)) Add(model);
    // Only now, as a twin may come from a pack that is read before its model's.
    for (const ModelPack* pack : {&_figures, &_scenery})
        for (const auto& [name, model] : pack->All())
            if (IsTwin(name)) AddTwin(model);

    // A name without a model gets a new look with the effect alone. Where there is a model, the
    // larger radius wins: 1.4 and a reach of 3 give 3.
    for (const auto& [name, effect] : AllEffects()) {
        Look& look = _looks[name];
        look.effect = effect;
        look.bounds.radius = std::max(look.bounds.radius, effect.reach);
    }

    // The sockets of a ground are named after what stands on them.
    for (auto& [name, look] : _looks) {
        // Pointers to other looks can be kept because a std::map does not move its entries and
        // none is added after this.
        if (!IsGround(name)) continue;
        for (const ModelSocket& socket : look.model->sockets) {
            if (const Look* fixture = Find(socket.name))
                look.fixtures.push_back({fixture, socket.rest});
            else
                Log::Error(name + " holds the unknown " + socket.name);
        }
    }
}

void Looks::Add(const Model& model) {
    Look& look = _looks[model.name];
    look.model = &model;
    look.bounds = Around(model.low, model.high);
    look.bounds.radius *= PoseMargin;
    for (const ModelBone& bone : model.bones) look.boneBounds.push_back(Around(bone));
    // The count so far is the first bone's number: after models of 10 and 4 bones the next starts
    // at 14.
    look.order = _boneCount;
    _boneCount += static_cast<int>(model.bones.size());
}

// Cuts the suffix to find the model. The bone counts must agree, since the twin is drawn in its
// place with the same bones.
void Looks::AddTwin(const Model& twin) {
    const std::string_view name = std::string_view(twin.name).substr(0, twin.name.size() - FarSuffix.size());
    const auto found = _looks.find(name);
    if (found == _looks.end() || !found->second.model || found->second.model->bones.size() != twin.bones.size()) {
        Log::Error(twin.name + " is not the twin of a model");
        return;
    }
    found->second.far = &twin;
    found->second.farOrder = _boneCount;
    _boneCount += static_cast<int>(twin.bones.size());
}

const Look* Looks::Find(std::string_view name) const {
    const auto found = _looks.find(name);
    return found == _looks.end() ? nullptr : &found->second;
}
