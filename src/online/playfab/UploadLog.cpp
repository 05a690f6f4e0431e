/*
 * Keeps two preferences, the list of sent save times and the highest known count, and compares
 * cloud copies with them. Begin extends the list, Confirm trims it and Loaded clears it, and the
 * last two also raise the count.
 */
#include "online/playfab/UploadLog.h"

#include <charconv>

#include "engine/Preferences.h"
#include "frame/define/GameDefine.h"

namespace UploadLog {
namespace {

/// One save time a line: the last confirmed upload's, and those of all uploads since.
std::string SentKey() { return GameDefine::SaveKey_Save() + "_sent"; }
std::string CountKey() { return GameDefine::SaveKey_Save() + "_count"; }

/// 0 when it cannot be read.
unsigned ReadCount(std::string_view text) {
    unsigned count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

unsigned KnownCount() { return ReadCount(Prefs().GetString(CountKey())); }

void Reach(std::string_view count) {
    // The stored count only rises here, so a late answer to an older upload cannot lower it.
    if (IsAhead(count)) Prefs().SetString(CountKey(), std::string(count));
}

}  // namespace

std::string Begin(const std::string& saveTime) {
    Prefs().SetString(SentKey(), Prefs().GetString(SentKey()) + saveTime + '\n');
    // The new count is not stored before it is confirmed: with 4 known, two unanswered uploads
    // both carry 5.
    return std::to_string(KnownCount() + 1);
}

void Confirm(const std::string& saveTime, std::string_view count) {
    const std::string sent = Prefs().GetString(SentKey());
    if (const size_t line = sent.find(saveTime); line != std::string::npos) {
        // Keeps the confirmed line and those after it: confirming B in A, B, C leaves B, C. A late
        // answer for A then finds no line and leaves the list alone.
        Prefs().SetString(SentKey(), sent.substr(line));
    }
    Reach(count);
}

void Loaded(std::string_view count) {
    Prefs().DeleteKey(SentKey());
    Reach(count);
}

bool IsOwn(const std::string& saveTime) { return Prefs().GetString(SentKey()).find(saveTime) != std::string::npos; }

bool IsAhead(std::string_view count) { return ReadCount(count) > KnownCount(); }

}  // namespace UploadLog
