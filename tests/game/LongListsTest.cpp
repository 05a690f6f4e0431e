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

// Past its last step the pass opens at the end of its list, and there too no step is seen cut by the list's top.
TEST_F(LongListsTest, APassPastItsLastStepOpensOnWholeSteps) {
    for (const QSize size : {QSize(540, 960), QSize(1080, 2400)}) {
        TestWindow::Get().Resize(size);
        Play("battle new /U_L=100\n tap PassButton");
        const auto steps = FindItems(TestWindow::Get().Stage(), "GamePassStep");
        ASSERT_EQ(steps.size(), 30u);
        int seen = 0;
        for (const QQuickItem* step : steps) {
            const QQuickItem* list = step->parentItem();
            while (!list->inherits("QQuickFlickable")) list = list->parentItem();
            const QRectF box = step->mapRectToItem(list, step->boundingRect());
            if (box.bottom() <= 0 || box.top() >= list->height()) continue;
            ++seen;
            EXPECT_GE(box.top(), 0) << size.height() << ": " << step->objectName().toStdString();
            EXPECT_LE(box.bottom(), list->height()) << size.height();
        }
        EXPECT_GE(seen, 3) << size.height();
        EXPECT_TRUE(IsInView("GamePassStep[29]")) << size.height();
    }
    TestWindow::Get().Resize({540, 960});
}

}  // namespace
