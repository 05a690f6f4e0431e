/*
 * Tracks one dungeon's chosen level and best result, and ties its type to a ticket and a table
 * row.
 */
#include "rules/Data_Dungeon.h"

#include "engine/Numbers.h"
#include "frame/text/Extension_Text.h"
#include "rules/SmallTables.h"
#include "tables/StageDungeon.h"

namespace {

/// By Type_Dungeon.
constexpr std::array Tickets{Type_Item::Ticket_Gold, Type_Item::Ticket_UpgradeStone, Type_Item::Ticket_Dice,
                             Type_Item::Ticket_Meat};

}  // namespace

// A type past the four in Tickets gets Type_Item::Max, which StageName later tests for.
Data_Dungeon::Data_Dungeon(Type_Dungeon dungeonType, int bestLevel, int level, BigInt bestValue)
    : NeedItem(EntryOr(Tickets, ToIndex(dungeonType), Type_Item::Max)),
      _dungeonType(dungeonType),
      _bestLevel(bestLevel),
      _currentLevel(level),
      _bestValue(std::move(bestValue)) {}

std::string Data_Dungeon::StageName() const { return NeedItem == Type_Item::Max ? "" : ToText(_dungeonType); }

const Table::StageDungeon* Data_Dungeon::DungeonTable() const {
    return Table::StageDungeon::FindEntity(
        [&](const auto& row) { return row.type == ToIndex(_dungeonType) && row.level == _currentLevel; });
}

bool Data_Dungeon::ClearInfo(int level, const BigInt& value) {
    // Only the value decides: against a best of 500 at level 3, another 500 at level 4 changes
    // nothing, while 501 at level 2 makes 2 the best level.
    if (value <= _bestValue) return false;
    _bestLevel = level;
    _bestValue = value;
    return true;
}
