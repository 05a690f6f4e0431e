/*
 * Decides whether a nickname may be used and whether a text holds a forbidden word. Texts and list
 * words both pass through Lowered before they are compared, so the case of Latin letters plays no
 * part. NicknameRefusal judges what a player types, with the word list; HasNicknameShape judges a
 * name by letters and length alone.
 */
#include "frame/text/BadWords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ResourceLoad.h"
#include "frame/define/GameDefine.h"
#include "frame/format/Strings.h"
#include "frame/text/TextManager.h"

namespace {

/// Digits, Latin letters and Hangul syllables.
bool HasOnlyNameLetters(std::string_view text) {
    constexpr std::string_view FirstSyllable = "가";
    constexpr std::string_view LastSyllable = "힣";
    while (!text.empty()) {
        // UTF-8 sorts as the code points do.
        const std::string_view syllable = text.substr(0, FirstSyllable.size());
        // A syllable of this range takes three bytes, so a shorter rest cannot be one. "가a" is
        // consumed in two steps, three bytes and then one.
        const bool hangul =
            syllable.size() == FirstSyllable.size() && syllable >= FirstSyllable && syllable <= LastSyllable;
        const char letter = Lowered(text.substr(0, 1)).front();
        if (!hangul && !(letter >= '0' && letter <= '9') && !(letter >= 'a' && letter <= 'z')) return false;
        text.remove_prefix(hangul ? syllable.size() : 1);
    }
    return true;
}

}  // namespace

// For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an
// empty view.
std::string_view TrimEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(" \t\r\n") + 1); }

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::vector<std::string> ReadWordList(std::string_view list) {
    std::vector<std::string> words;
    for (const std::string& line : Split(list, '\n')) {
        // An empty word would be found in every text.
        if (!TrimEnd(line).empty()) words.push_back(Lowered(TrimEnd(line)));
    }
    return words;
}

bool ContainsWord(std::string_view text, const std::vector<std::string>& words) {
    const std::string lowered = Lowered(text);
    // Finds a word inside a longer one too: "cat" is found in "Concat".
    return std::ranges::any_of(words, [&](const std::string& word) { return lowered.find(word) != lowered.npos; });
}

bool ContainsBadWord(std::string_view text) {
    // Read once, on the first call; without the asset the list is empty and nothing matches.
    static const std::vector<std::string> words =
        ReadWordList(ResourceLoad::GetResourceTextAsset("BadWord").value_or(""));
    return ContainsWord(text, words);
}

int NicknameRefusal(std::string_view typed) {
    const int length = Utf16Length(TrimEnd(typed));
    if (length < GameDefine::NickName_Min || length > GameDefine::NickName_Max) return TextManager::Text_NicknameLength;
    return HasOnlyNameLetters(typed) && !ContainsBadWord(typed) ? 0 : TextManager::Text_Toast_BadWord;
}

bool HasNicknameShape(std::string_view name) {
    // "ab " is measured as "ab", while "abc " keeps its blank, which HasOnlyNameLetters refuses.
    if (name.ends_with(' ') && Utf16Length(name.substr(0, name.size() - 1)) == 2) name.remove_suffix(1);
    const int length = Utf16Length(name);
    return length >= GameDefine::NickName_Min && length <= GameDefine::NickName_Max && HasOnlyNameLetters(name);
}
