#pragma once

#include <memory>

#include "rules/Data_Stage.h"

class Data_User;
class IPlayerRecord;

/// The trial that leads to a grade.
class Data_StageGrade : public Data_Stage {
public:
    explicit Data_StageGrade(Type_Grade grade);

    std::shared_ptr<Item> Reward;

    Type_Grade Grade() const { return _grade; }

private:
    explicit Data_StageGrade(const Table::StageGrade& row);

    Type_Grade _grade;
};

/// A resource dungeon at the level that the player has chosen.
class Data_StageDungeon : public Data_Stage {
public:
    Data_StageDungeon(std::shared_ptr<Data_Dungeon> dungeonData, const IPlayerRecord& userData);

    const std::shared_ptr<Data_Dungeon>& DungeonData() const { return _dungeonData; }
    Type_Dungeon DungeonType() const;
    /// The resource that its monsters drop.
    Type_Item Yield() const;

private:
    std::shared_ptr<Data_Dungeon> _dungeonData;
};

class Data_StageDragonNest : public Data_Stage {
public:
    /// Leaves out the loot of features that the player has not unlocked.
    explicit Data_StageDragonNest(const IPlayerRecord& userData);
};

class Data_StageDarkArmory : public Data_Stage {
public:
    Data_StageDarkArmory();
};

class Data_StageWorldBoss : public Data_Stage {
public:
    /// A hit pays one share of the loot for so many digits of its damage.
    static constexpr int DigitsPerShare = 6;

    Data_StageWorldBoss();
};

/// The seasonal run, whose monsters grow stronger with the kills.
class Data_StageEvent : public Data_Stage {
public:
    /// What each level of strength adds to a monster's drop.
    static constexpr int LootPerLevel = 20;

    Data_StageEvent();

    /// The monster to place next.
    int EventMonsterID() const { return _eventMonsterID; }
    /// 0 returns to the base strength.
    void SetKillCount(int count);

private:
    void SetStrength(int level, const BigInt& attackMultiple, const BigInt& hpMultiple, int randomValueRate);

    const Table::StageEvent& _eventTable;
    int _eventMonsterID = 0;
    int _checkLevel = 0;
};

class Data_StagePvP : public Data_Stage {
public:
    Data_StagePvP(std::shared_ptr<Data_User> myUser, std::shared_ptr<Data_User> otherUser);

    const std::shared_ptr<Data_User>& MyUserData() const { return _myUserInfo; }
    const std::shared_ptr<Data_User>& OtherUserData() const { return _otherUserInfo; }

private:
    std::shared_ptr<Data_User> _myUserInfo;
    std::shared_ptr<Data_User> _otherUserInfo;
};
