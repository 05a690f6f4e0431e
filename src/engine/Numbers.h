#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

/// The one way from a float to an integer: truncates toward zero, clamps to the range, and gives 0 for a NaN.
template <std::signed_integral T>
T TruncateTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

inline int TruncToInt(double value) { return TruncateTo<int>(value); }
inline int64_t TruncToLong(double value) { return TruncateTo<int64_t>(value); }
inline int FloorToInt(double value) { return TruncToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncToInt(std::nearbyint(value)); }

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The position of an enumerator, for the lists that an enumeration indexes.
template <class Enum>
constexpr int ToIndex(Enum value) {
    return static_cast<int>(value);
}
