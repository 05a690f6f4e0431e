/*
 * Turns the title data's Hotfix into the lists of texts that its patches carry, with a cache in
 * front of the disk and the parser. Of takes the lock, rebuilds the address list when the Hotfix
 * string differs from the last one, and asks TextsAt for each address. TextsAt changes the cache
 * without locking, so it may only run under that lock.
 */
#include "backend/service/PatchTexts.h"

#include "backend/protocol/Names.h"
#include "backend/protocol/PatchBundle.h"
#include "backend/protocol/PatchOverrides.h"
#include "backend/protocol/Wire.h"
#include "backend/service/PatchFolder.h"

namespace backend {
namespace {

/// The addresses in Hotfix: {"<version>": [{"U": address, ...}, ...], ...}.
std::vector<std::string> AddressesIn(const std::string& hotfix) {
    std::vector<std::string> addresses;
    // With exceptions turned off, malformed JSON yields a discarded value, which is no object and
    // so names no patches.
    const Json parsed = Json::parse(hotfix, nullptr, false);
    if (!parsed.is_object()) return addresses;
    for (const Json& list : parsed) {
        if (!list.is_array()) continue;
        for (const Json& entry : list) {
            if (entry.is_object() && entry.contains("U") && entry["U"].is_string()) addresses.push_back(entry["U"]);
        }
    }
    return addresses;
}

}  // namespace

std::vector<PatchTexts::Texts> PatchTexts::Of(const std::string& hotfix) {
    const std::lock_guard lock(_mutex);
    if (hotfix != _hotfix) {
        _hotfix = hotfix;
        _addresses = AddressesIn(hotfix);
        std::erase_if(_patches, [&](const auto& entry) { return std::ranges::count(_addresses, entry.first) == 0; });
    }
    std::vector<Texts> texts;
    for (const std::string& address : _addresses) {
        if (Texts found = TextsAt(address)) texts.push_back(std::move(found));
    }
    return texts;
}

PatchTexts::Texts PatchTexts::TextsAt(const std::string& address) {
    if (!address.starts_with(PatchPath)) return nullptr;
    const std::string name = address.substr(std::string_view(PatchPath).size());
    if (!IsPatchName(name)) return nullptr;
    // Where the file did not change, neither did its texts.
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(_folder / name, missing);
    // A success here would clear the error code, so the size is not asked for once the time has
    // failed.
    const uintmax_t bytes = missing ? 0 : std::filesystem::file_size(_folder / name, missing);
    if (missing) return nullptr;
    Patch& patch = _patches[address];
    if (patch.texts && patch.written == written && patch.bytes == bytes) return patch.texts;
    const auto bundle = ReadPatch(_folder, address);
    const auto overrides = bundle ? OverridesOf(*bundle) : std::nullopt;
    const auto parsed = overrides ? PatchOverrides::TryParse(*overrides) : std::nullopt;
    // A bundle that cannot be read or parsed is kept as an empty list, not as null, so it is not
    // tried again until the file's time or size changes.
    patch = {written, bytes,
             std::make_shared<const std::vector<Table::TextOverride>>(parsed ? parsed->texts
                                                                             : std::vector<Table::TextOverride>())};
    return patch.texts;
}

}  // namespace backend
