#pragma once

#include <vector>

#include "frame/define/Enums.h"

/// The stat groups that the player fills by rolling dice. Groups count from 0.
class Data_DicePower {
public:
    struct DicePower {
        /// Rolls made.
        int Count = 0;
        /// Always one value for each Type_DicePowerStat.
        std::vector<int> Stats;
    };

    Data_DicePower();

    const std::vector<DicePower>& DicePowers() const { return _dicePowers; }
    /// Ignores a group that does not exist.
    void Set(int index, int count, const std::vector<int>& stats);
    bool IsMaxLevel(int group) const;
    int GetCount(int group) const { return _dicePowers.at(group).Count; }
    int GetStat(int group, Type_DicePowerStat dicePowerStat) const;
    /// The fill of the stat's bar; it may pass 1.
    float GetStatRate(int group, Type_DicePowerStat dicePowerStat) const;
    /// Records a roll; false when the group has none left.
    bool UpdateDicePowerStat(int group, Type_DicePowerStat dicePowerStat, int value);
    void ResetDicePowerStat(int group);

private:
    std::vector<DicePower> _dicePowers;
};
