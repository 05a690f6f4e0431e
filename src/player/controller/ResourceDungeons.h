/*
 * Lists, in the order of the dungeon enum, what each resource dungeon pays and which guide quest
 * its clears count for.
 */
#pragma once

#include <array>
#include <optional>

#include "frame/define/Enums.h"

struct ResourceDungeon {
    Type_Item reward;
    // Empty for the Meat dungeon, whose clears count for no guide quest.
    std::optional<Type_GuideQuestCheck> quest;
};

/// Indexed by Type_Dungeon; the boss dungeons come after these.
inline constexpr std::array ResourceDungeons{
    ResourceDungeon{Type_Item::Gold, Type_GuideQuestCheck::GoldDungeonClear},
    ResourceDungeon{Type_Item::UpgradeStone, Type_GuideQuestCheck::UpgradeStoneDungeonClear},
    ResourceDungeon{Type_Item::Dice, Type_GuideQuestCheck::DiceDungeonClear},
    ResourceDungeon{Type_Item::Meat, std::nullopt},
};
