/*
 * Runs two copies of the game as separate processes against one server, to check what two players
 * see of each other and how a second device takes over a session. A test composes two scripts, and
 * PlayBoth() starts a process for each and waits for the outcome. The scripts fall into step at
 * their meet lines, which name the shared folder, so both must contain the same number of them.
 */
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/protocol/Names.h"
#include "backend/rivals/Rivals.h"
#include "backend/service/Operator.h"
#include "backend/support/ServerProcess.h"

namespace {

/// Two game processes on one real server. They keep in step by `meet`.
class TwoGamesTest : public testing::Test {
protected:
    void PlayBoth(const std::string& firstScript, const std::string& secondScript) {
        Process first = Start("first", firstScript);
        Process second = Start("second", secondScript);
        // One that has failed would leave the other waiting for ever.
        const auto failed = [](Process& game) { return !game.IsRunning() && game.Wait() != 0; };
        // Ends when both processes have finished, or as soon as one has exited with a code other
        // than 0.
        while ((first.IsRunning() || second.IsRunning()) && !failed(first) && !failed(second)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A process that is still running does not count as failed, so when one breaks off, the
        // output shown is that of the one at fault and not of its waiting partner.
        EXPECT_FALSE(failed(first)) << first.Output();
        EXPECT_FALSE(failed(second)) << second.Output();
    }

    // The order of these members matters. The folder must exist before meet reads its path, and
    // the database before the server that is built on it. They are destroyed in reverse, so the
    // server goes before its database.
    TemporaryFolder folder;
    const std::string meet = "meet \"" + folder.Path().string() + '"';
    backend::TestDatabase database{backend::DatabaseKind::SQLite};
    backend::ServerProcess server{database};

private:
    Process Start(const std::string& name, const std::string& script) {
        const auto file = folder.Path() / (name + ".drive");
        // The stream is a temporary that closes at the end of this statement, so the script is
        // completely written before the process that reads it starts.
        std::ofstream(file) << "server " << server.url << '\n' << script;
        return Process({backend::SiblingProgram("drive"), file}, folder.Path() / (name + ".log"));
    }
};

// Only a duel puts a player on the arena's board, so each first fights the champion, who stays on top.
constexpr char Encounter[] = R"(nickname {me}
    battle {save}
    tap PvPButton
    until 10 hidden UIpopupPvP_OtherSlot[0]/cover
    tap UIpopupPvP_OtherSlot[0]
    tap UIPopupPvPReady_BattleButton
    until 120 shown UIPopup_PvPResult
    wait 0.5
    tap UIPopupPvPResult_CloseButton
    wait 5

    tap ChatBar
    until 300 shown ChatWindow
    type UIChat_Input/field "{me} 왔어요"
    enter
    until 300 shown UIChatText_Me
    {meet}
    until 300 text UIChatText_Other/words = "{other} 왔어요"
    expect text UIChatText_Other/sender has {other}
    tap UIChatText_Other
    tap UIPopup_ChatUserPop/profile
    until 10 text UIPopup_OtherUserInfo/nickname = {other}
    back
    back
    tap UIChat_CloseButton

    tap PvPButton
    until 10 hidden UIpopupPvP_OtherSlot[1]/cover
    expect text UIpopupPvP_OtherSlot[1]/nickname = {other}
    until 10 count UIPopup_PvP/grid/RankFace = 3
    expect text UIPopup_PvP/grid/RankFace[{otherRow}]/nickname = {other}
    {meet}
    tap UIpopupPvP_OtherSlot[1]
    tap UIPopupPvPReady_BattleButton
    until 120 shown UIPopup_PvPResult
    expect text UIPopup_PvPResult/rival/nickname = {other}
    expect shown UIPopup_PvPResult/mine/{verdict})";

TEST_F(TwoGamesTest, TwoPlayersChatSeeEachOthersProfileAndRankAndDuel) {
    // Stronger than the one player and weaker than the other, which settles their ranks.
    std::vector<backend::Rival> rivals = backend::MakeRivals();
    // Copies the fourth rival from the end. With fewer than four, the unsigned subtraction wraps
    // around to a huge index and at() throws.
    backend::Rival champion = rivals.at(rivals.size() - 4);
    champion.scores = {{backend::Board::PvP, 9000}};
    backend::Operator(database.Location()).AddRivals({champion});

    const auto encounter = [this](const char* me, const char* save, const char* other, int otherRow,
                                  const char* verdict) {
        using namespace fmt::literals;
        // The arguments are named because the script uses several of them more than once and in an
        // order of its own.
        return fmt::format(Encounter, "me"_a = me, "save"_a = save, "other"_a = other, "otherRow"_a = otherRow,
                           "verdict"_a = verdict, "meet"_a = meet);
    };
    // Board rows count from 0. The champion holds row 0, the stronger player row 1 and the weaker
    // one row 2, so each script is given the row of the other player: 2 for the first, 1 for the
    // second.
    PlayBoth(encounter("고인물", "capped", "새내기", 2, "won"), encounter("새내기", "mid", "고인물", 1, "lost"));
}

TEST_F(TwoGamesTest, ASecondDeviceTakesTheSessionOverWithItsProgress) {
    const std::string account = "account " + std::string(64, 'a');
    // Both scripts use one account, and three meetings order them. At the first, the progress has
    // been saved, so the second device may load it. At the second, that device is in battle and
    // has seen the 4242. At the third, the first game has ended, and the second goes on for 12
    // seconds to show that no dialog reaches it.
    PlayBoth(fmt::format(R"({0}
                            battle mid Mileage=4242
                            wait 3
                            tap SettingButton
                            tap UIPopup_Setting_SaveButton
                            until 5 text UIToast = 저장했습니다.
                            {1}
                            {1}
                            until 70 text Common/message has "다른 기기"
                            wait 0.5
                            back
                            tap Common/ok
                            ended
                            {1})",
                         account, meet),
             fmt::format(R"({0}
                            {1}
                            battle
                            expect item Mileage = 4242
                            {1}
                            {1}
                            wait 12
                            expect hidden Common)",
                         account, meet));
}

}  // namespace
