/*
 * Checks leaderboards through the client calls that players use: the exact order, the window
 * around a player, the reset of one board, and whether a player's own position agrees with the
 * full list. The first test compares fixed rows as text. PositionTest submits pseudo-random scores
 * and compares two ways of asking for the same position. Its two helpers share the map of players,
 * so scores must be submitted before positions are compared.
 */
#include "backend/service/ServiceTest.h"
#include "engine/Random.h"

namespace backend {
namespace {

std::string Describe(const BoardEntries& entries) {
    std::string text;
    for (const auto& entry : entries) text += fmt::format("{}:{}={} ", entry.position, entry.displayName, entry.value);
    return text;
}

}  // namespace

TEST_P(ServiceTest, BoardsKeepTheMaximumAndShowTheNeighbours) {
    std::map<std::string, TestPlayer*> players;
    for (const std::string name : {"aa", "bb", "cc", "dd", "ee", "new"}) {
        players[name] = &Device(name);
        players[name]->Do(&Client::SetDisplayName, name);
    }
    // Only a higher score counts: aa stays at 50 after -1, dd at 20 after 5, and cc rises from 10
    // to 30. That ties cc with bb, who is listed first for reaching 30 earlier in this list;
    // repeating 30 does not move bb. The 0 of ee makes an entry, the -1 of "new" does not.
    const std::pair<const char*, int> submits[] = {{"aa", 50}, {"cc", 10}, {"bb", 30}, {"cc", 30},  {"bb", 30},
                                                   {"dd", 20}, {"ee", 0},  {"aa", -1}, {"new", -1}, {"dd", 5}};
    for (const auto& [name, value] : submits) players[name]->Submit(Board::Stage, value);
    players["ee"]->Submit(Board::PvP, 99);

    const auto around = [&](const char* name, int count) {
        return Describe(players[name]->Do<BoardEntries>(&Client::GetLeaderboardAroundPlayer, Board::Stage, count));
    };
    EXPECT_EQ(Describe(players["aa"]->Do<BoardEntries>(&Client::GetLeaderboard, Board::Stage, 100)),
              "0:aa=50 1:bb=30 2:cc=30 3:dd=20 4:ee=0 ");
    EXPECT_EQ(around("cc", 1), "2:cc=30 ");
    EXPECT_EQ(around("cc", 3), "1:bb=30 2:cc=30 3:dd=20 ");
    // At either end the window shifts instead of shrinking, so aa still gets three rows.
    EXPECT_EQ(around("aa", 3), "0:aa=50 1:bb=30 2:cc=30 ");
    EXPECT_EQ(around("ee", 3), "2:cc=30 3:dd=20 4:ee=0 ");
    // A player without an entry is shown after the last one with the value 0, here at position 5,
    // but only in their own window: the next check, around bb, has five rows.
    EXPECT_EQ(around("new", 3), "3:dd=20 4:ee=0 5:new=0 ");
    EXPECT_EQ(around("bb", 10), "0:aa=50 1:bb=30 2:cc=30 3:dd=20 4:ee=0 ");

    admin.ResetBoard(Board::Stage);
    // Had the reset kept the old maximum of 20, this 1 would have been ignored.
    players["dd"]->Submit(Board::Stage, 1);
    EXPECT_EQ(around("aa", 10), "0:dd=1 1:aa=0 ");
    EXPECT_EQ(Describe(players["aa"]->Do<BoardEntries>(&Client::GetLeaderboard, Board::PvP, 3)), "0:ee=99 ");
}

class PositionTest : public ServiceTest {
protected:
    // Few enough for one request of 100 rows to return them all.
    static constexpr int Players = 40;

    /// Scores of every magnitude, with ties, from players who come back to improve them.
    void SubmitScores(int rounds) {
        Database direct(database.Location());
        for (int round = 0; round < rounds; ++round) {
            TestPlayer& player = Device(std::to_string(_random.NextInt(0, Players)));
            // A name drawn again signs in to the same account, so the map holds one entry for each
            // account, with its latest device.
            _byId[player.id] = &player;
            // Shifting the largest int right covers the magnitudes: by 0 it stays 2147483647, by
            // 28 it is 7, the value that the other branch repeats to make ties.
            const int score = _random.NextInt(0, 2) ? 7 : std::numeric_limits<int>::max() >> _random.NextInt(0, 31);
            player.Submit(Board::PvP, score - _random.NextInt(0, 2));
            // As if many other scores had arrived meanwhile.
            direct.Execute("UPDATE counters SET value = value + 3000");
        }
    }

    void ExpectOwnPositionsAgreeWithTheList() {
        const auto list = _byId.begin()->second->Do<BoardEntries>(&Client::GetLeaderboard, Board::PvP, 100);
        ASSERT_EQ(list.size(), _byId.size());
        EXPECT_TRUE(std::ranges::is_sorted(list, std::greater(), &BoardEntry::value));
        for (const BoardEntry& entry : list) {
            // A count of 1 returns just the player's own row, whose position must equal the one in
            // the list.
            const auto own =
                _byId[entry.accountId]->Do<BoardEntries>(&Client::GetLeaderboardAroundPlayer, Board::PvP, 1);
            EXPECT_EQ(Describe(own), Describe({entry}));
        }
    }

private:
    // The fixed seed makes a failing sequence repeat on the next run.
    SeededRandom _random{1};
    std::map<std::string, TestPlayer*> _byId;
};

TEST_P(PositionTest, OwnPositionsAgreeWithTheListAtEveryMagnitudeOfScore) {
    SubmitScores(3 * Players);
    ExpectOwnPositionsAgreeWithTheList();
}

TEST_P(PositionTest, TotalsKeptWithTheStripeInTheShiftCountOnAfterTheUpgrade) {
    SubmitScores(2 * Players);
    {
        // The block closes this connection before the database is opened again below.
        Database old(database.Location());
        UndoMigrationsFrom(old, "StripeColumn");
    }
    Operator reopened(database.Location());
    ExpectOwnPositionsAgreeWithTheList();
    SubmitScores(2 * Players);
    ExpectOwnPositionsAgreeWithTheList();
}

INSTANTIATE_TEST_SUITE_P(On, PositionTest, testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         testing::PrintToStringParamName());

}  // namespace backend
