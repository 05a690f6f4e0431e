#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/BigInt.h"
#include "engine/Geometry.h"

// All texts are UTF-8.

template <>
struct fmt::formatter<BigInt> : fmt::formatter<std::string> {
    auto format(const BigInt& value, format_context& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};

/// The length that limits on names and chat lines count.
int Utf16Length(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// "RRGGBB", for colour tags.
std::string ToHtmlStringRGB(Color color);

/// Replaces {0}, {1}, ... and undoubles "{{" and "}}". Any other brace, and a placeholder without an argument, stays as
/// written.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

/// FormatList for a pattern from the text table and arguments of any printable type.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<std::string, sizeof...(Args)> texts{fmt::format("{}", arguments)...};
    return FormatList(pattern, texts);
}
