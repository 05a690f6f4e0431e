#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Without trailing white space, as names and words are compared.
std::string_view TrimEnd(std::string_view text);
/// With the Latin letters in lower case, as names and words are compared; other letters have no case here.
std::string Lowered(std::string_view text);

/// The words of a list of one word a line, lower-cased and without trailing white space. Blank lines hold none.
std::vector<std::string> ReadWordList(std::string_view list);
/// Whether the text holds one of these lower-cased words, in any letter case.
bool ContainsWord(std::string_view text, const std::vector<std::string>& words);
/// The same for the words of the "BadWord" list.
bool ContainsBadWord(std::string_view text);

/// The id of the text that says why a typed nickname cannot be used, or 0 when it can.
int NicknameRefusal(std::string_view typed);
/// Whether a name has a nickname's letters and length, with the blank that the game adds to a name of two letters.
/// Words are not looked for.
bool HasNicknameShape(std::string_view name);
