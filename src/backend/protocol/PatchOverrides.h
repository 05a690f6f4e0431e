#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tables/Patch.h"

namespace backend {

/// What a patch changes, as Table::Patch takes it. Its text, where either list and either language may be left out:
/// {"cells": [{"table": "Stage", "row": 0, "column": "boss_time", "value": "45000"}],
///  "texts": [{"key": 180, "ko": "...", "en": "..."}]}
struct PatchOverrides {
    std::vector<Table::CellOverride> cells;
    std::vector<Table::TextOverride> texts;

    /// None when the text has another form.
    static std::optional<PatchOverrides> TryParse(std::string_view text);
};

}  // namespace backend
