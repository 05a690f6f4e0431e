/*
 * Stores the dice groups as a fixed number of slots, each with a roll count and a full set of
 * stats. A roll adds to one stat and uses up part of the group's limited count, until
 * ResetDicePowerStat empties the group.
 */
#include "rules/Data_DicePower.h"

#include "engine/Numbers.h"
#include "frame/define/GameDefine.h"
#include "rules/GameFormula.h"

namespace {

constexpr int StatCount = ToIndex(Type_DicePowerStat::Max);

Data_DicePower::DicePower EmptyGroup() { return {0, std::vector<int>(StatCount)}; }

}  // namespace

Data_DicePower::Data_DicePower() : _dicePowers(GameDefine::MaxDicePowerSlot, EmptyGroup()) {}

void Data_DicePower::Set(int index, int count, const std::vector<int>& stats) {
    if (index < 0 || index >= GameDefine::MaxDicePowerSlot) return;
    _dicePowers[index] = {count, stats};
    // A shorter list is filled up with zeros and a longer one cut, so lookups by stat stay in
    // range.
    _dicePowers[index].Stats.resize(StatCount);
}

bool Data_DicePower::IsMaxLevel(int group) const { return GetCount(group) >= GameDefine::MaxDicePowerCount; }

int Data_DicePower::GetStat(int group, Type_DicePowerStat dicePowerStat) const {
    return _dicePowers.at(group).Stats.at(ToIndex(dicePowerStat));
}

float Data_DicePower::GetStatRate(int group, Type_DicePowerStat dicePowerStat) const {
    return static_cast<float>(GetStat(group, dicePowerStat)) /
           static_cast<float>(GameFormula::GetDicePowerStatMaxValue(group, dicePowerStat));
}

bool Data_DicePower::UpdateDicePowerStat(int group, Type_DicePowerStat dicePowerStat, int value) {
    // GetCount inside checks the group and throws for a bad one, so the plain indexing below is in
    // range.
    if (IsMaxLevel(group)) return false;
    _dicePowers[group].Stats.at(ToIndex(dicePowerStat)) += value;
    ++_dicePowers[group].Count;
    return true;
}

void Data_DicePower::ResetDicePowerStat(int group) { _dicePowers.at(group) = EmptyGroup(); }
