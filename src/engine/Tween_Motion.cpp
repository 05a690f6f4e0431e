/*
 * Builds the ready-made motions of scene objects. Move, LocalMove and Scale interpolate one vector
 * through To, while Jump and Shake give Progress their own function of progress and set linear
 * ease. The functions hold the object by reference, which relies on a tween ending with its
 * target.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace {

Tween Field(SceneObject& object, Vec3 SceneObject::*field, Vec3 to, float seconds) {
    return Tween::To(
        object, [&object, field] { return object.*field; }, [&object, field](Vec3 value) { object.*field = value; }, to,
        seconds);
}

}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return To(
        object, [&object] { return object.Position(); }, [&object](Vec3 at) { object.SetPosition(at); }, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Field(object, &SceneObject::LocalPosition, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Field(object, &SceneObject::LocalScale, to, seconds);
}

Tween Tween::Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    // The start is read on the first step, so after any delay. Each hop is the parabola 4h·x(1-x),
    // which peaks at `height` halfway: with 2 jumps, t = 0.25 gives hop 0.5 and the full height.
    // At t = 1 the hop is 0, so the object lands on `to`.
    const auto apply = [=, &object, from = std::optional<Vec3>()](float t) mutable {
        if (!from) from = object.Position();
        const float hop = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
        object.SetPosition(Lerp(*from, to, t) + Vec3::Up() * (4 * height * hop * (1 - hop)));
    };
    return Progress(object, seconds, apply).SetEase(Ease::Linear);
}

Tween Tween::Shake(SceneObject& object, float seconds, float strength, int vibrato, float randomnessDegrees) {
    const int jolts = std::max(2, TruncToInt(static_cast<float>(vibrato) * seconds));
    // The resting position is read here, when the tween is made, not after its delay.
    std::vector<Vec3> points{object.LocalPosition};
    float angle = Random::Range(0.0f, 360.0f);
    // Adds jolts - 1 displaced points between two copies of the start, each reaching less far: 5
    // jolts reach 1, 0.8, 0.6 and 0.4 of `strength`.
    for (int i = 0; i + 1 < jolts; ++i) {
        const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(jolts));
        points.push_back(points.front() + Quat::AngleAxis(angle, Vec3::Forward()) * Vec3::Right() * reach);
        angle += 180 + Random::Range(-randomnessDegrees, randomnessDegrees);
    }
    points.push_back(points.front());

    const auto apply = [&object, points, jolts](float t) {
        const float along = t * static_cast<float>(jolts);
        // Just below t = 1 the product can round up to `jolts`; the limit keeps leg + 1 inside the
        // list.
        const int leg = std::min(FloorToInt(along), jolts - 1);
        object.LocalPosition =
            t == 1 ? points.back() : Lerp(points[leg], points[leg + 1], along - static_cast<float>(leg));
    };
    return Progress(object, seconds, apply).SetEase(Ease::Linear);
}
