#include <QtQuick/private/qquickitem_p.h>

#include "drive/TestWindow.h"
#include "game/GameTest.h"
#include "ui/base/Items.h"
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

}  // namespace
