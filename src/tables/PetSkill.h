#pragma once

#include <string>

#include "tables/Row.h"

namespace Table {

/// The skill of the pet at the same position.
struct PetSkill : Row<PetSkill> {
    std::string icon;
    int type = 0;        ///< 1 for an attack skill, otherwise a passive
    float cooltime = 0;  ///< Seconds
    float levelup_cooltime = 0;
    int value = 0;          ///< Per mille
    int levelup_value = 0;  ///< Added for each star
    int skill_id = 0;       ///< Skill row that an attack skill plays
    int description = 0;
};

}  // namespace Table
