#pragma once

#include <cstdint>

#include "engine/Device.h"

namespace Random {

/// Uniform in [min, max); `min`, without a draw, when the range is empty.
int Range(int min, int max);
/// Uniform between the two.
float Range(float min, float max);

}  // namespace Random

/// The same seed gives the same numbers on every platform.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : _state(seed) {}
    int NextInt(int min, int max) override;
    float NextFloat() override;

private:
    uint64_t Next();

    uint64_t _state;
};
