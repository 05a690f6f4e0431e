#pragma once

#include <string>

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// The world boss; only row 0 is read.
struct StageWorldBoss : Row<StageWorldBoss> {
    Vec4 loot;        ///< Item kind, id, amount, chance per 10,000
    int boss = 0;     ///< Monster row
    int monster = 0;  ///< Monster row of what the boss summons
    int monster_summon_count = 0;
    int play_limit_second = 0;  ///< Milliseconds
    int ticket_type = 0;        ///< Type_Item
    std::string ground_resource;
    int lock_stage_index = 0;  ///< The stage whose clear opens the mode
    int stat_attack = 0;
    int stat_hp = 0;
    int stat_hit = 0;
    int stat_avoid = 0;
    float stat_attackspeed = 0;  ///< Seconds between two attacks
};

}  // namespace Table
