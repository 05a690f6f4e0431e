/*
 * Formats stat values for display, choosing between a plain number and a percentage by lists of
 * stats. The level-based calls first get the value from GameFormula and then format it, two of
 * them through a shared helper. A stat missing from the lists reads as empty text when formatted
 * by value, but as "0" in that helper.
 */
#include "rules/GameUtil_StatText.h"

#include <algorithm>
#include <initializer_list>

#include "frame/format/Extension_Methods.h"
#include "rules/GameFormula.h"
#include "rules/SmallTables.h"

namespace {

using enum Type_Stat;

// The percentage list is tested first and differs by caller: AddGold is a percentage for level
// stats but "0" for trained ones.
std::string LevelValueText(Type_Stat stat, int value, std::initializer_list<Type_Stat> percentStats) {
    if (IsOneOf(stat, percentStats)) return ToRateCPrecentString(value);
    return IsOneOf(stat, {Attack, HP, HPRecovery, Hit, Avoid}) ? ToStringNumber(value) : "0";
}

}  // namespace

namespace GameUtil {

std::string ToStatValueString(Type_Stat stat, int64_t value) {
    if (IsOneOf(stat, {Attack, HP, HPRecovery, Hit, Avoid, MoveSpeed, AttackSpeed})) return ToStringNumber(value);
    const bool percent =
        IsOneOf(stat, {AddAttack, AddHP, AddHPRecovery, CriticalRate, AddCriticalRate, CriticalValue, AddCriticalValue,
                       AddHit, AddAvoid, AddGold, AddExp, AddMoveSpeed, AddAttackSpeed, SuperCriticalRate,
                       SuperCriticalValue, AddUpgradeStone, HyperCriticalRate, HyperCriticalValue, AddSuperHP});
    return percent ? ToRateCPrecentString(value) : "";
}

std::string ToStatLevelValueString(Type_Stat stat, int level) {
    // GetStatValueByLevel does not cap the level, so it is capped here: CriticalRate at level 1200
    // shows the value of level 1000.
    const int value = GameFormula::GetStatValueByLevel(stat, std::min(level, GameFormula::GetStatMaxLevel(stat)));
    return LevelValueText(stat, value,
                          {CriticalRate, CriticalValue, SuperCriticalRate, SuperCriticalValue, HyperCriticalRate,
                           HyperCriticalValue, AddSuperHP});
}

std::string ToLevelStatLevelValueString(Type_Stat stat, int level) {
    return LevelValueText(stat, GameFormula::GetLevelStatValueByLevel(stat, level),
                          {CriticalRate, CriticalValue, AddGold});
}

std::string ToAwakeningStatLevelValueString(Type_Stat stat, int level) {
    return ToRateCPrecentString(GameFormula::GetAwakeningStatValueByLevel(stat, level));
}

}  // namespace GameUtil
