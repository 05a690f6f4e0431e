/*
 * Computes dice power costs, unlock levels and stat values, and the price of rolling grade options
 * again. The value of a group's first roll is the unit from which both the current value and the
 * full bar are built.
 */
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "rules/GameFormula.h"
#include "rules/SmallTables.h"
#include "rules/formula/Curves.h"

namespace {

/// What the first roll of a group gives.
int FirstRollValue(int group, Type_DicePowerStat stat) {
    // Indexed by stat. The unit is doubled for group 0, quadrupled for group 1 and so on: 10,000
    // gives 20,000, then 40,000.
    constexpr std::array Units{10'000, 10'000, 10'000, 4, 2};
    return EntryOr(Units, ToIndex(stat), 0) * (2 * group + 2);
}

}  // namespace

namespace GameFormula {

int GetDicePowerLockLevel(int group) { return 50 * group + 50; }

BigInt GetDicePowerCost(int group, int count) {
    // Group 0 costs (0 + 2) * 20 * 3 = 120 at count 0, and (2500 + 2) * 60 = 150,120 at count 49.
    return (BigInt(TruncToInt(SquaredCostStep(count))) + 2) * 20 *
           TruncToInt(SinglePow(3, static_cast<float>(group + 1)));
}

Type_DicePowerStat GetDicePowerStat() {
    return static_cast<Type_DicePowerStat>(Random::Range(0, ToIndex(Type_DicePowerStat::Max)));
}

int GetDicePowerStatValue(int group, int level, Type_DicePowerStat stat) {
    // Level 0 is worth one first roll, so level 309 fills the bar of 310.
    return ((BigInt(level) + 1) * FirstRollValue(group, stat)).ToInt();
}

int GetDicePowerStatMaxValue(int group, Type_DicePowerStat stat) {
    constexpr int FirstRollsInFullBar = 310;
    return FirstRollsInFullBar * FirstRollValue(group, stat);
}

int GetGradeOptionCost(int changeCount, int unlockCount) {
    // A row for each grade, a column for each number of options rolled together.
    static constexpr std::array<std::array<int, 7>, 7> Dice{{
        {100},
        {500, 100},
        {1000, 500, 100},
        {2000, 1000, 500, 100},
        {4000, 2000, 1000, 500, 100},
        {8000, 4000, 2000, 1000, 500, 100},
        {20'000, 10'000, 8000, 3000, 1000, 500, 100},
    }};
    // Unused columns hold 0, so changing more options than are unlocked costs 0. With 3 unlocked,
    // changing 1 costs 1000 and changing 3 costs 100.
    return EntryOr(EntryOr(Dice, unlockCount - 1, {}), changeCount - 1, 0);
}

}  // namespace GameFormula
