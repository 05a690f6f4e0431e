#pragma once

#include <cstdint>
#include <string>

#include "frame/define/Enums.h"

// A stat's value as the growth screens show it: a number or a percentage, by the kind of stat.
namespace GameUtil {

/// Empty for a stat that is never shown.
std::string ToStatValueString(Type_Stat stat, int64_t value);
std::string ToStatLevelValueString(Type_Stat stat, int level);
std::string ToLevelStatLevelValueString(Type_Stat stat, int level);
std::string ToAwakeningStatLevelValueString(Type_Stat stat, int level);

}  // namespace GameUtil
