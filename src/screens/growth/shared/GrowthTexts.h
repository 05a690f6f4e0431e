#pragma once

#include <cstdint>
#include <string>

#include "frame/define/Enums.h"

// Wordings that the growth screens share.

/// "Lv 12"
std::string LevelText(int level);
/// "+12.5%"
std::string BonusText(Type_Stat stat, int64_t value);
/// A number of copies, short enough for a cell: "9999+" for all that lie beyond.
std::string CopiesText(int copies);
/// Says that the stage must be cleared first.
std::string StageLockText(int stageIndex);
