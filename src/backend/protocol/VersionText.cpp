#include "backend/protocol/VersionText.h"

namespace backend {
namespace {

/// The characters next to a version, read away from it, carry its number on.
template <class Iterator>
bool Continues(Iterator next, Iterator end) {
    if (next != end && *next == '.') ++next;
    return next != end && *next >= '0' && *next <= '9';
}

}  // namespace

bool AcceptsVersion(std::string_view text, std::string_view version) {
    // A game that does not say its version is not of one that the text names.
    if (version.empty()) return text.empty();
    for (size_t at = text.find(version); at != std::string_view::npos; at = text.find(version, at + 1)) {
        const std::string_view before = text.substr(0, at);
        const std::string_view after = text.substr(at + version.size());
        if (!Continues(before.rbegin(), before.rend()) && !Continues(after.begin(), after.end())) return true;
    }
    return text.empty();
}

}  // namespace backend
