/*
 * Pins the formulas for levels, values, prices, chances and stat texts, which are called directly
 * with plain numbers. Long curves are added up with Sum and compared as one total, while short
 * ones are listed with Series. Single values stand where a curve changes its rule, at a cap, a
 * rounding point or an index out of range. Experience levels read a table that the test replaces,
 * and the miss chance takes its random draws from the test.
 */
#include <stdexcept>

#include "rules/GameFormula.h"
#include "rules/GameUtil_StatText.h"
#include "rules/RulesTest.h"
#include "tables/AccountLevel.h"

// The totals over whole curves come from a separate calculation in single precision: one wrong level changes them.

namespace {

using namespace GameFormula;
using enum Type_Stat;
using Formula = RulesTest;

template <class Term>
BigInt Sum(int first, int last, Term term) {
    // Both ends count, so 0 to 299 adds 300 terms. Totals such as 140,318,469,563 do not fit an
    // int.
    BigInt total;
    for (int step = first; step <= last; ++step) total += term(step);
    return total;
}

template <class Term>
std::vector<int> Series(int first, int last, Term term) {
    std::vector<int> values;
    for (int step = first; step <= last; ++step) values.push_back(term(step));
    return values;
}

struct Curve {
    Type_Stat stat;
    int cap;
    int valueAtCap;
    int64_t totalCost = 0;
};

TEST_F(Formula, TrainingCurvesEndAtTheirCaps) {
    const Curve curves[] = {
        {Attack, 300'000, 300'000, 303'757'054'207'057'435},
        {HP, 300'000, 300'000, 303'757'054'207'057'435},
        {HPRecovery, 300'000, 300'000, 303'757'054'207'057'435},
        {CriticalRate, 1000, 1000, 167'167'250},
        {SuperCriticalRate, 1000, 1000, 234'033'550},
        {HyperCriticalRate, 1000, 1000, 66'866'800'000},
        {CriticalValue, 30'000, 300'000, 71'673'416'785'000},
        {SuperCriticalValue, 10'000, 100'000, 4'340'026'898'250},
        {HyperCriticalValue, 3000, 3000, 62'725'178'000'000},
        {Hit, 0, 0, 0},
    };
    // Hit cannot be trained: its row shows that a stat without a curve gives zeros for cap, value
    // and cost.
    for (const auto& [stat, cap, value, cost] : curves) {
        SCOPED_TRACE(ToIndex(stat));
        EXPECT_EQ(GetStatMaxLevel(stat), cap);
        EXPECT_EQ(GetStatValueByLevel(stat, cap), value);
        // Asks for far more levels than exist: the cost has to end at the cap, and start plus
        // count must not overflow.
        EXPECT_EQ(GetStatUpgradeCostByLevel(stat, 1, std::numeric_limits<int>::max()), cost);
        EXPECT_EQ(GetStatUpgradeCostByLevel(stat, cap + 1, 10), 0);
    }
}

TEST_F(Formula, TrainingCostsRoundHalvesToEven) {
    EXPECT_EQ(GetStatUpgradeCostByLevel(CriticalRate, 1, 1), 0);
    // Halves go to the even neighbour: 7.5 becomes 8, but 12.5 becomes 12.
    EXPECT_EQ(GetStatUpgradeCostByLevel(CriticalRate, 3, 1), 8);
    EXPECT_EQ(GetStatUpgradeCostByLevel(CriticalRate, 5, 1), 12);
    // The start level is itself paid for: three levels from 3 are 3, 4 and 5.
    EXPECT_EQ(GetStatUpgradeCostByLevel(CriticalRate, 3, 3), 8 + 10 + 12);
    EXPECT_EQ(GetStatUpgradeCostByLevel(CriticalRate, 3, 0), 0);
    EXPECT_EQ(GetStatUpgradeCostByLevel(Attack, 5000, 1), 5000 * 4999);
}

TEST_F(Formula, AwakeningCurvesEndAtTheirCaps) {
    const Curve curves[] = {
        {AddAttack, 350, 350'000'000, 8'457'450},
        {AddHP, 400, 400'000'000, 12'755'000},
        {AddHPRecovery, 400, 400'000'000, 12'755'000},
        {AddGold, 600, 6000, 42'198'500},
        {AddExp, 600, 6000, 42'198'500},
        {AddUpgradeStone, 600, 6000, 42'198'500},
        {CriticalValue, 300, 30'000, 54'497'800},
        {AddMoveSpeed, 50, 500, 1'376'000},
        {AddAttackSpeed, 50, 500, 1'376'000},
        {Attack, 0, 0, 0},
    };
    for (const auto& [stat, cap, value, cost] : curves) {
        SCOPED_TRACE(ToIndex(stat));
        EXPECT_EQ(GetAwakeningStatMaxLevel(stat), cap);
        // Seven levels beyond the cap the value is still that of the cap. These caps are separate
        // from those of training: CriticalValue ends at 300 here and at 30,000 there.
        EXPECT_EQ(GetAwakeningStatValueByLevel(stat, cap + 7), value);
        EXPECT_EQ(GetAwakeningStatUpgradeCostByLevel(stat, 1, 9999), cost);
    }
}

TEST_F(Formula, StatPointsBeyondTheCapGiveNothing) {
    // Stat points have a pace of their own: Attack gains 5 a point, HP 30 and Hit 3, while
    // CriticalRate takes none.
    const Curve curves[] = {{Attack, 1000, 5000},  {HP, 1000, 30'000},         {HPRecovery, 1000, 5000},
                            {AddGold, 1000, 5000}, {CriticalValue, 200, 6000}, {Hit, 200, 600},
                            {Avoid, 200, 200},     {CriticalRate, 0, 0}};
    for (const Curve& curve : curves) {
        EXPECT_EQ(GetLevelStatMaxLevel(curve.stat), curve.cap);
        EXPECT_EQ(GetLevelStatValueByLevel(curve.stat, 5000), curve.valueAtCap);
    }
}

TEST_F(Formula, ExperienceReachesEveryLevelIncludingTheLast) {
    // The last threshold, 10 to the power of 23, exceeds 64 bits, so the rows cannot be compared
    // as plain integers.
    TableFixture<Table::AccountLevel> levels(
        {{.exp = "0"}, {.exp = "100"}, {.exp = "350"}, {.exp = "100000000000000000000000"}});
    const std::pair<const char*, int> cases[] = {{"0", 1},
                                                 {"99", 1},
                                                 {"100", 2},
                                                 {"349", 2},
                                                 {"1000", 3},
                                                 {"99999999999999999999999", 3},
                                                 {"100000000000000000000000", 4},
                                                 {"9000000000000000000000000", 4}};
    // Reaching a threshold is enough: 99 is level 1 and 100 is level 2. Past the last row the
    // level stays at 4.
    for (const auto& [exp, level] : cases) EXPECT_EQ(GetLevelFromExp(BigInt::Parse(exp)), level) << exp;
    EXPECT_EQ(GetExpFromLevel(3), 350);
}

TEST_F(Formula, AnExperienceRowInAnotherFormIsReadByItsValueAndJunkIsRefused) {
    // As text 0100 is longer than 350; compared by length, it would seem the higher of the two.
    TableFixture<Table::AccountLevel> levels({{.exp = "0"}, {.exp = "0100"}, {.exp = "350"}, {.exp = "1e3"}});
    EXPECT_EQ(GetLevelFromExp(99), 1);
    EXPECT_EQ(GetLevelFromExp(150), 2);
    EXPECT_EQ(GetLevelFromExp(349), 2);
    // The bad row is noticed when a lookup gets that far: 400 is past 350, so 1e3 has to be read,
    // whereas 349 is settled before it.
    EXPECT_THROW(GetLevelFromExp(400), std::invalid_argument);
}

TEST_F(Formula, EquipmentValues) {
    using enum Type_Equipment;
    EXPECT_EQ(GetEquipmentValueByLevel(100, 300, 0, true, Sword), 16'506);
    EXPECT_EQ(GetEquipmentValueByLevel(10, 300, 49, true, Sword), 1682);
    EXPECT_EQ(Sum(0, 299, [](int level) { return GetEquipmentValueByLevel(123'457, level, 0, false, Ring); }),
              3'324'077'565);
    EXPECT_EQ(Sum(0, 750, [](int added) { return GetEquipmentValueByLevel(123'457, 300, added, true, Sword); }),
              18'237'122'173);
    EXPECT_EQ(Sum(0, 750, [](int added) { return GetEquipmentValueByLevel(123'457, 300, added, true, Shield); }),
              50'439'770'960);

    // Up to power 10 the sword gains 0.5 a step on a base of 1000, so power 1 is cut to 0; at 11
    // the pace is 4 a step, 11 x 4 = 44. The shield goes from 300 to 3000 a step in the same way,
    // and the ring gains nothing.
    const std::tuple<Type_Equipment, int, int, int> powers[] = {
        {Sword, 1000, 1, 0},    {Sword, 1000, 10, 5},     {Sword, 1000, 11, 44}, {Shield, 10, 0, 0},
        {Shield, 10, 10, 3000}, {Shield, 10, 11, 33'000}, {Ring, 1000, 15, 0}};
    for (const auto& [type, base, power, value] : powers)
        EXPECT_EQ(GetEquipmentPowerValueByLevel(base, power, type), value);
}

TEST_F(Formula, EquipmentCosts) {
    using enum Type_EquipmentGrade;
    // Level 0 costs as much as level 1, and the price about doubles in the one step past 200, from
    // 246,800 to 496,300.
    const std::pair<int, int> costs[] = {{0, 100}, {1, 100}, {2, 200}, {10, 2700}, {200, 246'800}, {201, 496'300}};
    for (const auto& [level, cost] : costs)
        EXPECT_EQ(GetEquipmentUpgradeCostByLevel(Normal, 100, level, 0, false), cost) << level;
    EXPECT_EQ(GetEquipmentUpgradeCostByLevel(Normal, 100, 300, 0, true), 9'308'800);
    EXPECT_EQ(Sum(1, 299, [](int level) { return GetEquipmentUpgradeCostByLevel(Rare, 7, level, 0, false); }),
              6'314'994);
    EXPECT_EQ(Sum(0, 750, [](int added) { return GetEquipmentUpgradeCostByLevel(Legend, 7, 300, added, true); }),
              71'531'168'498);
    EXPECT_EQ(Sum(0, 750, [](int added) { return GetEquipmentUpgradeCostByLevel(Ancient, 7, 300, added, true); }),
              140'318'469'563);

    EXPECT_EQ(GetEquipmentPowerCostByLevel(Ancient, 100, 1), 28'600);
    EXPECT_EQ(Sum(1, 15, [](int power) { return GetEquipmentPowerCostByLevel(Normal, 7, power); }), 89'838'630);
    // The rates are fractions; times 100 and rounded, they compare as whole percentages. The 5 at
    // power 0 stands apart from the row that falls from 100 at power 1.
    EXPECT_EQ(Series(0, 10, [](int power) { return RoundToInt(GetEquipmentPowerUpRate(power) * 100); }),
              (std::vector{5, 100, 70, 50, 40, 30, 20, 10, 8, 6, 5}));
}

TEST_F(Formula, SkillCurves) {
    // Level 50 belongs to the normal curve and 51 to the power curve; a level counted twice or
    // left out would change the total.
    EXPECT_EQ(Sum(0, 50, [](int level) { return GetSkillValueByLevel(1250, 1325, level); }) +
                  Sum(51, 70, [](int level) { return GetPowerSkillValueByLevel(1250, 1325, 730, level); }),
              172'950);
    EXPECT_EQ(GetPowerSkillValueByLevel(1000, 500, 200, 70), 1710);
    EXPECT_EQ(Series(49, 51, GetSkillUpgradeCostSkillBookByLevel), (std::vector{5, 10, 20}));
    EXPECT_EQ(Series(0, 9, GetSkillSlotUnlockLevel), (std::vector{0, 1, 10, 30, 50, 70, 10, 30, 50, 0}));
}

TEST_F(Formula, PetCosts) {
    // The grades cost 1, 2, 4 and 6 times the first, whereas the star and soul figures below grow
    // evenly, 1 to 4 times.
    const int meatToTopLevel[] = {135'734'650, 271'469'300, 542'938'600, 814'407'900};
    for (int index = 0; index < 4; ++index) {
        const auto grade = static_cast<Type_BattlePetGrade>(index);
        EXPECT_EQ(Sum(1, 199, [&](int level) { return GetPetLevelUpCost(level, grade); }), meatToTopLevel[index]);
        EXPECT_EQ(GetPetStarUpCost(grade, 2), 15 * (index + 1));
        EXPECT_EQ(GetPetSoulChange(grade, 7), 7 * (index + 1));
    }
    EXPECT_EQ(Series(0, 5, GetPetMaxLevelByStar), (std::vector{20, 50, 100, 150, 200, 0}));
    EXPECT_EQ(Series(0, 5, GetPetCountFromStar), (std::vector{5, 10, 15, 20, 30, 0}));
}

TEST_F(Formula, DicePrices) {
    EXPECT_EQ(GetDicePowerCost(0, 0), 120);
    EXPECT_EQ(GetDicePowerCost(0, 1), 180);
    EXPECT_EQ(GetDicePowerCost(0, 39), 95'100);
    EXPECT_EQ(GetDicePowerCost(5, 39), 23'109'300);
    EXPECT_EQ(GetDicePowerStatValue(5, 39, Type_DicePowerStat::AddHP), 4'800'000);
    EXPECT_EQ(GetDicePowerStatValue(0, 0, Type_DicePowerStat::CriticalValue), 8);
    EXPECT_EQ(GetDicePowerStatMaxValue(1, Type_DicePowerStat::SuperCriticalValue), 2480);

    // A higher count costs less and a higher grade costs more; the two lists meet at count 2 and
    // grade 7 with 10,000. Indexes 0 and 8 lie outside and give 0.
    EXPECT_EQ(Series(0, 8, [](int count) { return GetGradeOptionCost(count, 7); }),
              (std::vector{0, 20'000, 10'000, 8000, 3000, 1000, 500, 100, 0}));
    EXPECT_EQ(Series(0, 8, [](int grade) { return GetGradeOptionCost(2, grade); }),
              (std::vector{0, 0, 100, 500, 1000, 2000, 4000, 10'000, 0}));
}

TEST_F(Formula, TradeCosts) {
    using enum Type_Item;
    const std::tuple<Type_Item, Type_Item, int> trades[] = {{Diamond, Ticket_Meat, 5000},
                                                            {Diamond, Ticket_DarkArmory, 10'000},
                                                            {SkillBook, Diamond, 500},
                                                            {PetSoul, Ticket_Dice, 50},
                                                            {PetSoul, Ticket_DarkArmory, 100},
                                                            {Ticket_UpgradeStone, Diamond, 10},
                                                            {Ticket_Gold, Ticket_Gold, 2},
                                                            {Ticket_Meat, Ticket_DarkArmory, 5},
                                                            {Ticket_DarkArmory, Diamond, 5},
                                                            {Ticket_DarkArmory, Ticket_Gold, 1},
                                                            {Gold, Diamond, 100},
                                                            {Diamond, Gold, 100}};
    for (const auto& [from, to, cost] : trades)
        EXPECT_EQ(GetTradeCost(from, to), cost) << ToIndex(from) << " to " << ToIndex(to);
}

TEST_F(Formula, MissChanceFallsWithTheHitRatio) {
    // These three are settled without a draw: 0 against 0 hits and must not divide by zero, 0
    // against 5 is a sure miss, and 7 against 10 a sure hit.
    EXPECT_FALSE(WithDraws({}, [] { return IsAttackMiss(0, 0); }));
    EXPECT_TRUE(WithDraws({}, [] { return IsAttackMiss(0, 5); }));
    EXPECT_FALSE(WithDraws({}, [] { return IsAttackMiss(7, 10); }));
    // The pairs stand at the edges of the bands: a hit of 19 against 100 misses at 50, from 20 on
    // at 30, and from 50 on at 10.
    const std::pair<int, int> chances[] = {{19, 50}, {20, 30}, {49, 30}, {50, 10}, {69, 10}};
    for (const auto& chance : chances) {
        const auto attack = [&] { return IsAttackMiss(chance.first, 100); };
        EXPECT_TRUE(WithDraws({chance.second - 1}, attack));
        EXPECT_FALSE(WithDraws({chance.second}, attack));
    }
}

TEST_F(Formula, StatTextsAreNumbersOrPercentages) {
    using namespace GameUtil;
    // The sign stands for ten thousand, so large numbers are split by four digits and not by
    // three.
    EXPECT_EQ(ToStatValueString(Attack, 12'345), "1만 2345");
    EXPECT_EQ(ToStatValueString(AddAttack, 123), "12.3%");
    EXPECT_EQ(ToStatValueString(AddSuperCriticalRate, 123), "");
    // Level 1001 is cut to the cap of 1000, and the value is shown in tenths of a percent.
    EXPECT_EQ(ToStatLevelValueString(CriticalRate, 1001), "100.0%");
    EXPECT_EQ(ToStatLevelValueString(HP, 42), "42");
    // AddGold has no training curve, hence the 0; for stat points it has one, and 3 points of 5
    // tenths make the 1.5% below.
    EXPECT_EQ(ToStatLevelValueString(AddGold, 42), "0");
    EXPECT_EQ(ToLevelStatLevelValueString(AddGold, 3), "1.5%");
    EXPECT_EQ(ToLevelStatLevelValueString(Hit, 3), "9");
    EXPECT_EQ(ToAwakeningStatLevelValueString(AddExp, 2), "2.0%");
}

}  // namespace
