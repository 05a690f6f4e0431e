#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Numbers.h"

/// Scatter for things that are drawn: a seed gives the same numbers on every frame, and the game's dice stay untouched.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : _state(seed * 0x2C9277B5u) {}

    /// From 0 to 1.
    float Share() {
        std::uint32_t bits = _state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x21F0AAADu;
        bits = (bits ^ bits >> 15) * 0x735A2D97u;
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    float Between(float low, float high) { return Lerp(low, high, Share()); }
    float Signed() { return Between(-1, 1); }

private:
    std::uint32_t _state;
};

/// Fast, then slow; `share` is clamped to 0..1.
inline float EaseOut(float share) {
    const float left = 1 - Clamp01(share);
    return 1 - left * left * left;
}
