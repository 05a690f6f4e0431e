#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// One level of a resource dungeon.
struct StageDungeon : Row<StageDungeon> {
    int type = 0;  ///< Type_Dungeon
    int level = 0;
    std::string ground_resource;
    int monster_id = 0;
    int monster_count = 0;      ///< Monsters on the field at once
    int reward_amount = 0;      ///< A kill pays three times this
    int play_limit_second = 0;  ///< Milliseconds
    std::string stat_attack;    ///< Decimal big number
    std::string stat_hp;        ///< Decimal big number
    int stat_hit = 0;
    int stat_avoid = 0;
    float stat_attackspeed = 0;  ///< Seconds between two attacks
};

}  // namespace Table
