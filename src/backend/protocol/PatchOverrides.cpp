/*
 * Reads a patch's JSON text into the lists of cell and text overrides. It is all or nothing: one
 * malformed entry rejects the whole patch, so no half-read patch reaches the caller.
 */
#include "backend/protocol/PatchOverrides.h"

#include "backend/protocol/Wire.h"

namespace backend {
namespace {

// An absent language gives none, but one that is present and not a string throws, which fails the
// whole parse.
std::optional<std::string> Wording(const Json& text, const char* language) {
    if (!text.contains(language)) return std::nullopt;
    return text[language].get<std::string>();
}

}  // namespace

std::optional<PatchOverrides> PatchOverrides::TryParse(std::string_view text) try {
    // Unreadable text does not throw here. It gives a discarded value, on which the first value()
    // call throws.
    const Json json = ParseJson(text);
    PatchOverrides overrides;
    for (const Json& cell : json.value("cells", Json::array_t())) {
        overrides.cells.push_back(
            {cell.at("table"), IntegerOf<int>(cell.at("row")), cell.at("column"), cell.at("value")});
    }
    for (const Json& entry : json.value("texts", Json::array_t())) {
        overrides.texts.push_back({IntegerOf<int>(entry.at("key")), Wording(entry, "ko"), Wording(entry, "en")});
    }
    return overrides;
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace backend
