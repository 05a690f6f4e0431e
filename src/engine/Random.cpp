/*
 * Draws numbers from the current device's random source, and defines a seeded generator whose
 * state moves on with each draw.
 */
#include "engine/Random.h"

int Random::Range(int min, int max) { return min < max ? Device::Current().random.NextInt(min, max) : min; }

float Random::Range(float min, float max) { return min + (max - min) * Device::Current().random.NextFloat(); }

int SeededRandom::NextInt(int min, int max) {
    // Widened to 64 bits, since the bounds can lie up to 4294967295 apart. They must differ, as
    // the span is a divisor.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float SeededRandom::NextFloat() {
    constexpr int MantissaBits = 24;
    return static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits);
}

// SplitMix64.
uint64_t SeededRandom::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}
