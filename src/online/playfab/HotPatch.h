#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/Patch.h"

/// The signed patch of this version of the game: kept in the data folder, and in effect from Load() while this lives.
class HotPatch {
public:
    /// The codes that the player is shown.
    enum class Failure { NoValidData = 174, NotStored = 175, NotFetched = 176, NotLoaded = -83 };

    /// The patch's address in the title data's "Hotfix" text; empty when there is none or the text cannot be read.
    static std::string FindUrl(std::string_view hotfixInfo, bool master);
    /// Whether that patch has yet to be downloaded.
    static bool CheckPatch(const std::string& url);
    static bool Store(const std::string& url, std::string_view bundle);

    /// Verifies the stored patch, if there is one, and applies it. A file that the publisher did not sign is deleted.
    std::optional<Failure> Load();

private:
    std::optional<Table::Patch> _applied;
};
