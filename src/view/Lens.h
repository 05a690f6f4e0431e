#pragma once

#include <optional>

#include "engine/Drawables.h"
#include "view/model/Placement.h"

/// The part of the camera's rectangle that lies on the screen.
Viewport VisibleRect(const Camera& camera);

/// Where a world position is seen, in shares of the whole screen from its TOP left corner; none behind the camera.
/// `screenAspect` is the screen's width over its height.
std::optional<Vec2> ProjectToScreen(const Camera& camera, Vec3 world, float screenAspect);

/// A camera's perspective at one moment.
struct Lens {
    Lens() = default;
    /// `aspect` is the width over the height of the picture it fills.
    Lens(const Camera& camera, float aspect);

    /// The camera's axes and position.
    Placement eye;
    /// Half the picture's width and height at a depth of 1.
    Vec2 spread{1, 1};

    float Depth(Vec3 world) const { return Dot(world - eye.origin, eye.z); }
    /// From (-1, -1) at the lower left to (1, 1); none behind the camera.
    std::optional<Vec2> Project(Vec3 world) const;
    bool Sees(Vec3 centre, float radius) const;
};
