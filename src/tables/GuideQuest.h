#pragma once

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// A guide quest: first the main chain in order, then the sub quests that are drawn after it.
struct GuideQuest : Row<GuideQuest> {
    int type = 0;         ///< Type_GuideQuest
    int check_id = 0;     ///< Type_GuideQuestCheck
    int check_count = 0;  ///< The goal; a stage row for a stage goal
    Vec3 reward;          ///< Item kind, id, amount
};

}  // namespace Table
