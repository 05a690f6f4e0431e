#pragma once

#include <vector>

#include "tables/Row.h"

namespace Table {

/// One level of a gacha.
struct Gacha : Row<Gacha> {
    int type = 0;  ///< Type_Gacha
    int level = 0;
    int exp = 0;                     ///< Draws made when this level starts
    int reward_equipment_index = 0;  ///< Equipment row given for reaching the level
    std::vector<int> rate;           ///< Millionths for each Type_EquipmentGrade
};

}  // namespace Table
