#include <QQuickWindow>

#include "battle/BattleWorld.h"
#include "drive/TestWindow.h"
#include "frame/bus/MessageManager.h"
#include "game/GameTest.h"
#include "ui/base/UIStage.h"
#include "view/Lens.h"

namespace {

class ShippedWindow : public testing::Environment {
    void SetUp() override { TestWindow::UseShippedWindow(); }
    void TearDown() override { TestWindow::Shut(); }
};

const auto* const environment = testing::AddGlobalTestEnvironment(new ShippedWindow);

std::vector<Visual*> VisualsOf(const SceneObject& root) {
    std::vector<Visual*> found;
    for (Visual* visual : Visual::AllEnabled()) {
        for (const SceneObject* object = &visual->Object(); object; object = object->Parent()) {
            if (object != &root) continue;
            found.push_back(visual);
            break;
        }
    }
    return found;
}

/// Where the hero stands on the window, in its pixels.
QPointF HeroOnWindow() {
    const BattleWorld& world = BattleWorld::Current();
    const QRectF stage = UIStage::Current().mapRectToScene(UIStage::Current().boundingRect());
    const auto seen =
        ProjectToScreen(*world.camera, world.hero->Position(), static_cast<float>(stage.width() / stage.height()));
    if (!seen) throw std::runtime_error("the camera does not see the hero");
    return {stage.x() + seen->x * stage.width(), stage.y() + seen->y * stage.height()};
}

/// Where two pictures of one size differ by more than a rounding.
QRect ChangedPixels(const QImage& before, const QImage& after) {
    constexpr int Tolerance = 40;
    QRect changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
            const int difference =
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            if (difference > Tolerance) changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

/// The pixels that the hero's hit flash changes on the display.
QRect FlashedPixels() {
    TestWindow& window = TestWindow::Get();
    const std::vector<Visual*> hero = VisualsOf(*BattleWorld::Current().hero);
    if (hero.empty()) throw std::runtime_error("the hero has no figure");
    const auto shown = [&](bool flash) {
        for (Visual* visual : hero) visual->Flash = flash;
        return window.Grab().convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = shown(false);
    // On a loaded machine the display may still show an older frame when it is read, so a picture that has not
    // changed at all is read again, a bounded number of times.
    constexpr int Reads = 20;
    QRect changed;
    for (int read = 0; read < Reads && changed.isEmpty(); ++read) changed = ChangedPixels(plain, shown(true));
    shown(false);
    return changed;
}

class ShippedWindowTest : public GameTest {
protected:
    /// The frames that the window shows while the game plays on for `seconds` of its real clock.
    int FramesIn(double seconds) {
        QQuickWindow& window = TestWindow::Get().Window();
        std::atomic<int> swaps = 0;
        const auto counting = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [&] { ++swaps; }, Qt::DirectConnection);
        Advance(seconds);
        QObject::disconnect(counting);
        return swaps;
    }
};

// Without a graphics card the battle's picture is drawn after the window's frame, where it once took the whole
// window's viewport: above an open tab the figures left the picture and only their bars were seen.
TEST_F(ShippedWindowTest, TheHeroIsDrawnWhereHeStandsWithAndWithoutAnOpenTab) {
    for (const QSize size : {QSize(540, 960), QSize(993, 1766)}) {
        SCOPED_TRACE(size.width());
        TestWindow::Get().Resize(size);
        Play("battle new");
        for (const bool tabOpen : {false, true}) {
            SCOPED_TRACE(tabOpen ? "with the hero's tab open" : "with no tab open");
            if (tabOpen) Play("tap CharacterTab\nwait 1");
            const QRect flashed = FlashedPixels();
            const QPointF hero = HeroOnWindow();
            // The hero is more than a few pixels tall, and the flash is on him, not on some other part of the picture.
            // His feet may be off the ground for a moment.
            EXPECT_GT(flashed.height(), size.height() / 40);
            const int slack = flashed.height() / 2;
            EXPECT_TRUE(flashed.adjusted(-slack, -slack, slack, slack).contains(hero.toPoint()))
                << "flashed " << flashed.x() << "," << flashed.y() << " " << flashed.width() << "x" << flashed.height()
                << ", hero at " << hero.x() << "," << hero.y();
        }
    }
}

// In battle the window draws one frame a beat at most, however many of the interface's pictures move: a panel that is
// painted again for where it moved is painted in the frame that shows it, not in one more.
TEST_F(ShippedWindowTest, InBattleTheWindowDrawsAtMostOneFrameABeat) {
    constexpr double Seconds = 2, HighestRate = 60;
    TestWindow::Get().Resize({540, 960});
    Play("battle late\n wait 1");
    const int swaps = FramesIn(Seconds);
    EXPECT_GT(swaps, 0);
    EXPECT_LE(swaps, Seconds * HighestRate * 1.1 + 2);
}

// Asleep, the battle goes on under a cover that stands still, and the window draws nothing more than the cover: the
// interface under it, which is transparent then, and the battle kept the window drawing every beat.
TEST_F(ShippedWindowTest, AsleepTheWindowDrawsOnlyWhatTheCoverShows) {
    TestWindow::Get().Resize({540, 960});
    Play("battle new");
    EXPECT_GT(FramesIn(1), 0) << "awake";

    MessageManager::SendMessage<MessageID::Call_SleepMode_On>();
    Advance(0.5);
    EXPECT_EQ(FramesIn(2), 0) << "asleep";
    // The bar that fills while the cover is held is seen.
    const QQuickItem& cover = Find("SleepCover");
    const QPointF middle = cover.mapToScene({cover.width() / 2, cover.height() / 2});
    TestWindow::Get().Press(middle);
    EXPECT_GT(FramesIn(0.5), 0) << "asleep, with the cover held";
    TestWindow::Get().Release(middle);

    MessageManager::SendMessage<MessageID::Call_SleepMode_Off>();
    EXPECT_GT(FramesIn(1), 0) << "awake again";
}

}  // namespace
