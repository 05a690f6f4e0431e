#pragma once

#include "tables/Row.h"

namespace Table {

/// One collection level of an equipment kind.
struct EquipmentLevel : Row<EquipmentLevel> {
    int type = 0;  ///< Type_Equipment
    int level = 0;
    int next_count = 0;  ///< Sum of the kind's item levels that reaches this level
    int add_value = 0;   ///< Per mille
};

}  // namespace Table
