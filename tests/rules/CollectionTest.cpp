/*
 * Checks the things a player collects: items, equipment, artifacts, dice groups, grade options and
 * costumes. Records are built straight from small table rows, changed through their own methods
 * and read back, mostly at the caps, where an amount or level must stop. Random outcomes are
 * steered by fixed draws. One test walks the real equipment table instead, so a change to that
 * data alone can make it fail.
 */
#include "frame/define/GameDefine.h"
#include "rules/Data_Artifact.h"
#include "rules/Data_Costume.h"
#include "rules/Data_DicePower.h"
#include "rules/Data_Equipment.h"
#include "rules/Data_EquipmentInfo.h"
#include "rules/Data_GradeStat.h"
#include "rules/GameUtil_StatText.h"
#include "rules/RulesTest.h"
#include "tables/Costume.h"
#include "tables/Equipment.h"
#include "tables/EquipmentLevel.h"
#include "tables/GradeOption.h"

namespace {

using Collection = RulesTest;

const Table::Equipment Sword{.type = 0, .base_stat_value = 100, .base_upgrade_cost = 100};
// Large enough to pass 32 bits at high power, and odd, so halving it shows how the result is
// rounded.
const Table::Equipment Shield{.type = 1, .base_stat_value = 1'000'001};

TEST_F(Collection, ItemsTruncateVectorsAndRejectBadText) {
    const auto item = std::make_shared<Item>(Vec3{15.9f, 0.7f, 2.99f});
    const auto copy = item->Copy();
    item->MinusValue(5);
    // The parts are cut, not rounded: 15.9 is type 15 and 2.99 a value of 2. The copy keeps its 2
    // while the first falls to 2 - 5 = -3, as a value does not stop at 0.
    EXPECT_EQ(Describe({item, copy}), "15/0x-3 15/0x2");
    EXPECT_EQ(Item(Type_Item::Gold, 0, "010").Value(), 10);
    for (const char* text : {"", "1e3", "0x10", "1.5"})
        EXPECT_THROW(Item(Type_Item::Gold, 0, text), std::invalid_argument);
}

TEST_F(Collection, TheFirstCopyUnlocksEquipmentForGood) {
    Data_Equipment sword(Sword);
    sword.SetAmount(0);
    EXPECT_EQ(sword.Level(), 0);
    EXPECT_EQ(sword.UpgradeCost(), 100);
    EXPECT_EQ(sword.PowerUpCost(), 26'000);
    sword.AddAmount(3);
    EXPECT_TRUE(sword.IsNew());
    sword.SetCheck();
    // 3 plus the largest int would overflow 32 bits, so the sum must not be formed in an int
    // before it is capped.
    sword.AddAmount(std::numeric_limits<int>::max());
    EXPECT_EQ(sword.Amount(), 999'999'999);
    sword.MinusAmount(1'000'000'000);
    EXPECT_EQ(sword.Amount(), 0);
    EXPECT_EQ(sword.Level(), 1);
    EXPECT_FALSE(sword.IsNew());
}

TEST_F(Collection, PowerOpensAddedLevelsAndOverPowerOpensPower) {
    Data_Equipment sword(Sword);
    sword.SetLevel(295);
    sword.LevelUp(10);
    sword.AddLevelUp(1);
    // 295 + 10 stops at 300, and without power there is no added level to buy.
    EXPECT_EQ(sword.TotalLevel(), 300);
    EXPECT_TRUE(sword.IsMaxAddLevel());
    sword.SetPower(2);
    sword.AddLevelUp(120);
    // A power opens 50 added levels, so two of them cut the 120 to 100.
    EXPECT_EQ(sword.AddLevel(), 100);

    sword.SetPower(10);
    EXPECT_TRUE(sword.IsMaxPower());
    // Moves the top from 10 to 15, the limit to which the request for 20 is then cut.
    sword.SetMaxOver(1);
    EXPECT_FALSE(sword.IsMaxPower());
    EXPECT_FALSE(sword.IsMaxPowerLevel());
    sword.SetPower(20);
    EXPECT_EQ(sword.Power(), 15);
    EXPECT_TRUE(sword.IsMaxPowerLevel());
}

TEST_F(Collection, ThePreviewIsWhatTheNextLevelGives) {
    Data_Equipment shield(Shield);
    shield.SetPower(15);
    while (!shield.IsMaxAddLevel()) {
        const int64_t preview = shield.NextValue();
        // Added levels start where the normal ones end, so the loop also checks the step from 300
        // to 301.
        shield.IsMaxLevel() ? shield.AddLevelUp(1) : shield.LevelUp(1);
        ASSERT_EQ(shield.Value(), preview) << shield.TotalLevel();
    }
    EXPECT_EQ(shield.TotalLevel(), 1050);
}

TEST_F(Collection, EveryLevelBoughtForAShippedItemRaisesItsStatAndTheFigureShown) {
    for (const Table::Equipment& row : Table::Equipment::Entities()) {
        Data_Equipment item(row);
        item.SetAmount(1);
        item.SetPower(GameDefine::MaxEquipmentPowerValue + GameDefine::MaxEquipmentOverPower);
        while (!item.IsMaxAddLevel()) {
            const int64_t value = item.Value();
            const int64_t next = item.NextValue();
            // Compared as shown to the player: a rise too small for the printed digits would be a
            // level bought with no visible effect.
            ASSERT_NE(GameUtil::ToStatValueString(item.StatType(), next),
                      GameUtil::ToStatValueString(item.StatType(), value))
                << row.resource_name << " at level " << item.TotalLevel();
            ASSERT_GT(next, value) << row.resource_name << " at level " << item.TotalLevel();
            item.IsMaxLevel() ? item.AddLevelUp(1) : item.LevelUp(1);
        }
    }
}

TEST_F(Collection, AStrongShieldsHalfPowerExceeds32Bits) {
    Data_Equipment shield(Shield);
    shield.SetPower(15);
    EXPECT_EQ(shield.PowerValue(), 4'500'004'500);
    // Floats lie 512 apart at this size, so 4,500,004,500 becomes 4,500,004,352 before it is
    // halved.
    EXPECT_EQ(shield.Inbox_PowerValue(), 2'250'002'176);  // half of the nearest float
    EXPECT_EQ(shield.Inbox_Value(), 7'500'007);
}

TEST_F(Collection, CollectionLevelFollowsTheSummedLevelsOfOneType) {
    // A row of the other type, put first: a lookup by level alone would answer 999.
    TableFixture<Table::EquipmentLevel> ladder({{.type = 1, .level = 1, .next_count = 1, .add_value = 999},
                                                {.level = 1, .next_count = 10, .add_value = 5},
                                                {.level = 2, .next_count = 30, .add_value = 12},
                                                {.level = 3, .next_count = 60, .add_value = 20}});
    const RecordList<Data_Equipment> items{std::make_shared<Data_Equipment>(Sword),
                                           std::make_shared<Data_Equipment>(Sword),
                                           std::make_shared<Data_Equipment>(Shield)};
    items[1]->SetLevel(4);
    items[2]->SetLevel(200);
    Data_EquipmentInfo info(Type_Equipment::Sword, items);
    // Total; level, progress, goal and bonus.
    const std::pair<int, std::vector<int>> cases[] = {
        {70, {3, 60, 60, 20}}, {4, {0, 4, 10, 0}}, {10, {1, 0, 20, 5}}, {35, {2, 5, 30, 12}}};
    // The totals fall before they rise, so an update must start afresh. 35 is 5 past the step at
    // 30, and the goal is the distance to the next one, 60 - 30; at the top, progress and goal
    // both stay at 60.
    for (const auto& [total, expected] : cases) {
        items[0]->SetLevel(total - 4);
        info.UpdateInfo(items);
        EXPECT_EQ(
            (std::vector{info.CurrentLevel(), info.CurrentExpValue(), info.CurrentExpMaxValue(), info.StatValue()}),
            expected);
        EXPECT_EQ(info.IsMaxLevel(), total == 70);
    }
}

TEST_F(Collection, AnArtifactAttemptSpendsACopyOnlyWhenItCanSucceed) {
    Data_Artifact artifact(0, 99, 3);
    const auto attempt = [&] { return artifact.LevelUp(); };
    // The chance at level 99 is 20, so a draw of 20 fails and 19 succeeds. Both spend a copy, 3
    // down to 1; at level 100 no draw is made and the last copy stays.
    EXPECT_FALSE(WithDraws({20}, attempt));
    EXPECT_TRUE(WithDraws({19}, attempt));
    EXPECT_FALSE(WithDraws({}, attempt));
    EXPECT_EQ(artifact.Level(), 100);
    EXPECT_EQ(artifact.Amount(), 1);
    artifact.AddAmount(std::numeric_limits<int>::max());
    EXPECT_EQ(artifact.Amount(), 1'000'000'000);

    EXPECT_FALSE(WithDraws({}, [] { return Data_Artifact(0, 0, 0).LevelUp(); }));
    EXPECT_EQ(Data_Artifact(0, 150, 0).Level(), 100);
    int rates = 0;
    // Adds up all hundred rates, so a change to a single one is noticed.
    for (int level = 0; level < 100; ++level) rates += Data_Artifact(0, level, 0).UpgradeRate();
    EXPECT_EQ(rates, 51'040);
}

TEST_F(Collection, ADiceGroupTakesFortyRolls) {
    constexpr auto Stat = Type_DicePowerStat::SuperCriticalValue;
    Data_DicePower dice;
    dice.Set(6, 1, {1});
    dice.Set(0, 39, {1});
    EXPECT_TRUE(dice.UpdateDicePowerStat(0, Stat, 1860));
    EXPECT_FALSE(dice.UpdateDicePowerStat(0, Stat, 1));
    // A stat may pass its full mark: the rate is not held at 1.
    EXPECT_EQ(dice.GetStatRate(0, Stat), 1.5f);
    dice.ResetDicePowerStat(0);
    EXPECT_EQ(dice.GetCount(0), 0);
    EXPECT_EQ(dice.DicePowers()[0].Stats, std::vector(5, 0));
}

TEST_F(Collection, AGradeOptionDrawsRowThenLevelThenValue) {
    TableFixture<Table::GradeOption> rows({{.stat = 1}, {.stat = 3, .level3 = {155, 309}}});
    Data_GradeStat option;
    const std::pair<int, int> levels[] = {{30, 1}, {31, 2}, {56, 2}, {57, 3}, {79, 3}, {80, 4}, {99, 4}, {100, 5}};
    for (const auto& [draw, level] : levels) {
        // The first draw picks row 0 and the second the level; the pairs stand at the edges of the
        // level bands.
        EXPECT_EQ(WithDraws({0, draw, 0}, [&] { return option.ChangeValue(), option.Level(); }), level);
    }
    std::set<int> values;
    for (int roll = 0; roll < 500; ++roll) {
        // Row 1 and level 3 are fixed, and the value is left to chance. 155 to 309 is cut to whole
        // tens, 150 to 300, which makes 16 values, few enough for 500 rolls to find them all.
        device.random.ints = {1, 57};
        option.ChangeValue();
        values.insert(option.Value());
    }
    EXPECT_EQ(option.Stat(), Type_Stat::AddHP);
    EXPECT_EQ(values.size(), 16u);
    EXPECT_EQ(*values.begin(), 150);
    EXPECT_EQ(*values.rbegin(), 300);
    option.Set(Type_Stat::AddHP, 1, 159, false);
    EXPECT_EQ(option.GetValueString(), "15%");
}

TEST_F(Collection, ACostumeIsListedWhenForSaleOrOnceOwned) {
    const Table::Costume reward, forSale{.purchase_info = {{{1, 0, 500}, {5, 12, 3}}}};
    Data_Costume hidden(reward, false, false);
    EXPECT_FALSE(hidden.IsShow());
    hidden.SetOwn(true);
    hidden.SetOwn(false);
    EXPECT_TRUE(hidden.IsShow());
    const Data_Costume sold(forSale, false, false);
    EXPECT_TRUE(sold.IsShow());
    EXPECT_EQ(Describe(sold.PurchaseInfos()), "1/0x500 5/12x3");
}

}  // namespace
