#pragma once

#include <string>
#include <vector>

#include "tables/Row.h"

namespace Table {

/// A run of normal stages that share a ground and a difficulty.
struct World : Row<World> {
    int level = 0;            ///< Type_WorldLevel
    std::vector<int> stages;  ///< Stage rows
    int name_key = 0;
    std::string ground_resource;
    std::string icon_name;
};

}  // namespace Table
