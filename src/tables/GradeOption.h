#pragma once

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// A stat that a grade option can roll, with its lowest and highest per-mille value at each option level.
struct GradeOption : Row<GradeOption> {
    int stat = 0;  ///< Type_Stat
    Vec2 level1;
    Vec2 level2;
    Vec2 level3;
    Vec2 level4;
    Vec2 level5;
};

}  // namespace Table
