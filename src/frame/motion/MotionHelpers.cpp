/*
 * Moves and turns objects by steps scaled with the frame time, so the speed does not depend on the
 * frame rate.
 */
#include "frame/motion/MotionHelpers.h"

#include "engine/Time.h"

namespace {

constexpr float UnitsPerSecond = 10;
constexpr float DegreesPerSecond = 100;
// Squared, so it stands for a distance of 0.00001 units.
constexpr float ArrivedSqrDistance = 1e-10f;

}  // namespace

void Movement::Update() {
    if (_points.empty()) return;
    SceneObject& object = Object();
    // The index wraps to 0 after the last waypoint, which closes the loop.
    if ((object.Position() - _points[_next]).SqrLength() < ArrivedSqrDistance) _next = (_next + 1) % _points.size();

    object.SetPosition(MoveTowards(object.Position(), _points[_next], Time::DeltaTime() * UnitsPerSecond));
    // With the default `orient`, the way to waypoint 2 turns toward 180 degrees.
    const Quat goal = Quat::Euler(_orient * static_cast<float>(_next));
    object.SetRotation(Quat::RotateTowards(object.Rotation(), goal, Time::DeltaTime() * DegreesPerSecond));
}

// Read once and then carried along in _angle, since Euler angles read back from a rotation can
// come out as a different but equal set.
void Rotate::Start() { _angle = Object().Rotation().EulerAngles(); }

void Rotate::Update() {
    // Wrapped, or a long run would leave the angle too coarse to take a frame's step.
    _angle.y = std::fmod(_angle.y + Time::DeltaTime() * DegreesPerSecond, 360.0f);
    Object().SetRotation(Quat::Euler(_angle));
}
