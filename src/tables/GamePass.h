#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// A game pass. Its position is its Type_GamePass.
struct GamePass : Row<GamePass> {
    int pass_name = 0;
    int pass_description = 0;
    int goal_name = 0;
    std::vector<int> check_number;    ///< The goal of each step, ascending
    std::vector<Vec3> normal_reward;  ///< Item kind, id and amount of each step
    std::vector<Vec3> pass_reward;    ///< The same for owners of the pass
    int shop_id = 0;                  ///< Shop row that sells the pass
};

}  // namespace Table
