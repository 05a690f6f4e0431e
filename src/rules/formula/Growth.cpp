/*
 * Holds the hero's growth curves: three tables give a stat's level cap and value per level, for
 * trained stats, stat points and awakening. Trained and awakening stats also have a cost curve,
 * which is summed level by level up to the cap of the matching table. Account levels are found by
 * comparing experience with the rows of the level table.
 */
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/Numbers.h"
#include "rules/GameFormula.h"
#include "tables/AccountLevel.h"

namespace {

using enum Type_Stat;

/// Digits only, with no leading zero: "0", "12", not "012", "-3" or "".
bool IsCanonicalDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos && (text.size() == 1 || text[0] != '0');
}

// The zero defaults stand for a stat that does not grow: its value and its level cap are both 0.
struct Growth {
    int maxLevel = 0;
    int valuePerLevel = 0;
};

Growth TrainedGrowth(Type_Stat stat) {
    switch (stat) {
        case Attack:
        case HP:
        case HPRecovery: return {300'000, 1};
        case CriticalRate:
        case SuperCriticalRate:
        case HyperCriticalRate: return {1000, 1};
        case CriticalValue: return {30'000, 10};
        case SuperCriticalValue: return {10'000, 10};
        case HyperCriticalValue: return {3000, 1};
        default: return {};
    }
}

Growth StatPointGrowth(Type_Stat stat) {
    switch (stat) {
        case Attack:
        case HPRecovery:
        case AddGold: return {1000, 5};
        case HP: return {1000, 30};
        case CriticalValue: return {200, 30};
        case Hit: return {200, 3};
        case Avoid: return {200, 1};
        default: return {};
    }
}

Growth AwakeningGrowth(Type_Stat stat) {
    switch (stat) {
        case AddAttack: return {350, 1'000'000};
        case AddHP:
        case AddHPRecovery: return {400, 1'000'000};
        case CriticalValue: return {300, 100};
        case AddGold:
        case AddExp:
        case AddUpgradeStone: return {600, 10};
        case AddMoveSpeed:
        case AddAttackSpeed: return {50, 10};
        default: return {};
    }
}

/// Levels come from saves, other players' too, so the product is kept in range.
int ValueAt(Growth growth, int level) { return (BigInt(level) * growth.valuePerLevel).ToInt(); }
// Caps from above only; a negative level passes through.
int CappedValueAt(Growth growth, int level) { return ValueAt(growth, std::min(level, growth.maxLevel)); }

int64_t Quadratic(int level, float factor) {
    // The 64-bit factor matters near the higher caps: CriticalValue at level 30,000 costs 30,001 *
    // 27,000 * 10, which does not fit in 32 bits. At level 10 with factor 0.5 the result is 11 * 5
    // = 55.
    return (level + int64_t{1}) * RoundToInt(factor * static_cast<float>(level));
}

/// The first factor holds up to `firstLimit`, and each later one for `width` more levels.
float SteppedFactor(int level, int firstLimit, int width, std::initializer_list<float> factors) {
    // Subtracting 1 keeps a limit inside its own step. With limits 10,000 and 5000, level 10,000
    // is step 0, levels 10,001 to 15,000 are step 1, and 15,001 begins step 2.
    const int step = level > firstLimit ? (level - firstLimit - 1) / width + 1 : 0;
    // The last factor holds for the levels beyond the list.
    return factors.begin()[std::min(step, static_cast<int>(factors.size()) - 1)];
}

int64_t TrainingCost(Type_Stat stat, int level) {
    switch (stat) {
        case Attack:
        case HP:
        case HPRecovery:
            // Halving is exact because one of two neighbouring numbers is even. The max keeps the
            // factor from rounding to 0 at low levels. Level 1 still costs 0, level 2 costs 1, and
            // level 10,000 costs 49,995,000 * 3.
            return int64_t{level} * (level - 1) / 2 * std::max(1, RoundToInt(0.0003f * static_cast<float>(level)));
        case CriticalRate: return Quadratic(level, 0.5f);
        case SuperCriticalRate: return Quadratic(level, 0.7f);
        case HyperCriticalRate: return Quadratic(level, 2) * 100;
        case CriticalValue:
            return Quadratic(level, SteppedFactor(level, 10'000, 5000, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f})) * 10;
        case SuperCriticalValue:
            return Quadratic(level, SteppedFactor(level, 4000, 1000, {0.7f, 0.85f, 1, 1.15f, 1.3f, 1.45f, 1.6f})) * 10;
        case HyperCriticalValue: return Quadratic(level, SteppedFactor(level, 1000, 500, {4, 5, 6, 7, 8})) * 1000;
        default: return 0;
    }
}

int64_t AwakeningCost(Type_Stat stat, int level) {
    constexpr int Fee = 1000;
    switch (stat) {
        case AddAttack:
        case AddHP:
        // The multiplier applies to the curve but not to the fee. Level 200 costs 201 * 40 * 2 +
        // 1000 = 17,080, and level 201 costs 202 * 40 * 3 + 1000 = 25,240.
        case AddHPRecovery: return Quadratic(level, 0.2f) * (level > 200 ? 3 : 2) + Fee;
        case AddGold:
        case AddExp:
        case AddUpgradeStone: return Quadratic(level, 0.2f) * (level > 300 ? 3 : 2) + Fee;
        case CriticalValue: return Quadratic(level, 1) * (level > 100 ? 6 : 5) + Fee;
        case AddMoveSpeed:
        case AddAttackSpeed: return Quadratic(level, 3) * 10 + Fee;
        default: return 0;
    }
}

// maxLevel and cost must belong to the same kind of growth, since cost has no cap of its own.
BigInt CostOfLevels(Type_Stat stat, const BigInt& first, int count, int maxLevel, int64_t (*cost)(Type_Stat, int)) {
    // The sum is formed as a BigInt before it is narrowed. Asking for 10 levels from 998 with a
    // cap of 1000 adds up levels 998, 999 and 1000.
    const int last = std::min((first + count - 1).ToInt(), maxLevel);
    BigInt total;
    // Levels below 0 are skipped, and a start above the cap gives a total of 0.
    for (int level = std::max(first.ToInt(), 0); level <= last; ++level) total += cost(stat, level);
    return total;
}

}  // namespace

namespace GameFormula {

// Unlike the level stat and awakening versions, this one does not cap the level.
int GetStatValueByLevel(Type_Stat stat, int level) { return ValueAt(TrainedGrowth(stat), level); }
int GetStatMaxLevel(Type_Stat stat) { return TrainedGrowth(stat).maxLevel; }

BigInt GetStatUpgradeCostByLevel(Type_Stat stat, const BigInt& level, int multiple) {
    return CostOfLevels(stat, level, multiple, GetStatMaxLevel(stat), TrainingCost);
}

int GetLevelStatValueByLevel(Type_Stat stat, int level) { return CappedValueAt(StatPointGrowth(stat), level); }
int GetLevelStatMaxLevel(Type_Stat stat) { return StatPointGrowth(stat).maxLevel; }

int GetAwakeningStatValueByLevel(Type_Stat stat, int level) { return CappedValueAt(AwakeningGrowth(stat), level); }
int GetAwakeningStatMaxLevel(Type_Stat stat) { return AwakeningGrowth(stat).maxLevel; }

BigInt GetAwakeningStatUpgradeCostByLevel(Type_Stat stat, const BigInt& level, int multiple) {
    return CostOfLevels(stat, level, multiple, GetAwakeningStatMaxLevel(stat), AwakeningCost);
}

// Levels count from 1 and rows from 0, so level 1 reads row 0.
BigInt GetExpFromLevel(int level) { return BigInt::Parse(Table::AccountLevel::GetEntity(level - 1).exp); }

int GetLevelFromExp(const BigInt& exp) {
    // Must come before the text comparison, which has no notion of a sign.
    if (exp < 0) return 0;
    // Canonical decimals order by length and then by text, so the usual row needs no parsing. Any other row is
    // compared by its value, and text that is no decimal integer throws std::invalid_argument.
    const std::string total = exp.ToString();
    const auto* next = Table::AccountLevel::FindEntity([&](const Table::AccountLevel& row) {
        if (!IsCanonicalDecimal(row.exp)) return BigInt::Parse(row.exp) > exp;
        // Length goes first because "99" sorts after "100" as plain text.
        return row.exp.size() != total.size() ? row.exp.size() > total.size() : row.exp > total;
    });
    // The first row above `exp` belongs to the next level, so its zero-based index is the level
    // reached: with rows 0, 10 and 30, an `exp` of 10 or 15 stops at index 2, level 2. With no row
    // above, the last level is reached.
    return next ? next->Index : Table::AccountLevel::CountEntities();
}

}  // namespace GameFormula
