/*
 * Checks which items a Data_Loot yields under its default rule and under the boss strategies set
 * with SetLootDropInfo. Drop scripts the random numbers and so also proves how many each rule
 * uses.
 */
#include "rules/Data_Loot.h"
#include "rules/GameUtil_Loot.h"
#include "rules/RulesTest.h"

namespace {

class Loot : public RulesTest {
protected:
    std::string Drop(std::initializer_list<int> draws) {
        return WithDraws(draws, [&] { return Describe(loot.GetItems()); });
    }

    Data_Loot loot;
};

TEST_F(Loot, EveryEntryIsRolledUnlessItIsTheOnlyOne) {
    EXPECT_EQ(Drop({}), "");
    // The fractions are cut off: kind 6, amount 250. A lone entry drops without a draw, whatever
    // its chance.
    GameUtil::AddLootItem(loot, {{6.9f, 0, 250.7f, 1.9f}}, 50);
    EXPECT_EQ(Drop({}), "6/0x250");
    GameUtil::AddBossLootItem(loot, {{6, 0, 250}, {1, 0, 3}});
    // Each entry takes one draw. The first passes on 0 but not on 1, while boss entries pass even
    // on 9999. Equal items aren't merged.
    EXPECT_EQ(Drop({0, 9999, 9999}), "6/0x250 6/0x250 1/0x3");
    EXPECT_EQ(Drop({1, 9999, 9999}), "6/0x250 1/0x3");
}

TEST_F(Loot, ACopySharesTheItemsButNotTheListOrTheStrategy) {
    const auto gold = std::make_shared<Item>(Type_Item::Gold, 0, 5);
    loot.AddItem(gold, 1);
    loot.AddItem(gold, 2);
    loot.SetLootDropInfo(std::make_shared<Data_Loot::LootInfo_WorldBoss>());
    const auto copy = loot.Copy();
    loot.Reset();
    // One item from two entries shows that the copy kept the world boss strategy; Reset emptied
    // only the original.
    EXPECT_EQ(copy->GetItems(), RecordList<Item>{gold});
}

TEST_F(Loot, TheDragonPicksTheFirstEntryThatPassesAtMostTwice) {
    GameUtil::AddLootItem(loot, {{5, 3, 1, 1000}, {8, 0, 1, 1000}, {1, 0, 9, 1000}, {0, 0, 7, 1000}}, 0);
    const auto dragon = std::make_shared<Data_Loot::LootInfo_DragonNest>();
    loot.SetLootDropInfo(dragon);
    // Entry 5/3 needs a first draw of at least 50, then a chance draw below 1000. The closing 40
    // refuses a second round; 39 would allow it.
    EXPECT_EQ(Drop({50, 999, 40}), "5/3x1");
    // 49 skips 5/3 and each 74 skips an entry that needs 75. The last entry has no such gate, but
    // 1000 misses its chance.
    EXPECT_EQ(Drop({49, 74, 74, 1000, 40}), "");
    // In the second round 5/3 is passed over without a draw and 8/0 needs 85 instead of 75, so 84
    // moves on to 1/0.
    EXPECT_EQ(Drop({49, 75, 0, 39, 84, 75, 0}), "8/0x1 1/0x9");
    EXPECT_EQ(Drop({49, 75, 0, 39, 85, 0}), "8/0x1 8/0x1");
    dragon->AddRate = 0.25f;
    // AddRate raises each chance to 1000 * 1.25 = 1250, so 1250 fails and 1249 passes.
    EXPECT_EQ(Drop({50, 1250, 0, 0, 1249, 99}), "0/0x7");
}

TEST_F(Loot, TheOtherBossesMultiplyTheFirstEntry) {
    GameUtil::AddBossLootItem(loot, {{0, 4, 3}, {0, 0, 100}});
    const auto golem = std::make_shared<Data_Loot::LootInfo_DarkArmory>();
    loot.SetLootDropInfo(golem);
    golem->AddCount = 2;
    const auto earlier = loot.GetItems().at(0);
    golem->AddCount = -1;
    // A negative multiplier ends at 0. The item fetched earlier keeps its 3 * 2 = 6, as each call
    // builds a new one.
    EXPECT_EQ(Drop({}), "27/0x0");
    EXPECT_EQ(Describe({earlier}), "27/0x6");

    const auto worm = std::make_shared<Data_Loot::LootInfo_WorldBoss>();
    loot.SetLootDropInfo(worm);
    worm->AddCount = 5;
    EXPECT_EQ(Drop({}), "29/0x15");
}

}  // namespace
