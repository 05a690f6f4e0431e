#pragma once

#include <cmath>
#include <numbers>

// The world is left-handed: x to the right, y up, z forward. Angles are in degrees.

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vec4&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }

    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const;
};

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
/// `t` is not clamped, so eases may overshoot.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
/// Never overshoots.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// A rotation, as a unit quaternion.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    /// Points z along `forward` with y upward; the identity for a zero vector.
    static Quat LookRotation(Vec3 forward);
    /// Normalised linear blend along the shorter arc, with `t` clamped to 0..1.
    static Quat Lerp(Quat a, Quat b, float t);
    static Quat Slerp(Quat a, Quat b, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    static float Angle(Quat a, Quat b);

    bool operator==(const Quat&) const = default;
    Quat operator*(Quat other) const;
    Vec3 operator*(Vec3 vector) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 EulerAngles() const;
};

/// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};
