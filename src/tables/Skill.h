#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// A skill of the hero or of a pet.
struct Skill : Row<Skill> {
    int type = 0;                    ///< Type_Skill
    std::string skill_prefab_name;   ///< The shape: where and when shots are placed
    std::string action_prefab_name;  ///< What each shot does
    int duration = 0;                ///< Milliseconds a shot lasts
    int condition = 0;
    int applytime = 0;     ///< Milliseconds a buff or debuff lasts
    int trigger_rate = 0;  ///< Per mille
    int value = 0;         ///< Per mille
    int buff_value = 0;    ///< Stat change of a debuff
    int attack_count = 0;
    int attack_delay = 0;  ///< Milliseconds between shots
    int space = 0;         ///< Hundredths of a unit
    int cooltime = 0;      ///< Milliseconds
    int unlock_level = 0;
    int levelup_value1 = 0;         ///< Per mille growth of value over the normal levels
    int levelup_value2 = 0;         ///< The same for the skill's second parameter
    int levelup_value1_grade2 = 0;  ///< Growth over the power levels
    int levelup_value2_grade2 = 0;
    int explain_key = 0;
    int name_key = 0;
    std::string icon_name;
};

}  // namespace Table
