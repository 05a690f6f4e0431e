#pragma once

#include <string>

#include "engine/Geometry.h"
#include "frame/define/Enums.h"

// What the screens show for the game's enumerations. A value without an entry gives the empty text (a stat and a tab
// "-"), white, or Max.

std::string ToText(Type_Item item);
std::string ToText(Type_Stat stat);
std::string ToText(Type_SubTap tap);
std::string ToText(Type_GuideQuestCheck goal);
std::string ToText(Type_Dungeon dungeon);
std::string ToName(Type_Grade grade);
std::string ToGradeString(Type_BattlePetGrade grade);

std::string ToIconName(Type_Item item);
std::string ToIconName(Type_Grade grade);
/// The asset that shows the tab; several tabs share one.
std::string ToUIWindowName(Type_SubTap tap);

/// The colour of an amount.
Color ToTextColor(Type_Item item);
Color ToGradeColor(Type_EquipmentGrade grade);
Color ToGradeColor(Type_BattlePetGrade grade);

Type_Stat ToStat(Type_DicePowerStat dicePowerStat);
Type_DicePowerStat ToDicePowerStat(Type_Stat heroStat);
