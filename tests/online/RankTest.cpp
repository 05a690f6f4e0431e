/*
 * Asks for leaderboards, profiles and opponents over the message bus and checks what is reused,
 * what is fetched again and what arrives when a call fails. Opponents are real accounts on the
 * embedded service, each with a score and sometimes public data. Counting the calls on the line,
 * or comparing pointers, tells a kept answer from a new one.
 */
#include <set>

#include "fixtures/FixtureSave.h"
#include "online/OnlineTest.h"
#include "rules/Data_OpenUserData.h"
#include "rules/Data_Rank.h"

namespace {

using Board = backend::Board;

class RankTest : public OnlineTest {
protected:
    RankTest() { StartUp(); }

    // Only the account's id is returned. The connection closes here, while the score and data stay
    // with the service.
    std::string AddOpponent(const std::string& name, int points, const backend::Values& data = {}) {
        const auto player = Stranger(name);
        player->Submit(Board::PvP, points);
        if (!data.empty()) player->Do(&backend::Client::UpdateUserData, data);
        return player->id;
    }
    // Moves the clock without running a frame, so the game notices the new time at its next step
    // or message.
    void PassMinutes(int minutes) { device.clock.elapsedSeconds += minutes * 60; }

    const Msg_Rank pvp{.BoardName = Board::PvP};
};

TEST_F(RankTest, AListIsReusedForTenMinutesUnlessAScoreWasSubmitted) {
    AddOpponent("Rival", 500);
    SendAndSettle<Call_PlayFab_LeaderboardSubmit>({.BoardName = Board::PvP, .Value = 100});
    const auto lists = Collect<Event_PlayFab_Ranks>();
    const auto own = Collect<Event_PlayFab_MyRank>();
    const auto fetchesAfterRequest = [&] {
        SendAndSettle<Call_PlayFab_Ranks>(pvp);
        return line->Count(Call::GetLeaderboard);
    };
    EXPECT_EQ(fetchesAfterRequest(), 1);
    PassMinutes(9);
    EXPECT_EQ(fetchesAfterRequest(), 1);
    // Nine and two make eleven minutes since the first fetch, which is past the limit of ten.
    PassMinutes(2);
    EXPECT_EQ(fetchesAfterRequest(), 2);
    EXPECT_FALSE(lists->back().Ranks.at(0)->Me());
    EXPECT_TRUE(lists->back().Ranks.at(1)->Me());
    // Sent without settling: the own rank has to be answered at once. With 100 points against 500
    // it is the second.
    Send<Call_PlayFab_MyRank>(pvp);
    EXPECT_EQ(own->at(0).Ranks.at(0)->Rank(), 2);

    // The rank is asked for while the submission is still under way, and the answer must already
    // hold the new score of 900.
    Send<Call_PlayFab_LeaderboardSubmit>({.BoardName = Board::PvP, .Value = 900});
    SendAndSettle<Call_PlayFab_MyRank>(pvp);
    line->Add({.call = Call::GetLeaderboard, .error = Outage});
    // The submission made the two-minute-old request stale, so this one goes out and fails. The
    // failure is not kept as a list, which is why the next request raises the count to 4.
    EXPECT_EQ(fetchesAfterRequest(), 3);
    SendAndSettle<Call_PlayFab_MyRank>(pvp);
    EXPECT_EQ(own->at(1).Ranks.at(0)->Score(), 900);
    EXPECT_EQ(own->at(2).Ranks.at(0)->Score(), 900);
    EXPECT_EQ(fetchesAfterRequest(), 4);
    EXPECT_TRUE(lists->back().Ranks.at(0)->Me());
}

TEST_F(RankTest, TheTitleAndTheProfileAlwaysGetAnAnswer) {
    Data_OpenUserData profile;
    profile.Name = "Good";
    const std::vector ids{AddOpponent("Good", 4, {{DataKey::OpenData, profile.ToJson()}}), AddOpponent("Silent", 3),
                          AddOpponent("Broken", 2, {{DataKey::OpenData, "[1"}}), AddOpponent("Fourth", 1)};
    const auto tops = Collect<Event_PlayFab_Ranks_Top3>();
    SendAndSettle<Call_PlayFab_Ranks_Top3>(pvp);
    // The failed fetch must still be answered, with an empty list, so that whoever waits for it
    // can go on.
    line->Add({.call = Call::GetLeaderboard, .error = Outage});
    SendAndSettle<Call_PlayFab_Ranks_Top3>(pvp);
    EXPECT_EQ(tops->at(0).Ranks.size(), 3u);
    EXPECT_TRUE(tops->at(1).Ranks.empty());

    const auto profiles = Collect<Event_Other_OpenData>();
    // The fault picks out the request that contains the last id, so the other three reach the
    // service.
    line->Add({.bodyPart = ids.back(), .error = Outage});
    for (const std::string& id : ids) SendAndSettle<Call_PlayFab_GetOpenData>(id);
    // Empties the log, since TearDown accepts only errors that begin with "Backend error".
    TakeErrors();
    ASSERT_EQ(profiles->size(), 4u);
    EXPECT_EQ(profiles->front()->Name, "Good");
    // No data, unreadable data and a failed call each give a null profile, not silence.
    EXPECT_EQ(std::ranges::count(*profiles, nullptr), 3);
}

TEST_F(RankTest, ThreeDifferentOpponentsAreDrawnAndKeptUntilForced) {
    // With fewer than three opponents on the board, both are drawn.
    const std::vector first{AddOpponent("First", 20), AddOpponent("Second", 10)};
    const auto draws = Collect<Event_PlayFab_UpdatePvPSlot>();
    SendAndSettle<Call_PlayFab_UpdatePvPSlot>(false);
    EXPECT_EQ(draws->at(0).PlayfabIDs, first);

    for (int number = 0; number < 4; ++number) AddOpponent("Later" + std::to_string(number), 30);
    // Unforced requests are not answered within the same call, and after settling they bring the
    // earlier pair, although four better scores have joined.
    Send<Call_PlayFab_UpdatePvPSlot>(false);
    EXPECT_EQ(draws->size(), 1u);
    Settle();
    EXPECT_EQ(draws->at(1).PlayfabIDs, first);

    std::set<std::string> seen;
    for (int draw = 0; draw < 20; ++draw) {
        // The second request arrives before the first has been answered, and the draw must still
        // hold three different ids.
        Send<Call_PlayFab_UpdatePvPSlot>(true);
        SendAndSettle<Call_PlayFab_UpdatePvPSlot>(true);
        const auto& ids = draws->back().PlayfabIDs;
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
        seen.insert(ids.begin(), ids.end());
    }
    // If the draws are even, three of six are picked each time, so a given opponent is missed
    // twenty times running with a chance of (1/2)^20, about one in a million.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_FALSE(seen.contains(account->PlayFabID));
}

TEST_F(RankTest, OpponentsAreCachedAndNeverTouchTheOwnSave) {
    const auto save = FixtureSave(Fixture::MidGame);
    const std::string good = AddOpponent("Good", 1, {{DataKey::PvPData, save->ToJson()}});
    Earn(9);
    SendAndSettle<Call_PlayFab_UpdatePvPData>();
    EXPECT_EQ(ProgressOf(Cloud(DataKey::PvPData)), 9);

    // Stops the game clock, which changes the save every second.
    Send<Event_Maintenance>();
    // Reading an opponent's save must not write to this player's preferences, so all values are
    // compared before and after.
    const Preferences::Values before = Prefs().All();
    const auto answers = Collect<Event_PlayFab_GetUserPvPData>();
    for (const std::string& id :
         {good, AddOpponent("Absent", 1), AddOpponent("Broken", 1, {{DataKey::PvPData, "?"}}), good}) {
        SendAndSettle<Call_PlayFab_GetUserPvPData>(id);
    }
    EXPECT_TRUE(Prefs().All() == before);
    PassMinutes(61);
    SendAndSettle<Call_PlayFab_GetUserPvPData>(good);
    const auto opponent = answers->at(0);
    EXPECT_EQ(opponent->PlayFabID(), good);
    EXPECT_EQ(opponent->Level(), save->Level);
    EXPECT_FALSE(answers->at(1) || answers->at(2));
    // The same pointer means that the opponent was kept and not read again.
    EXPECT_EQ(answers->at(3), opponent);
    // After 61 minutes a new object is built. The old one is still held here, so the two addresses
    // cannot be equal by chance.
    EXPECT_TRUE(answers->at(4) && answers->at(4) != opponent);
}

}  // namespace
