#pragma once

#include <string>

#include "engine/BigInt.h"
#include "frame/define/Enums.h"
#include "tables/Forward.h"

/// The player's progress in one dungeon.
class Data_Dungeon {
public:
    Data_Dungeon(Type_Dungeon dungeonType, int bestLevel, int level, BigInt bestValue);

    /// The entry ticket; Type_Item::Max for the boss dungeons.
    const Type_Item NeedItem;

    Type_Dungeon DungeonType() const { return _dungeonType; }
    /// Empty for the boss dungeons.
    std::string StageName() const;
    /// The level at which BestValue() was won.
    int BestLevel() const { return _bestLevel; }
    const BigInt& BestValue() const { return _bestValue; }
    /// The level chosen for the next run.
    int CurrentLevel() const { return _currentLevel; }
    /// The row of the chosen level, or null.
    const Table::StageDungeon* DungeonTable() const;

    void SetLevel(int level) { _currentLevel = level; }
    /// Keeps the result, and answers true, when it beats the best.
    bool ClearInfo(int level, const BigInt& value);

private:
    Type_Dungeon _dungeonType;
    int _bestLevel;
    int _currentLevel;
    BigInt _bestValue;
};
