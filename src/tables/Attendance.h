#pragma once

#include "tables/Row.h"

namespace Table {

/// One day of the attendance cycle.
struct Attendance : Row<Attendance> {
    int day = 0;     ///< From 1
    int reward = 0;  ///< Diamonds
};

}  // namespace Table
