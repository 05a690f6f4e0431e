#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// A sword, shield or ring. The rows of one kind form one run from weakest to strongest.
struct Equipment : Row<Equipment> {
    int type = 0;       ///< Type_Equipment
    int grade = 0;      ///< Type_EquipmentGrade
    int sub_grade = 0;  ///< Step inside the grade, and the draw weight there
    std::string icon_name;
    std::string resource_name;
    int base_stat_value = 0;
    int base_stat2_value = 0;
    int base_upgrade_cost = 0;
};

}  // namespace Table
