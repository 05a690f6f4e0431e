#include "drive/TestWindow.h"
#include "engine/LifeCycle.h"
#include "frame/format/Tags.h"
#include "game/GameTest.h"
#include "ui/base/UIStage.h"
#include "ui/common/UIItem.h"
#include "ui/paint/RichText.h"

namespace {

using WidgetsTest = GameTest;

TEST(RichTextTest, ReadsTheGamesTagsAndNothingElse) {
    const RichText text =
        RichText::Parse("a<color=#FF000080><size=+10>b</size></color><br><img src=\"http://x\"></size>", 30);
    EXPECT_EQ(text.plain, "ab\u2028<img src=\"http://x\">");
    EXPECT_EQ(text.spans[1].color, QColor(255, 0, 0, 128));
    EXPECT_EQ(text.spans[1].size, 40);
    EXPECT_EQ(text.spans.back().size, 30);

    const std::string hostile = "<color=#00FF00><size=200><sprite=0><br>";
    EXPECT_EQ(RichText::Parse(QString::fromStdString(EscapeTags(hostile)), 30).plain.toStdString(), hostile);
}

TEST_F(WidgetsTest, AReusedItemCellKeepsNothingOfItsLastItem) {
    EnterBattle();
    UIStage& stage = UIStage::Current();
    auto& cell = static_cast<UIItem&>(stage.Create("UIItem", stage));
    UIComponent::Wake(cell);
    auto& face = static_cast<Panel&>(Find("UIItem/face"));
    auto& icon = *FindAll<Icon>(&face).front();
    const QColor plain = face.GetColor();
    cell.Set(Type_Item::Gold, 0, 1);
    Step();

    // The sword's picture has yet to load, and the gold's is at hand: the later request must still win.
    cell.Set(Type_Item::Equipment, 28, 1);
    EXPECT_NE(face.GetColor(), plain);
    cell.Set(Type_Item::Gold, 0, 12345);
    Step();
    EXPECT_EQ(face.GetColor(), plain);
    EXPECT_EQ(icon.Sprite(), "icon_gold");
    EXPECT_EQ(TextOf("UIItem[-1]"), "1만 2345");

    cell.Set(Type_Item::Equipment, 27, 1);
    cell.Destroy();
    Engine::Service<LifeCycle>().FinishDestruction();
    StepFrames(2);
}

TEST_F(WidgetsTest, AFingerThatScrollsTheListBuysNothing) {
    Play("battle mid\n tap CharacterTab\n mark text Attack/level");
    TestWindow& window = TestWindow::Get();
    window.Settle();
    QQuickItem& button = Find("Attack/upgrade");
    const QPointF start = button.mapToScene(button.boundingRect().center());
    window.Press(start);
    for (int step = 1; step <= 6; ++step) window.Move(start - QPointF(0, 8 * step));
    Advance(0.5);
    window.Release(start - QPointF(0, 48));
    EXPECT_LT(button.mapToScene(button.boundingRect().center()).y(), start.y());
    Play("expect text Attack/level same");
}

}  // namespace
