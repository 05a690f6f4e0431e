#pragma once

#include <string>
#include <string_view>

/// Follows a '<' that starts no tag. It is a Unicode non-character, and labels do not show it.
inline constexpr char16_t TagEscape = u'\uFDD0';

/// Text from other players or the server, made safe to put inside a tagged text: none of its own tags has any effect.
std::string EscapeTags(std::string_view text);
