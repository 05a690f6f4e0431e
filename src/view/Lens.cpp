/*
 * Does the perspective arithmetic for a camera. ProjectToScreen builds a Lens for the visible part
 * of the camera's rectangle, then maps its -1 to 1 range to shares of the screen, with y turned
 * downward.
 */
#include "view/Lens.h"

#include "engine/Numbers.h"
#include "engine/SceneObject.h"

Viewport VisibleRect(const Camera& camera) {
    const Viewport& rect = camera.Rect;
    const float left = Clamp01(rect.x), bottom = Clamp01(rect.y);
    // An x of -0.25 with a width of 1 gives left 0 and width 0.75; a rectangle wholly off the
    // screen ends with no width or height.
    return {left, bottom, Clamp01(rect.x + rect.width) - left, Clamp01(rect.y + rect.height) - bottom};
}

std::optional<Vec2> ProjectToScreen(const Camera& camera, Vec3 world, float screenAspect) {
    const Viewport rect = VisibleRect(camera);
    if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
    const std::optional<Vec2> seen = Lens(camera, screenAspect * rect.width / rect.height).Project(world);
    if (!seen) return std::nullopt;
    return Vec2{rect.x + rect.width * (seen->x + 1) / 2, 1 - rect.y - rect.height * (seen->y + 1) / 2};
}

Lens::Lens(const Camera& camera, float aspect)
    : eye(Placement::Of(camera.Object().Position(), camera.Object().Rotation())) {
    float half = std::tan(Radians(camera.FieldOfView / 2));
    // Below NarrowestAspect the view grows taller, which keeps its width at tan * NarrowestAspect.
    if (aspect > 0 && aspect < camera.NarrowestAspect) half *= camera.NarrowestAspect / aspect;
    spread = {half * aspect, half};
}

std::optional<Vec2> Lens::Project(Vec3 world) const {
    const float depth = Depth(world);
    if (depth <= 0) return std::nullopt;
    const Vec3 offset = world - eye.origin;
    return Vec2{Dot(offset, eye.x) / (depth * spread.x), Dot(offset, eye.y) / (depth * spread.y)};
}

bool Lens::Sees(Vec3 centre, float radius) const {
    const Vec3 offset = centre - eye.origin;
    const float depth = Dot(offset, eye.z);
    const auto between = [&](Vec3 axis, float half) {
        // The sides of the view slope, so the radius is stretched by sqrt(1 + half * half) to
        // measure it along the axis.
        return std::abs(Dot(offset, axis)) - depth * half <= radius * std::sqrt(1 + half * half);
    };
    return between(eye.x, spread.x) && between(eye.y, spread.y);
}
