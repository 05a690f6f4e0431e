/*
 * Checks how a pass measures progress, which rewards it offers and how a paid pass opens its
 * second row of rewards. The pass reads the FakePlayer anew on each query, so the tests change the
 * player after building the pass and expect different answers.
 */
#include "rules/Data_GamePass.h"
#include "rules/RulesTest.h"
#include "tables/GamePass.h"
#include "tables/Shop.h"

namespace {

class GamePass : public RulesTest {
protected:
    TableFixture<Table::Shop> shop{{{}, {.product = {{19, 0, 1}, {1, 0, 500}}}}};
    // Thirteen identical rows, so any difference between passes comes from their id alone.
    TableFixture<Table::GamePass> passes{
        std::vector<Table::GamePass>(13, {.check_number = {10, 20, 30},
                                          .normal_reward = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}},
                                          .pass_reward = {{1, 0, 1}, {1, 0, 2}, {1, 0, 3}},
                                          .shop_id = 1})};
    FakePlayer player;
};

TEST_F(GamePass, ProgressIsTheLevelOrTheNumberOfClearedStages) {
    // The default lastClear of -1 counts as zero cleared stages.
    EXPECT_EQ(Data_GamePass(player, 3, -1, -1).CurrentValue(), "0");
    player.level = 19;
    player.lastClear = 19;
    // The letter at position id tells what that pass measures: L the level, S the stages. Stage
    // indexes start at 0, so a last clear of 19 means 20 stages, which meets the second goal
    // exactly (index 1), while level 19 stays at index 0.
    const std::string_view kinds = "LLLSSSLLSSLS";
    for (int id = 0; id < std::ssize(kinds); ++id) {
        const Data_GamePass pass(player, id, -1, -1);
        EXPECT_EQ(fmt::format("{} {} {}", pass.CurrentValue(), pass.EnableIndex(), pass.GetPassGoalString(1)),
                  kinds[id] == 'L' ? "19 0 Lv20" : "20 1 20")
            << id;
    }
    // Id 12 has a table row but offers no reward.
    const Data_GamePass unknown(player, 12, -1, -1);
    EXPECT_FALSE(unknown.CheckEnableItem(0) || unknown.HasRewardItem());
}

TEST_F(GamePass, PaidRewardsWaitForThePass) {
    Data_GamePass pass(player, 0, -1, -1);
    EXPECT_FALSE(pass.HasRewardItem());
    player.level = 20;
    pass.SetNormalReward(0);
    // Level 20 reaches goals 0 and 1. Normal reward 0 is already taken, which leaves the amount of
    // 2; listing rewards doesn't claim them.
    EXPECT_EQ(Describe(pass.GetEnableAllReward()), "0/0x2");
    EXPECT_TRUE(pass.CheckNormalReward(0));
    EXPECT_FALSE(pass.CheckNormalReward(1));
    player.ownedItem = Type_Item::Pass_Level1;
    EXPECT_EQ(Describe(pass.GetEnableAllReward()), "0/0x2 1/0x1 1/0x2");

    pass.SetNormalReward(1);
    pass.SetPassReward(0);
    EXPECT_TRUE(pass.HasRewardItem() && pass.CheckPassReward(0));
    player.ownedItem.reset();
    // Without the pass, even the paid reward claimed above reads as not taken.
    EXPECT_FALSE(pass.HasRewardItem() || pass.CheckPassReward(0));
}

}  // namespace
