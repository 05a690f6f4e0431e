/*
 * Keeps a 64-bit number per stat in a fixed array that starts at zero. The calls for a single stat
 * check the index, so Type_Stat::Max throws std::out_of_range.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/Numbers.h"
#include "frame/define/Enums.h"

/// One value for each stat.
class Data_Stat {
public:
    static constexpr int Count = ToIndex(Type_Stat::Max);

    Data_Stat() = default;
    Data_Stat(Type_Stat type, int64_t value) { SetStat(type, value); }

    int64_t GetStat(Type_Stat type) const { return _stats.at(ToIndex(type)); }
    void SetStat(Type_Stat type, int64_t value) { _stats.at(ToIndex(type)) = value; }
    void AddStat(Type_Stat type, int64_t value) { _stats.at(ToIndex(type)) += value; }
    void AddStat(const Data_Stat& stat) {
        // The loop stays below Count, so unchecked access is enough here.
        for (int index = 0; index < Count; ++index) _stats[index] += stat._stats[index];
    }
    void Reset() { _stats.fill(0); }

private:
    std::array<int64_t, Count> _stats{};
};
