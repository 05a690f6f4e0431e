/*
 * Implements the turning, stepping and choosing that fighters share, mostly on the flat ground
 * plane.
 */
#include "battle/Field.h"

#include <algorithm>
#include <cmath>

#include "frame/GameUtil.h"

void Field::Face(SceneObject& object, Vec3 point) {
    const Vec3 offset = Flat(point - object.Position());
    // Without a horizontal offset there is no direction, so the object keeps its rotation.
    if (offset == Vec3{}) return;
    object.SetRotation(Quat::AngleAxis(Degrees(std::atan2(offset.x, offset.z)), Vec3::Up()));
}

void Field::StepTowards(SceneObject& object, Vec3 point, float distance, float reach) {
    // A hair inside the reach, so that the walker that stops there finds itself within it.
    constexpr float Inside = 0.01f;
    const Vec3 position = object.Position();
    const Vec3 way = Flat(point - position);
    // With the point 5 away and a reach of 2, room is 5 - 1.99 = 3.01, so a step of 4 ends 1.99
    // away. Already within reach, room is 0 and nobody backs off.
    const float room = std::max(0.0f, way.Length() - std::max(0.0f, reach - Inside));
    object.SetPosition(position + way.Normalized() * std::min(distance, room));
}

Vec3 Field::Behind(const SceneObject& object, float distance) {
    return GameUtil::MaxMovePosition(object.Position() - object.Forward() * distance);
}

Tween Field::Retreat(SceneObject& object) {
    constexpr Vec3 Offset{0, 0, 3};
    constexpr float Seconds = 0.1f;
    // An older tween would otherwise go on moving the object during the slide.
    Tween::KillAll(object);
    return Tween::LocalMove(object, object.LocalPosition + Offset, Seconds);
}

void Field::Nearest::Offer(IBattleTarget& target) {
    const float sqrDistance = SqrDistance(PositionOf(target), _from);
    if (sqrDistance >= _sqrDistance) return;
    _sqrDistance = sqrDistance;
    _found = &target;
}
