#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// A pet. Its stats are per-mille shares of the hero's.
struct Pet : Row<Pet> {
    int grade = 0;  ///< Type_BattlePetGrade
    int name_key = 0;
    std::string icon;
    std::string resource_name;
    float scale = 0;
    float body_range = 0;
    int attack = 0;
    int hp = 0;
    int attack_speed = 0;
    int move_speed = 0;
    int lv_attack = 0;  ///< This and the next three are added for each pet level
    int lv_hp = 0;
    int lv_attack_speed = 0;
    int lv_move_speed = 0;
    float attack_delay = 0;  ///< Seconds an attack lasts
};

}  // namespace Table
