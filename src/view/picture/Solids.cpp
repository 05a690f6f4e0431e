/*
 * Turns a placed, posed model into parts of a picture, one for each bone that the lens sees.
 * Bounding spheres choose between the model and its coarser twin, drop unseen bones and push the
 * picture's depth to the far side of those kept.
 */
#include "view/picture/Solids.h"

#include <algorithm>

namespace {

// Scales the radius by the longest axis, so uneven scaling does not leave the bounds too small:
// squared lengths 1, 4 and 9 make it three times as long.
Sphere Placed(const Sphere& sphere, const Placement& placement) {
    const float stretch = std::max({placement.x.SqrLength(), placement.y.SqrLength(), placement.z.SqrLength()});
    return {placement.Point(sphere.centre), sphere.radius * std::sqrt(stretch)};
}

/// A figure whose bounds span less than this share of the picture's height is drawn with its coarser twin.
constexpr float FarShare = 0.25f;

bool SeenFromAfar(const Lens& lens, const Look& look, const Placement& placement) {
    if (!look.far) return false;
    const Sphere placed = Placed(look.bounds, placement);
    // With spread.y 0.5 and a depth of 40, a radius under 0.25 * 0.5 * 40 = 5 selects the twin.
    return placed.radius < FarShare * lens.spread.y * lens.Depth(placed.centre);
}

}  // namespace

bool Sees(const Lens& lens, const Sphere& bounds, const Placement& placement) {
    const Sphere placed = Placed(bounds, placement);
    return placed.radius > 0 && lens.Sees(placed.centre, placed.radius);
}

void AddSolid(Picture& picture, const Look& look, const Placement& placement, const ModelPose& pose, bool flash) {
    const bool far = SeenFromAfar(picture.lens, look, placement);
    const Model& shown = far ? *look.far : *look.model;
    const int order = far ? look.farOrder : look.order;
    // The twin shares boneBounds and pose with the full model, so its bones must stand at the same
    // indices.
    for (size_t index = 0; index < shown.bones.size(); ++index) {
        const Placement bone = pose.empty() ? placement : placement * pose[index];
        const Sphere bounds = Placed(look.boneBounds[index], bone);
        if (bounds.radius <= 0 || !picture.lens.Sees(bounds.centre, bounds.radius)) continue;
        picture.depth = std::max(picture.depth, picture.lens.Depth(bounds.centre) + bounds.radius);
        picture.parts.push_back({order + static_cast<int>(index), &shown.bones[index], {bone, flash ? 1.0f : 0.0f}});
    }
}
