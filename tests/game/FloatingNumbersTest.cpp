/*
 * Plays battles and checks that the numbers floating over them cover neither the interface nor
 * each other. Two things are compared in layout pixels: the areas the stage wants kept clear, and
 * the boxes of the texts in the world view's picture. Each test plays a script into a fight,
 * checks that the widgets lie within those areas, then steps and draws frame by frame and holds
 * the numbers against the areas. The second check rests on the first, since a number over a widget
 * outside the areas would go unnoticed.
 */
#include <QQuickItem>

#include "drive/ItemPaths.h"
#include "drive/TestWindow.h"
#include "engine/Drawables.h"
#include "game/GameTest.h"
#include "ui/base/Items.h"
#include "ui/base/UIStage.h"
#include "ui/widgets/Widgets.h"
#include "view/SceneView.h"

namespace {

/// Rounding of the mapping to the screen, in layout pixels.
constexpr qreal Slack = 1;

class FloatingNumbersTest : public GameTest {
protected:
    /// Every name, bar, counter and button over the battle lies in an area that the numbers keep out of.
    void ExpectTheInterfaceKeptClear() {
        UIStage& stage = UIStage::Current();
        const std::vector<QRectF> areas = stage.KeepClearAreas();
        const QRectF screen(0, 0, stage.width(), stage.height());
        for (QQuickItem* item : FindAll<QQuickItem>(&stage)) {
            const bool widget = qobject_cast<Label*>(item) || qobject_cast<Icon*>(item) || qobject_cast<Gauge*>(item) ||
                                qobject_cast<Button*>(item);
            // Widgets that cannot be seen need no area, so hidden, undrawn and backstage ones are
            // passed over.
            if (!widget || !item->isVisible() || IsUndrawn(*item) || stage.Backstage().isAncestorOf(item)) continue;
            const QRectF place = item->mapRectToItem(&stage, item->boundingRect());
            if (place.isEmpty() || !place.intersects(screen)) continue;
            // A single area has to hold the whole widget; lying partly in each of two neighbours
            // does not count. With Slack, a widget that starts at x = 9.5 still fits an area that
            // starts at 10.
            const bool inside = std::ranges::any_of(
                areas, [&](const QRectF& area) { return area.adjusted(-Slack, -Slack, Slack, Slack).contains(place); });
            EXPECT_TRUE(inside) << PathOf(item) << " at " << place.x() << "," << place.y() << " " << place.width()
                                << "x" << place.height();
        }
    }

    /// For a while of fighting, every frame's numbers stand apart from each other and from the interface.
    void ExpectTheNumbersApart(double seconds) {
        int seen = 0;
        for (int frame = 0; frame < seconds / Frame; ++frame) {
            Step();
            TestWindow::Get().Draw();
            const std::vector<QRectF> numbers = NumbersOnScreen();
            seen += static_cast<int>(numbers.size());
            // Read anew in each frame, so that the check follows an interface that changes during
            // the fight.
            const std::vector<QRectF> areas = UIStage::Current().KeepClearAreas();
            for (size_t index = 0; index < numbers.size(); ++index) {
                // Starting at index + 1 compares each pair once and no number with itself. Boxes
                // that merely share an edge pass, because QRectF::intersects needs some common
                // surface.
                for (size_t other = index + 1; other < numbers.size(); ++other)
                    ASSERT_FALSE(numbers[index].intersects(numbers[other])) << "frame " << frame;
                for (const QRectF& area : areas)
                    ASSERT_FALSE(numbers[index].intersects(area))
                        << "frame " << frame << " " << numbers[index].x() << "," << numbers[index].y() << " "
                        << numbers[index].width() << "x" << numbers[index].height() << " in " << area.x() << ","
                        << area.y() << " " << area.width() << "x" << area.height();
            }
        }
        // A fight without a single number would otherwise pass, as the loops above would have
        // nothing to compare.
        EXPECT_GT(seen, 0);
    }

private:
    /// The boxes of the drawn texts in layout pixels, their characters put together: those of one text follow each
    /// other at one height.
    static std::vector<QRectF> NumbersOnScreen() {
        UIStage& stage = UIStage::Current();
        const auto picture = stage.World().Frame();
        if (!picture) return {};
        // Corners run from -1 to 1 with y pointing up, layout pixels from 0 with y pointing down:
        // corner (0, 1) lands at half the width and y = 0.
        const auto onScreen = [&](Vec3 corner) {
            return QPointF((corner.x + 1) / 2 * stage.width(), (1 - corner.y) / 2 * stage.height());
        };
        std::vector<QRectF> texts;
        float top = 0, bottom = 0;
        // Each glyph has four corners, of which the first and third span its box. The condition
        // adds 3 to the index because subtracting 3 from the size of an empty list would wrap
        // around.
        for (size_t corner = 0; corner + 3 < picture->text.size(); corner += 4) {
            const QRectF glyph(onScreen(picture->text[corner].position), onScreen(picture->text[corner + 2].position));
            const float glyphTop = picture->text[corner].position.y, glyphBottom = picture->text[corner + 2].position.y;
            if (texts.empty() || glyphTop != top || glyphBottom != bottom) {
                texts.push_back(glyph);
                top = glyphTop;
                bottom = glyphBottom;
            } else {
                texts.back() |= glyph;
            }
        }
        return texts;
    }
};

TEST_F(FloatingNumbersTest, InTheArenaTheNumbersLeaveTheHeaderAndEachOtherClear) {
    Play(
        "battle late\n tap PvPButton\n wait 1\n tap UIpopupPvP_OtherSlot[0]\n tap UIPopupPvPReady_BattleButton\n wait "
        "2");
    ExpectTheInterfaceKeptClear();
    ExpectTheNumbersApart(3);
}

TEST_F(FloatingNumbersTest, AgainstTheWorldBossAndInACrowdedStageAsWell) {
    Play("battle mid\n tap WorldBossButton\n tap UIModeEnterButton\n wait 5");
    ExpectTheInterfaceKeptClear();
    ExpectTheNumbersApart(2);
    Play("battle late\n wait 4");
    ExpectTheInterfaceKeptClear();
    ExpectTheNumbersApart(2);
}

}  // namespace
