#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Stops at the ends of the range instead of overflowing.
inline int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

inline int SaturatingSubtract(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} - b, Limits::min(), Limits::max()));
}
