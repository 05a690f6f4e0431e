/*
 * Plays duels and opens leaderboards in the wired game, whose requests pass through a wire that
 * counts calls and can be told to fail. Scripts tap and wait as a player would, while some answers
 * are sent straight onto the message bus to bring data that the backend would not give. Tests on
 * foreign names end by checking that nothing was downloaded.
 */
#include "frame/bus/MessageManager.h"
#include "game/WiredGameTest.h"
#include "player/Data_User.h"
#include "player/GeneratedSave.h"
#include "rules/Data_Rank.h"

namespace {

// Would change size, fetch a picture or have {0} filled in if a label took it for markup or a
// format. Shown letter by letter, it does none of these.
const std::string Tagged = R"(<size=300><img src="http://evil.test/a.png">{0})";

class ArenaTest : public WiredGameTest {
protected:
    /// From the open lobby to the open lobby.
    void WinADuel() {
        // The result window must withstand the back key, as the next line still taps its close
        // button. The last taps reopen the lobby, so that a second duel can follow.
        Play(R"(tap UIpopupPvP_OtherSlot[0]
                tap UIPopupPvPReady_BattleButton
                expect hidden UIBasePopup
                until 90 shown UIPopup_PvPResult
                expect shown mine/won
                expect shown rival/lost
                expect text mine/gain = +100
                back
                tap UIPopupPvPResult_CloseButton
                expect hidden UIBasePopup
                wait 4
                tap PvPButton
                wait 1)");
    }
};

TEST_F(ArenaTest, DuelsMoveThePlayerUpTheBoardAndAFailedFetchLosesNoPoints) {
    Play("battle late PvPToken=0\n tap PvPButton\n wait 1\n expect shown unranked");
    WinADuel();
    Play("expect text own/result = 100\n expect item PvPToken = 1000\n mark text own/place");

    Play("allow Down\n battle");
    // The next leaderboard request fails. The lobby must then say so and not call the player
    // unranked, which would pass a failed fetch off as a score of nothing.
    wire->Add({.call = backend::Call::GetLeaderboard, .error = backend::Error{500, "Down"}});
    Play("tap PvPButton\n tap UIPopup_Common/ok\n expect text entries has 불러오지\n expect hidden unranked");
    WinADuel();
    // 100 from the first duel and 100 from this one: had the failed fetch counted as zero, this
    // would read 100. A falling place number means a rise on the board.
    Play("expect text own/result = 200\n expect text own/place fell");
}

TEST_F(ArenaTest, AHostileOpponentIsShownAsItIsAndCanBeFought) {
    Play("battle late");
    const auto save = GenerateSave(0.5, 1);
    for (auto* groups : {&save->SkillSlots, &save->PetSlots}) {
        // Puts the same outsized number into each skill and pet slot, to show that a rival's save
        // can't break the window or the fight.
        for (auto& group : *groups) std::ranges::fill(group, 99999);
    }
    save->Grade = 99;
    backend::Operator& admin = Backend().GetOperator();
    admin.AddRivals({{.name = "Hostile", .data = {{backend::DataKey::PvPData, save->ToJson()}}},
                     {.name = "Broken", .data = {{backend::DataKey::PvPData, "{"}}}});

    Play("tap PvPButton\n wait 1");
    // The backend would refuse to store such a name; another server might not.
    MessageManager::SendMessage<MessageID::Event_PlayFab_UpdatePvPSlot>(
        {{*admin.FindAccount("Hostile"), *admin.FindAccount("Broken")}, {Tagged, "Broken"}, {-5, 0}});
    Play(R"(wait 1
            expect count UIpopupPvP_OtherSlot = 2
            expect shown UIpopupPvP_OtherSlot[1]/LoadingScript)");
    EXPECT_EQ(TextOf("UIpopupPvP_OtherSlot[0]/nickname"), Tagged);
    Play("tap UIpopupPvP_OtherSlot[0]\n expect count rival/hole = 11");
    EXPECT_EQ(TextOf("rival/nickname"), Tagged);
    Play("tap UIPopupPvPReady_BattleButton\n until 90 shown UIPopup_PvPResult");
    EXPECT_EQ(TextOf("rival/nickname"), Tagged);
    EXPECT_EQ(wire->Count(backend::Fault::Download), 0);
}

class LeaderboardTest : public WiredGameTest {
protected:
    // Sends a board as if the server had answered. The entries share name and score and take
    // places from 1; the last argument mixes a word, a negative number and empty parts, which the
    // row's photo has to skip.
    static void Answer(const std::string& board, int entries, const std::string& name, int score) {
        Msg_Rank list{.BoardName = board};
        for (int i = 0; i < entries; ++i) {
            list.Ranks.push_back(std::make_shared<Data_Rank>("?", i + 1, name, score, false, "x#-1#99999##"));
        }
        MessageManager::SendMessage<MessageID::Event_PlayFab_Ranks>(list);
    }
};

TEST_F(LeaderboardTest, TheNewestAnswerAloneIsListedAndItsNamesAreShownAsTheyAre) {
    Play("battle mid\n tap WorldBossButton\n wait 1");
    Answer("WorldBoss", 50, "Overtaken", 1);
    // Two frames let the first list begin to fill before the next answer overtakes it. Rows left
    // over or arriving late would make the count differ from 40.
    StepFrames(2);
    Answer("WorldBoss", 40, Tagged + std::string(10000, 'W'), -7);
    // Belongs to a board that is not open, so its three entries must not replace the list.
    Answer("Event", 3, "Elsewhere", 1);
    // Rows count from 0, so 39 is the last of 40. Its score of -7 is shown as 0.
    Play("wait 1\n expect count entries/UIRankRow = 40\n expect text entries/UIRankRow[39]/result = 0");
    EXPECT_TRUE(TextOf("entries/UIRankRow[0]/nickname").starts_with(Tagged));

    // A shorter answer must also take away the rows it no longer needs.
    Answer("WorldBoss", 2, "Few", 1);
    Play("expect count entries/UIRankRow = 2");
    Answer("WorldBoss", 0, "", 0);
    Play("expect text entries has 없습니다");
    EXPECT_EQ(wire->Count(backend::Fault::Download), 0);
}

TEST_F(LeaderboardTest, TheStageBoardIsFetchedOnceAndItsPhotosOpenProfiles) {
    Play("battle new");
    // Taken after the battle has opened, so requests made on the way in don't count. Opening the
    // board twice may then add just one.
    const int fetches = wire->Count(backend::Call::GetLeaderboard);
    Play(R"(tap RankButton
            wait 1
            back
            tap RankButton
            expect text entries/UIRankRow[0]/place = 1
            tap entries/UIRankRow[1]/UIProfilePhoto)");
    EXPECT_EQ(wire->Count(backend::Call::GetLeaderboard), fetches + 1);
    EXPECT_EQ(TextOf("UIPopup_OtherUserInfo/nickname"), TextOf("entries/UIRankRow[1]/nickname"));
}

}  // namespace
