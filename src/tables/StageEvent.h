#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// The seasonal event stage; only row 0 is read. The stats are those of event level 0.
struct StageEvent : Row<StageEvent> {
    Vec4 loot;                    ///< Item kind, id, amount, chance per 10,000
    std::vector<int> monster_id;  ///< Monster rows, one for every ten monsters placed
    int levelup_count = 0;        ///< Monsters placed for each event level
    std::string ground_resource;
    std::string stat_attack;  ///< Decimal big number
    std::string stat_hp;      ///< Decimal big number
    int stat_hit = 0;
    int stat_avoid = 0;
    int play_limit_second = 0;  ///< Milliseconds
};

}  // namespace Table
