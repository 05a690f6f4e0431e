#pragma once

#include "tables/Row.h"

namespace Table {

/// A daily or repeating mission.
struct Mission : Row<Mission> {
    int type = 0;      ///< Type_Mission
    int check_id = 0;  ///< Type_MissionCheck
    int name_key = 0;
    int reward_diamond = 0;
    int check_count = 0;  ///< The goal
};

}  // namespace Table
