/*
 * Builds unit quaternions from angles, axes and directions, then blends and applies them. Lerp and
 * Slerp differ only in the weights they hand to Blend, which takes the shorter arc and normalises,
 * and RotateTowards goes through Slerp. Euler sets the turn order that LookRotation builds on and
 * EulerAngles reads back.
 */
#include "engine/Geometry.h"

#include "engine/Numbers.h"

namespace {

constexpr float Tiny = 1e-5f;

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

/// The normalised weighted sum, with `b` flipped onto `a`'s side.
Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    // A quaternion and its negative are the same rotation, so flipping a weight changes no end
    // point but avoids the long way round.
    if (Dot(a, b) < 0) weightB = -weightB;
    const Quat sum{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                   a.w * weightA + b.w * weightB};
    const float length = std::sqrt(Dot(sum, sum));
    return {sum.x / length, sum.y / length, sum.z / length, sum.w / length};
}

}  // namespace

Vec3 Vec3::Normalized() const {
    const float length = Length();
    return length > Tiny ? *this / length : Vec3{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    // The zero test matters when maxDistance is negative: coinciding points would otherwise reach
    // the division by distance.
    if (distance == 0 || distance <= maxDistance) return to;
    return from + (to - from) / distance * maxDistance;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 part = axis.Normalized() * std::sin(Radians(degrees) / 2);
    return {part.x, part.y, part.z, std::cos(Radians(degrees) / 2)};
}

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up()) * AngleAxis(degrees.x, Vec3::Right()) *
           AngleAxis(degrees.z, Vec3::Forward());
}

Quat Quat::LookRotation(Vec3 forward) {
    if (forward.Length() <= Tiny) return {};
    // Pitch is negated because a positive turn about x tips z downward: straight up gives -90
    // degrees, while {1, 0, 0} gives a yaw of 90.
    return Euler({Degrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z))),
                  Degrees(std::atan2(forward.x, forward.z)), 0});
}

Quat Quat::Lerp(Quat a, Quat b, float t) { return Blend(a, 1 - Clamp01(t), b, Clamp01(t)); }

Quat Quat::Slerp(Quat a, Quat b, float t) {
    // The arc between two quaternions is half the angle of the turn. Blend normalises, so the
    // usual division by the arc's sine is left out.
    const float arc = Radians(Angle(a, b)) / 2;
    // Near zero both sine weights vanish and Blend would divide by almost nothing, so the linear
    // weights take over.
    if (arc < 1e-3f) return Lerp(a, b, t);
    return Blend(a, std::sin((1 - Clamp01(t)) * arc), b, std::sin(Clamp01(t) * arc));
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, Slerp gets 1/3. Equal rotations with a limit of 0
    // return before the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// The dot product is the cosine of half the angle, hence the doubling. Rounding can push it just
// above 1, where acos would give NaN. Results run from 0 to 180.
float Quat::Angle(Quat a, Quat b) { return Degrees(2 * std::acos(std::min(std::abs(Dot(a, b)), 1.0f))); }

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 vector) const {
    const Vec3 axis{x, y, z};
    const Vec3 twice = Cross(axis, vector) * 2;
    return vector + twice * w + Cross(axis, twice);
}

Vec3 Quat::EulerAngles() const {
    return {Degrees(std::asin(std::clamp(2 * (w * x - y * z), -1.0f, 1.0f))),
            Degrees(std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
            Degrees(std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))};
}
