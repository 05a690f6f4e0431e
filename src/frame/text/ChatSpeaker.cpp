#include "frame/text/ChatSpeaker.h"

#include "frame/format/Strings.h"
#include "frame/text/BadWords.h"

namespace {

constexpr int MaxMarkLength = 12;

/// The length of the letter of a mark at the start of the text; 0 for any other. A mark has no letters that could
/// spell a name.
size_t MarkLetterBytes(std::string_view text) {
    constexpr std::string_view Star = "★", Rank = "위";
    const char first = text.front();
    const bool latin = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    if (first > ' ' && first < 0x7F && first != '|' && !latin) return 1;
    for (const std::string_view letter : {Star, Rank}) {
        if (text.starts_with(letter)) return letter.size();
    }
    return 0;
}

bool IsMark(std::string_view mark) {
    if (mark.empty() || Utf16Length(mark) > MaxMarkLength) return false;
    for (size_t bytes; !mark.empty(); mark.remove_prefix(bytes)) {
        if ((bytes = MarkLetterBytes(mark)) == 0) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string_view> ChatSpeakerName(std::string_view line) {
    const std::string_view speaker = line.substr(0, line.find('|'));
    const size_t blank = speaker.find(' ');
    if (blank == std::string_view::npos || !IsMark(speaker.substr(0, blank))) return std::nullopt;
    const std::string_view name = speaker.substr(blank + 1);
    if (!name.empty() && !HasNicknameShape(name)) return std::nullopt;
    return name;
}
