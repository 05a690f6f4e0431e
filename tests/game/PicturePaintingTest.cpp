/*
 * Checks painted text outlines and the sizes of sprite copies. For outlines, one text block is
 * painted bare and outlined; the bare picture is then outlined again with plain QPainter calls and
 * the two results are compared channel by channel. For sprites, one picture is requested at many
 * sizes and each copy is held between a lower and an upper bound.
 */
#include <gtest/gtest.h>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "drive/TestWindow.h"
#include "game/Pictures.h"
#include "ui/paint/Sprites.h"
#include "ui/paint/TextBlock.h"

namespace {

/// The outline as a painter draws it: the silhouette in the outline's colour, stamped behind the text.
QImage StampedOutline(const QImage& text, QColor outline, qreal reach) {
    QImage silhouette = text.copy();
    QPainter tint(&silhouette);
    // SourceIn keeps the text's coverage and replaces its colour, so soft glyph edges stay soft. A
    // translucent outline colour thins the silhouette further.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(silhouette.rect(), outline);
    tint.end();
    QImage image = text.copy();
    QPainter painter(&image);
    // DestinationOver slips each stamp beneath what is already there, so the text stays on top
    // without being drawn again.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    const int stamps = reach < 2.5 ? 8 : 16;
    for (int i = 0; i < stamps; ++i) {
        // Stamps stand evenly on a circle and land on whole pixels: with 8 stamps and a reach of
        // 1.02, the one at 45 degrees is offset by 0.72 both ways, which rounds to (1, 1).
        const qreal angle = 2 * std::numbers::pi * i / stamps;
        painter.drawImage(QPoint(qRound(reach * std::cos(angle)), qRound(reach * std::sin(angle))), silhouette);
    }
    // An extra stamp further down makes the outline heavier below the text; a reach of 3.4 puts it
    // 6 pixels down.
    painter.drawImage(QPoint(0, qRound(reach * 1.7)), silhouette);
    return image;
}

TEST(PicturePaintingTest, AnOutlineLooksAsIfTheSilhouetteWereStampedBehindTheText) {
    TestWindow::Get();
    struct Case {
        qreal size, scale;
        QColor outline;
    };
    // Thin outlines take 8 stamps and thick ones 16; a clear outline colour lets the text's own edge show through.
    for (const Case& test :
         {Case{24, 0.5, QColor("#1b1f33")}, Case{60, 1, QColor("#1b1f33")}, Case{40, 1, QColor(200, 40, 40, 120)}}) {
        SCOPED_TRACE(test.size);
        const TextBlock block(RichText::Parse("Lv 329 <color=#ff8800>+3</color>", test.size), test.size, 0,
                              Qt::AlignCenter);
        const QImage bare = block.Paint(test.scale, Qt::white, Qt::transparent, "");
        const QImage outlined = block.Paint(test.scale, Qt::white, test.outline, "");
        // Stops here on unequal sizes, since LargestDifference would answer 255 and the last check
        // would then pass without an outline.
        ASSERT_EQ(outlined.size(), bare.size());
        // The reach is 8.5 % of the text size, at most 5, then scaled, and at least 1. Size 24 at
        // scale 0.5 gives 1.02 and so 8 stamps; size 60 at scale 1 is capped from 5.1 to 5 and
        // takes 16.
        const qreal reach = std::max(1.0, std::min(test.size * 0.085, 5.0) * test.scale);
        const QImage expected = StampedOutline(bare, test.outline, reach);
        // Each stamp rounds on its own, so a clear outline may drift by a few steps of 255.
        EXPECT_LE(LargestDifference(outlined, expected), 4);
        EXPECT_GT(LargestDifference(outlined, bare), 60) << "no outline was drawn";
    }
}

TEST(PicturePaintingTest, ASpriteAskedForAtASizeComesAsTheSmallestCopyThatIsStillAsLarge) {
    const QImage whole = Sprites::Get("tab_inventory");
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(Sprites::Get("tab_inventory", {}).size(), whole.size());
    // A request beyond the picture's own size is answered with the whole picture, not an enlarged
    // one.
    EXPECT_EQ(Sprites::Get("tab_inventory", whole.size() * 2).size(), whole.size());
    // Half the width and one more stand on either side of the point where a half-size copy stops
    // being enough. The last entry asks for the full width both ways, so the sprite must be at
    // least as high as it is wide.
    for (const int wanted : {1, 30, 60, 100, whole.width() / 2, whole.width() / 2 + 1, whole.width()}) {
        SCOPED_TRACE(wanted);
        const QImage copy = Sprites::Get("tab_inventory", {wanted, wanted});
        EXPECT_GE(copy.width(), wanted);
        EXPECT_GE(copy.height(), wanted);
        // Bounds the waste: a wish for 60 must give fewer than 120 pixels, and a wish for 1 fewer
        // than 96. The whole picture is exempt, as it is the answer when no smaller copy suffices.
        if (copy.size() != whole.size()) EXPECT_LT(copy.width(), 2 * std::max(wanted, 48));
    }
    EXPECT_TRUE(Sprites::Get("no_such_sprite", {10, 10}).isNull());
}

}  // namespace
