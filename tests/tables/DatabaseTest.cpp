/*
 * Checks how the tables load from the text of a data file: from the shipped one, from damaged
 * copies of it and from small ones put together here. The tables are shared by the whole process,
 * so after each test the fixture loads the shipped file again. It also gathers the log in a
 * string, where the tests look for complaints. A damaged file is refused as a whole, while a table
 * that does not fit its section throws when it is asked for and leaves the others usable.
 */
#include "tables/Database.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ShippedFiles.h"
#include "tables/Attendance.h"
#include "tables/Costume.h"
#include "tables/Monster.h"
#include "tables/Shop.h"
#include "tables/Stage.h"
#include "tables/StagePvP.h"
#include "tables/Text.h"
#include "tables/store/Store.h"

namespace {

// Puts a valid header before the body, with its Adler-32 checksum in decimal: for the body "a"
// both sums are 98, which gives 98 * 65536 + 98 = 6422626. The bytes are taken as unsigned, or
// those above 127 would count as negative.
std::string DataFileOf(std::string_view body) {
    uint32_t low = 1, high = 0;
    for (unsigned char byte : body) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    return fmt::format("tireless-tables 1 {}\n{}", high << 16 | low, body);
}

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() {
        _console = Log::Redirect([this](Log::Level, std::string_view line) { log += line; });
    }
    ~DatabaseTest() override {
        // Loads before the old sink returns, so that lines logged here still go to `log`, which
        // outlives this body.
        Table::Load(shipped);
        Log::Redirect(_console);
    }

    const std::string shipped = ReadFile(Table::DataFile()).value();
    std::string log;

private:
    Log::Sink _console;
};

TEST_F(DatabaseTest, TheShippedFileFitsAllThirtyRowClasses) {
    Table::Load(shipped);
    EXPECT_EQ(Table::Store::All().size(), 30u);
    EXPECT_EQ(log, "");
}

TEST_F(DatabaseTest, EveryKindOfCellSurvivesPacking) {
    const auto& stage = Table::Stage::GetEntity(599);
    EXPECT_EQ(stage.number, 20);
    EXPECT_EQ(stage.offline_reward.size(), 3u);
    EXPECT_EQ(stage.loots.front().w, 10000);
    EXPECT_EQ(stage.stat_hp.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(Table::Monster::GetEntity(0).resource_color_name, (std::vector<std::string>{"Green", "Blue", "Pink"}));
    EXPECT_EQ(Table::Monster::GetEntity(0).projectile, "");
    EXPECT_EQ(Table::Monster::GetEntity(0).attack_boss_range, 11);
    EXPECT_EQ(Table::Shop::GetEntity(8).product_id, "2");
    EXPECT_EQ(Table::Text::FindEntity([](const auto& text) { return text.key == 181; })->ko, "예");

    const auto &freeCap = Table::Costume::GetEntity(0), &hood = Table::Costume::GetEntity(4);
    // An empty list and no list at all are different cells and must stay apart.
    EXPECT_EQ(freeCap.purchase_info, std::vector<Vec3>{});
    EXPECT_EQ(Table::Costume::GetEntity(7).purchase_info, std::nullopt);
    EXPECT_EQ(hood.purchase_info->size(), 2u);
    EXPECT_TRUE(hood.hair_off && !freeCap.hair_off);
}

TEST_F(DatabaseTest, ADamagedFileIsRefusedAndChangesNothing) {
    const auto* row = &Table::Stage::GetEntity(5);
    std::string flipped = shipped;
    // One changed bit keeps the length, so the size cannot give the damage away.
    flipped[flipped.size() / 2] ^= 1;
    for (const std::string& damaged :
         {flipped, shipped.substr(0, shipped.size() - 9), std::string(), std::string("x")}) {
        EXPECT_THROW(Table::Load(damaged), Table::Error);
    }
    // The same address, not just an equal row, shows that the rows were not replaced.
    EXPECT_EQ(&Table::Stage::GetEntity(5), row);
}

TEST_F(DatabaseTest, ATableThatDoesNotFitFailsAloneAndSaysWhy) {
    // Each section for Attendance, with the words that the log must give as the reason.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not in the game data"},
        {"#Attendance\nday:int\n\t1\n", "no column reward"},
        {"#Attendance\nday:int\treward:float\n\t1\t5\n", "no column reward of type int"},
        {"#Attendance\nday:int\treward:int\n\t1\n", "row 0"},
        {"#Attendance\nday:int\treward:int\n\t1\t5x\n", "\"5x\" is no int"},
    };
    for (const auto& [section, reason] : cases) {
        log.clear();
        Table::Load(DataFileOf(fmt::format(
            "{}#StagePvP\nplay_limit_second:int\tlater:int\tground_resource:string\n\t7\t0\tA\n", section)));
        EXPECT_THROW(Table::Attendance::CountEntities(), Table::Error) << reason;
        // Searches only the 70 characters from the table's name on, so that the reason has to
        // stand in its own complaint.
        EXPECT_NE(log.substr(log.find("Table Attendance"), 70).find(reason), std::string::npos) << log;
        EXPECT_EQ(Table::StagePvP::GetEntity(0).play_limit_second, 7);
        EXPECT_EQ(Table::StagePvP::GetEntity(0).ground_resource, "A");
    }
}

}  // namespace
