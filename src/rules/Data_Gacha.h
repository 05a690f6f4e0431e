#pragma once

#include <string_view>
#include <vector>

#include "frame/define/Enums.h"
#include "rules/Records.h"
#include "tables/Forward.h"

/// One kind of gacha: its draws, and the level that equipment draws raise.
class Data_Gacha {
public:
    Data_Gacha(Type_Gacha gachaType, int exp, int lastRewardLevel);

    /// For the log.
    static std::string_view NameOf(Type_Gacha type);

    Type_Gacha Type() const { return _type; }
    /// One point an equipment draw, up to the last level's threshold.
    int AccExp() const { return _accExp; }
    // Progress inside the level; both are 0 at the last one.
    int CurExp() const { return _curExp; }
    int NextExp() const { return _nextExp; }
    float ExpRate() const;
    int Level() const { return GetLevel(); }
    /// 1 for a kind without levels.
    int GetLevel() const { return _level; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    int LastRewardLevel() const { return _lastRewardLevel; }
    bool HasReward() const { return _lastRewardLevel != _level; }

    void UpdateExp();
    /// Takes every waiting level reward.
    RecordList<Item> GetLevelReward();
    /// Row ids in the kind's own table. Equipment draws may give fewer than `count`.
    std::vector<int> Gacha(int count);
    std::vector<int> Gacha(int count, Type_Equipment type);
    static std::vector<int> Gacha_Pet(int count);
    /// Draws one of the rows, with their sub-grades as weights.
    static int GetEquipmentsIDFromGrade(const std::vector<const Table::Equipment*>& rows);

private:
    Type_Gacha _type;
    int _accExp;
    int _lastRewardLevel;
    int _level = 1;
    int _curExp = 0;
    int _nextExp = 0;
    bool _isMaxLevel = false;
};
