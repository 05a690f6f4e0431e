#pragma once

#include <string_view>

/// Without trailing white space, as names and words are compared.
std::string_view TrimEnd(std::string_view text);

/// Whether the text holds a word of the "BadWord" list, in any letter case.
bool ContainsBadWord(std::string_view text);

/// The id of the text that says why a typed nickname cannot be used, or 0 when it can.
int NicknameRefusal(std::string_view typed);
