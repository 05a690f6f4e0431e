#include "tables/Patch.h"

#include <gtest/gtest.h>

#include "tables/Costume.h"
#include "tables/Database.h"
#include "tables/Stage.h"
#include "tables/TableFixture.h"
#include "tables/Text.h"

namespace {

class PatchTest : public testing::Test {
protected:
    TableFixture<Table::Stage> stages{{.boss_time = 100}};
    // Starts as a present but empty list, so that the "-" override can be seen to take the value
    // away.
    TableFixture<Table::Costume> costumes{{.purchase_info = std::vector<Vec3>{}}};
    // The key differs from the position: key 5 is row 1, which is how the test tells lookup by key
    // from lookup by index.
    TableFixture<Table::Text> texts{{.key = 7, .ko = "가", .en = "a"}, {.key = 5, .ko = "나", .en = "b"}};
};

TEST_F(PatchTest, KeptRowsSeeTheOverridesUntilThePatchEnds) {
    const auto& stage = Table::Stage::GetEntity(0);
    const auto& costume = Table::Costume::GetEntity(0);
    const auto& text = Table::Text::GetEntity(1);
    {
        // Two entries name the same cell, and the later one wins: 300, not 200.
        const Table::Patch patch({{"Stage", 0, "boss_time", "200"},
                                  {"Stage", 0, "boss_time", "300"},
                                  {"Stage", 0, "loots", "0,0,5,10000;2,0,1.5,20"},
                                  {"Costume", 0, "purchase_info", "-"}},
                                 {{.key = 5, .en = "two\nlines"}});
        EXPECT_EQ(stage.boss_time, 300);
        EXPECT_EQ(stage.loots, (std::vector<Vec4>{{0, 0, 5, 10000}, {2, 0, 1.5f, 20}}));
        EXPECT_FALSE(costume.purchase_info);
        EXPECT_EQ(text.en, "two\nlines");
        EXPECT_EQ(text.ko, "나");
    }
    EXPECT_EQ(stage.boss_time, 100);
    EXPECT_TRUE(stage.loots.empty());
    EXPECT_TRUE(costume.purchase_info);
    EXPECT_EQ(text.en, "b");
}

TEST_F(PatchTest, OneBadOverrideRefusesTheWholePatch) {
    const Table::CellOverride good{"Stage", 0, "boss_time", "200"};
    // 2147483648 is one more than a 32-bit int holds.
    const Table::CellOverride bad[] = {
        {"Stages", 0, "number", "1"},      {"Stage", 1, "number", "1"},
        {"Stage", -1, "number", "1"},      {"Stage", 0, "Index", "1"},
        {"Stage", 0, "number", ""},        {"Stage", 0, "number", "2147483648"},
        {"Stage", 0, "loots", "0,0,5"},    {"Stage", 0, "monster_ids", "1;"},
        {"Costume", 0, "hair_off", "yes"}, {"Stage", 0, "stat_attackspeed", "nan"},
    };
    for (const auto& change : bad) {
        // The good entry comes first, so a patch that applied entries as it read them would leave
        // 200 behind.
        EXPECT_THROW(Table::Patch({good, change}, {}), Table::Error) << change.column << " " << change.value;
        EXPECT_EQ(stages[0].boss_time, 100);
    }
    EXPECT_THROW(Table::Patch({good}, {{.key = 6, .ko = "다"}}), Table::Error);
    EXPECT_EQ(stages[0].boss_time, 100);
}

}  // namespace
