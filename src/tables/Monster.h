#pragma once

#include <string>
#include <vector>

#include "tables/Row.h"

namespace Table {

/// A monster template of any mode; its stats come from the stage.
struct Monster : Row<Monster> {
    float attack_range = 0;
    float attack_boss_range = 0;
    int ani_attack_sec = 0;      ///< Milliseconds from the start of an attack to its hit
    int ani_attack_end_sec = 0;  ///< Milliseconds an attack lasts
    std::string ani_attack_name;
    std::string ani_move_name;
    std::string resource_name;
    std::vector<std::string> resource_color_name;  ///< The model asset is resource_name, "-" and one of these
    float move_speed = 0;
    std::string projectile;  ///< Empty for a melee monster
    float projectile_range = 0;
    float fx_pos_y = 0;  ///< Height of effects on the monster
    float scale = 0;
    float scale_boss = 0;
};

}  // namespace Table
