#pragma once

#include <string>

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// The trial whose clear grants a hero grade.
struct StageGrade : Row<StageGrade> {
    int grade = 0;  ///< Type_Grade
    std::string ground_resource;
    int boss_id = 0;            ///< Monster row
    int resource_index = 0;     ///< Colour variant of the boss; 0 or less draws one
    int play_limit_second = 0;  ///< Milliseconds
    int multiple = 0;           ///< Factor on attack and HP while the hero has this grade
    Vec3 reward;                ///< Item kind, id, amount
    std::string stat_attack;    ///< Decimal big number
    std::string stat_hp;        ///< Decimal big number
    int stat_hit = 0;
    int stat_avoid = 0;
    float stat_attackspeed = 0;  ///< Seconds between two attacks
};

}  // namespace Table
