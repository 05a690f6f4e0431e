#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "frame/define/PopupNames.h"
#include "game/GameTest.h"
#include "ui/base/Requests.h"
#include "ui/base/UIStage.h"

namespace {

class LongListsTest : public GameTest {
protected:
    size_t Rows() { return FindItems(TestWindow::Get().Stage(), "UIPopup_Stage_Button").size(); }
};

TEST_F(LongListsTest, TheStageWindowShowsTheRowsInViewAtOnceAndMakesTheRestInItsNextFrame) {
    Play("battle new");
    OpenPopup(PopupName::UIPopup_Stage);
    Step();
    const size_t first = Rows();
    EXPECT_GT(first, 3u);
    EXPECT_LT(first, 20u);
    Step();
    EXPECT_EQ(Rows(), 20u);
    // Filled as the first ones are: its number, then its loot.
    EXPECT_TRUE(TextOf("UIPopup_Stage_Button[19]").starts_with("20 ")) << TextOf("UIPopup_Stage_Button[19]");

    // The rest stay made for the next opening.
    Play("back");
    OpenPopup(PopupName::UIPopup_Stage);
    Step();
    EXPECT_EQ(Rows(), 20u);
}

TEST_F(LongListsTest, ARowToScrollToBeyondTheFirstOnesHasAllMadeAtOnce) {
    Play("battle new /L_CSI=14 /L_PSI=15");
    OpenPopup(PopupName::UIPopup_Stage);
    Step();
    EXPECT_EQ(Rows(), 20u);
    EXPECT_TRUE(IsShown("UIPopup_Stage_Button[15]"));
}

}  // namespace
