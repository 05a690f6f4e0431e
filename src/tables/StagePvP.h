#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// The arena; only row 0 is read.
struct StagePvP : Row<StagePvP> {
    std::string ground_resource;
    int play_limit_second = 0;  ///< Milliseconds
};

}  // namespace Table
