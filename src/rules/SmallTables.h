#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

/// The entry of a small table, or `fallback` outside it.
template <class T, size_t Size>
constexpr T EntryOr(const std::array<T, Size>& table, int index, T fallback) {
    return index >= 0 && index < static_cast<int>(Size) ? table[index] : fallback;
}

template <class T>
constexpr bool IsOneOf(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}
