/*
 * Finds, stores and applies the data patch for the running version. FindUrl picks the address,
 * CheckPatch decides whether a download is needed, Store saves the bundle, and Load verifies and
 * applies it. The state on disk is a pair: the bundle in a file named after the version, and its
 * address in the preferences.
 */
#include "online/playfab/HotPatch.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/protocol/PatchBundle.h"
#include "backend/protocol/PatchOverrides.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ShippedFiles.h"
#include "frame/define/GameDefine.h"
#include "frame/settings/AppSettings.h"
#include "frame/text/TextManager.h"

namespace {

/// Patches hold only data, so every platform takes the entries published under this name.
constexpr char PatchPlatform[] = "android";

std::filesystem::path HotfixPath() {
    return Device::Current().system.DataFolder() / ("hotfix" + AppSettings::Version());
}

bool IsStored() {
    // With an error code the query does not throw, and a path that cannot be examined counts as
    // not stored.
    std::error_code ignored;
    return std::filesystem::is_regular_file(HotfixPath(), ignored);
}

void Discard() {
    std::error_code ignored;
    // File and address go together, so the next CheckPatch asks for a fresh download.
    std::filesystem::remove(HotfixPath(), ignored);
    Prefs().DeleteKey(GameDefine::SaveKey_PatchVer);
}

}  // namespace

std::string HotPatch::FindUrl(std::string_view hotfixInfo, bool master) {
    using Json = nlohmann::json;
    // Unreadable text yields a discarded value, in which find() finds nothing, so it ends in the
    // same empty answer as a missing list.
    const Json info = Json::parse(hotfixInfo, nullptr, /*allow_exceptions=*/false);
    const auto list = info.find(master ? "Dev" : "Dis");
    if (list == info.end() || !list->is_array()) return {};
    for (const Json& entry : *list) {
        const auto text = [&](const char* key) {
            const auto found = entry.find(key);
            return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        // The first entry that fits wins, and if it lacks a "U" string the result is empty.
        if (text("P") == PatchPlatform && text("V") == AppSettings::Version()) return text("U");
    }
    return {};
}

bool HotPatch::CheckPatch(const std::string& url) {
    // The address identifies the patch: new contents under an unchanged address are not downloaded
    // while the file exists.
    return !url.empty() && (!IsStored() || Prefs().GetString(GameDefine::SaveKey_PatchVer) != url);
}

bool HotPatch::Store(const std::string& url, std::string_view bundle) {
    std::ofstream file(HotfixPath(), std::ios::binary);
    file << bundle;
    file.close();
    // Closing flushes the buffer, so a full disk may show up only now. The address is saved after
    // this test, so a failed write does not record it.
    if (!file) return false;
    Prefs().SetString(GameDefine::SaveKey_PatchVer, url);
    return true;
}

std::optional<HotPatch::Failure> HotPatch::Load() {
    // Having no patch is a normal start, not a failure.
    if (!IsStored()) return std::nullopt;
    const auto bundle = ReadFile(HotfixPath());
    if (!bundle) return Failure::NotLoaded;
    const auto verified = backend::VerifyPatch(*bundle, AppSettings::Version(), AppSettings::Current().PatchPublicKey);
    if (!verified) {
        // Only a bundle that fails verification is deleted; the other failures leave the file in
        // place.
        Discard();
        return Failure::NoValidData;
    }
    const auto overrides = backend::PatchOverrides::TryParse(*verified);
    if (!overrides) return Failure::NotLoaded;
    try {
        // Replaces a patch applied earlier. If the constructor throws, _applied is left empty.
        _applied.emplace(overrides->cells, overrides->texts);
    } catch (const std::exception& error) {
        Log::Error(std::string("The patch does not fit the tables: ") + error.what());
        return Failure::NotLoaded;
    }
    TextManager::UpdateTable();
    return std::nullopt;
}
