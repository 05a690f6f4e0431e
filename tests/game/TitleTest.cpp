/*
 * Checks the way from launch to battle: which nicknames are refused, how the title's road scrolls,
 * which language the legal texts use, and when the game quits instead of going on. The tests
 * prepare the device settings or the embedded backend, launch the game by script and then read the
 * screen or the quit flag. The nickname test needs no game at all.
 */
#include <algorithm>

#include "backend/service/EmbeddedBackend.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "frame/define/ConstantSets.h"
#include "frame/text/BadWords.h"
#include "frame/text/TextManager.h"
#include "game/GameTest.h"

namespace {

using TitleTest = GameTest;

// Pairs each name with the text id of its refusal, where 0 means accepted. Length counts
// characters, not bytes: the eight Korean syllables pass although they take 24 bytes in UTF-8, and
// nine digits do not. Length is also judged before content, and blanks at the end do not help to
// reach the minimum: "a  " is refused for its length, while "ab " is long enough and is refused as
// forbidden.
TEST(NicknameTest, LengthLettersAndWordsAreChecked) {
    constexpr int Length = TextManager::Text_NicknameLength;
    constexpr int Forbidden = TextManager::Text_Toast_BadWord;
    const std::pair<const char*, int> cases[] = {{"용사", 0},          {"Ab3가나다라힣", 0}, {"가나다라마바사아", 0},
                                                 {"a", Length},        {"a  ", Length},      {"123456789", Length},
                                                 {"ab ", Forbidden},   {"ㄱㄴ", Forbidden},  {"<br>", Forbidden},
                                                 {"xFuCkx", Forbidden}};
    for (const auto& [name, refusal] : cases) EXPECT_EQ(NicknameRefusal(name), refusal) << name;
}

// There is no expectation here beyond getting through EnterBattle() once the Stage board has been
// reset.
TEST_F(TitleTest, ThePromptComesWithoutAnyRankedHero) {
    Backend().GetOperator().ResetBoard("Stage");
    EnterBattle();
}

TEST_F(TitleTest, TheRoadStaysInOnePieceThroughSlowFrames) {
    Play("launch\n until 5 shown UITtile_GoogleLoginButton");
    const SceneObject* title = Scenes::Instance().FindRoot(Name_Scene::Title);
    ASSERT_NE(title, nullptr);
    const SceneObject* window = title->Find("TitleBackground")->Find("Window");
    ASSERT_NE(window, nullptr);
    // Sorting by z comes first because the pieces change places as they come round, so their order
    // as children says nothing about who is next to whom. Places of 408, 0 and 204 give the gaps
    // 204 and 204. With fewer than three pieces, at() throws.
    const auto gaps = [window] {
        std::vector<float> places;
        for (const SceneObject* piece : window->Children()) {
            if (piece->Name == "Back") places.push_back(piece->LocalPosition.z);
        }
        std::ranges::sort(places);
        return std::vector<float>{places.at(1) - places.at(0), places.at(2) - places.at(1)};
    };
    // Frames of uneven length, as while the sign-in and the first loads keep the machine busy, and past the time
    // at which every piece has come round once.
    for (const float step : {0.7f, Frame, 0.45f, 2.3f, Frame, 0.9f}) {
        Advance(12, step);
        // A piece put back at a fixed place, without the distance by which it had overshot, would
        // leave a gap that grows with the length of the frame.
        for (const float gap : gaps()) EXPECT_NEAR(gap, 204, 0.01f) << step;
    }
}

TEST_F(TitleTest, TheLegalTextsComeInTheChosenLanguage) {
    Play(
        "launch\n until 5 shown UITtile_GoogleLoginButton\n wait 1\n tap UITtile_GoogleLoginButton\n"
        "until 5 shown termsPanel\n"
        "expect text termsPanel/Document[0]/Caption has \"개인정보 처리방침\"\n"
        "expect text termsPanel/Document[1]/Caption has 이용약관");
    // The next start signs in by itself and asks again, since nothing was agreed to.
    Play(
        "language en\n launch\n until 5 shown termsPanel\n"
        "expect text termsPanel/Document[0]/Caption has \"Privacy Policy\"\n"
        "expect text termsPanel/Document[1]/Caption has \"Terms of Service\"");
}

TEST_F(TitleTest, APublishedUpdateEndsTheRunAtTheLogo) {
    Play("set store_update=available\n launch\n wait 4\n expect hidden TitleScene");
    EXPECT_TRUE(device.system.quit);
}

TEST_F(TitleTest, ABannedPlayerGetsADialogThatOnlyQuits) {
    // The name has to be set before the battle starts, because the account is looked up by it
    // afterwards, and value() throws if there is none.
    nickname = "말썽꾼";
    EnterBattle();
    Backend().GetOperator().Ban(Backend().GetOperator().FindAccount(nickname).value(), "<size=200>cheating");
    // Back is pressed before the button is tapped, so the script would fail at the tap if back
    // could close the dialog.
    Play("allow Banned\n allow 1002\n launch\n until 10 shown Common\n wait 1\n back\n tap Common/ok");
    EXPECT_TRUE(device.system.quit);
}

}  // namespace
