#pragma once

#include "engine/Geometry.h"

/// An affine map: where the three axes and the origin go.
struct Placement {
    Vec3 x = Vec3::Right(), y = Vec3::Up(), z = Vec3::Forward(), origin;

    /// Scales, then turns, then moves.
    static Placement Of(Vec3 position, Quat rotation, Vec3 scale = Vec3::One()) {
        return {rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0}, rotation * Vec3{0, 0, scale.z},
                position};
    }

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 v) const { return Direction(v) + origin; }
    /// Applies `inner` first.
    Placement operator*(const Placement& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }
};
