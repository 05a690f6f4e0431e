#include <QtQuick/private/qquickitem_p.h>

#include "drive/TestWindow.h"
#include "game/GameTest.h"
#include "ui/base/Items.h"
#include "ui/widgets/Icon.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace {

using ListPaintingTest = GameTest;

bool Painted(QQuickItem* item) { return QQuickItemPrivate::get(item)->paintNode != nullptr; }

// A long list opens without painting the rows that lie beyond its ends, and paints each in the frame it scrolls in.
TEST_F(ListPaintingTest, RowsArePaintedAsTheyComeIntoView) {
    Play("battle late\n tap StageButton");
    TestWindow& window = TestWindow::Get();
    window.Draw();
    auto& list = *FindAll<ScrollView>(&Find("UIPopup_Stage")).front();
    std::vector<Label*> labels = FindAll<Label>(list.Content());
    std::erase_if(labels, [](const Label* label) { return !label->isVisible() || label->Text().empty(); });
    ASSERT_GT(labels.size(), 20u);
    EXPECT_TRUE(std::ranges::any_of(labels, Painted));
    EXPECT_FALSE(std::ranges::all_of(labels, Painted));

    for (const float end : {0.0f, 1.0f}) {
        list.SetVerticalNormalizedPosition(end);
        window.Draw();
    }
    EXPECT_TRUE(Painted(labels.front()));
    EXPECT_TRUE(Painted(labels.back()));
}

// A window put back in its pool lets go of its pictures, so that the windows kept for reuse do not fill the texture
// that pictures share; shown again, it paints them again.
TEST_F(ListPaintingTest, AWindowPutAwayLetsGoOfItsPicturesAndPaintsThemWhenShownAgain) {
    Play("battle late\n tap StageButton");
    TestWindow& window = TestWindow::Get();
    window.Draw();
    QQuickItem& popup = Find("UIPopup_Stage");
    const QQuickItem* rows = FindAll<ScrollView>(&popup).front()->Content();
    std::vector<QQuickItem*> pictures;
    for (QQuickItem* item : FindAll<QQuickItem>(&popup)) {
        const bool picture = qobject_cast<Label*>(item) || qobject_cast<Icon*>(item);
        if (picture && Painted(item) && !rows->isAncestorOf(item)) pictures.push_back(item);
    }
    ASSERT_GT(pictures.size(), 5u);

    Play("back");
    window.Draw();
    EXPECT_TRUE(std::ranges::none_of(pictures, Painted));
    Play("tap StageButton");
    window.Draw();
    EXPECT_TRUE(std::ranges::all_of(pictures, Painted));
}

}  // namespace
