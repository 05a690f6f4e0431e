/*
 * Checks that the numbers and names on various screens agree with the values behind them. Most
 * tests start a battle from a named save with a few values overridden, open the screen in question
 * and compare its text. Where a label packs several values together, the test takes its text apart
 * with LinesOf or a regular expression.
 */
#include <regex>

#include "game/GameTest.h"

namespace {

class FiguresTest : public GameTest {
protected:
    /// The lines of a label that shows one value a line.
    std::vector<std::string> LinesOf(const std::string& path) {
        std::vector<std::string> lines;
        std::istringstream text(TextOf(path));
        // Blank lines are kept, so positions hold; a newline at the very end adds no entry.
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(FiguresTest, EnglishAmountsAreInThousandsMillionsAndBeyond) {
    // The same 10536 reads 10.536K in English and 1만 536 in Korean, which groups by ten thousand.
    Play(R"(language en
            battle late Gold=10536 Diamond=1200000000
            expect text PlayerBar/goldPurse/amount = 10.536K
            expect text PlayerBar/diamondPurse/amount = 1.2B
            tap WorldBossButton
            until 3 shown UIPopup_WorldBoss/UIWorldBossRankInfo
            expect text UIPopup_WorldBoss/UIWorldBossRankInfo[0]/result = 19.952Qi
            back
            language ko
            battle late Gold=10536
            expect text PlayerBar/goldPurse/amount = "1만 536")");
}

TEST_F(FiguresTest, TheLevelPageCountsThePointsThatLevelsBring) {
    // Two taps bring 6 points, 3 for each level.
    Play(R"(battle new Exp=40000
            tap CharacterTab
            tap UITap_SubButton[1]
            expect text TapUICharacter_Level/points = 0
            tap UICharacterLevel_Up_Button
            tap UICharacterLevel_Up_Button
            expect text PlayerBar/points = 6
            expect text TapUICharacter_Level/points = 6)");
}

TEST_F(FiguresTest, TheExperienceFiguresCountFromTheStartOfTheLevelAsThePercentageDoes) {
    // Level 12 runs from 2891 to 3668.
    Play("battle new /U_L=12 Exp=3128\n tap CharacterTab\n tap UITap_SubButton[1]");
    std::smatch parts;
    const std::string text = TextOf("TapUICharacter_Level/expText");
    ASSERT_TRUE(std::regex_match(text, parts, std::regex(R"((\d+)/(\d+) \((\d+)%\))"))) << text;
    EXPECT_EQ(parts[2], "777");
    // Integer division rounds down: 237 * 100 / 777 gives 30.
    EXPECT_EQ(std::stoi(parts[3]), std::stoi(parts[1]) * 100 / 777);
}

TEST_F(FiguresTest, AGuideQuestCountedPastItsGoalShowsTheGoal) {
    // The third quest asks for 5 kills.
    Play(R"(battle new /M_GQ=2 /M_GQC=20
            expect text GuideQuest/progress = 5
            expect text GuideQuest/target = 5)");
}

TEST_F(FiguresTest, ADungeonHasNoBestRunBeforeTheFirst) {
    // Dice keeps the record of its save, which shows that the dash belongs to the dungeon without
    // a run.
    Play(R"(battle mid /DGS3/0=0 /DGS3BL/0=1
            tap DungeonButton
            expect text Gold/recordLevel = -
            expect text Gold/recordValue = -
            expect text Dice/recordLevel has Lv)");
}

TEST_F(FiguresTest, TheProfileGivesNoHyperCriticalChanceUntilASuperCriticalIsPossible) {
    Play("battle new\n open UIPopup_UserInfo");
    const std::vector<std::string> values = LinesOf("UIPopup_UserInfo/values");
    // Stops here when lines are missing, as the indices below reach 8.
    ASSERT_GE(values.size(), 9u);
    EXPECT_EQ(values[5], "0.0%");  // super critical chance
    EXPECT_EQ(values[7], "0.0%");
    EXPECT_EQ(values[8], "0.0%");
}

TEST_F(FiguresTest, TheWorldBossRewardTabShowsWhatDamagePaysNotTheRankingAgain) {
    // The ranking is loaded first, so rows that stayed behind on the reward tab would be counted.
    Play(R"(battle late
            tap WorldBossButton
            until 3 shown UIPopup_WorldBoss/UIWorldBossRankInfo
            tap RewardTab
            wait 1
            expect count UIPopup_WorldBoss/UIWorldBossRankInfo = 0
            expect count UIPopup_WorldBoss/UIRewardTier = 6)");
}

TEST_F(FiguresTest, RivalsHaveNamesOfTheLanguageTheGameStartedIn) {
    // The language is set before the battle starts, because the names follow the one in use then.
    Play(R"(language en
            battle new
            tap RankButton
            until 3 shown UIPopup_Rank/UIRankInfo
            expect text UIPopup_Rank/UIRankInfo[0]/nickname = DawnKing)");
}

}  // namespace
