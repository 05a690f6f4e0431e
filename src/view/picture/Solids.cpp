#include "view/picture/Solids.h"

#include <algorithm>

namespace {

Sphere Placed(const Sphere& sphere, const Placement& placement) {
    const float stretch = std::max({placement.x.SqrLength(), placement.y.SqrLength(), placement.z.SqrLength()});
    return {placement.Point(sphere.centre), sphere.radius * std::sqrt(stretch)};
}

}  // namespace

bool Sees(const Lens& lens, const Sphere& bounds, const Placement& placement) {
    const Sphere placed = Placed(bounds, placement);
    return placed.radius > 0 && lens.Sees(placed.centre, placed.radius);
}

void AddSolid(Picture& picture, const Look& look, const Placement& placement, const ModelPose& pose, bool flash) {
    for (size_t index = 0; index < look.model->bones.size(); ++index) {
        const Placement bone = pose.empty() ? placement : placement * pose[index];
        const Sphere bounds = Placed(look.boneBounds[index], bone);
        if (bounds.radius <= 0 || !picture.lens.Sees(bounds.centre, bounds.radius)) continue;
        picture.depth = std::max(picture.depth, picture.lens.Depth(bounds.centre) + bounds.radius);
        picture.parts.push_back(
            {look.order + static_cast<int>(index), &look.model->bones[index], {bone, flash ? 1.0f : 0.0f}});
    }
}
