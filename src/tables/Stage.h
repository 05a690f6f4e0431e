#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// A normal stage. Rows stand in play order.
struct Stage : Row<Stage> {
    int number = 0;                   ///< Position inside its world, from 1
    std::vector<int> monster_ids;     ///< Monster rows, spawned in turn
    std::vector<Vec4> loots;          ///< Item kind, id, amount, chance per 10,000
    int boss_id = 0;                  ///< Monster row; negative for none
    int boss_time = 0;                ///< Milliseconds
    std::vector<int> offline_reward;  ///< Multipliers of the gold, experience and upgrade stone loot
    int monster_count = 0;            ///< Size of a wave
    std::string stat_attack;          ///< Decimal big number
    std::string stat_hp;              ///< Decimal big number
    int stat_hit = 0;
    int stat_avoid = 0;
    float stat_attackspeed = 0;  ///< Seconds between two attacks
};

}  // namespace Table
