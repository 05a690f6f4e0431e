/*
 * Adds a helper component to an object, advances the fake clock and compares where cameras,
 * walkers and spinning objects end up; clamping functions are called directly. The fake device is
 * shared state, so a test sets its screen or clock before the helper reads it.
 */
#include "engine/Drawables.h"
#include "frame/GameUtil.h"
#include "frame/log/LogScript.h"
#include "frame/motion/CameraHelpers.h"
#include "frame/motion/MotionHelpers.h"
#include "support/EngineTest.h"

namespace {

using SceneHelpers = EngineTest;

// The picture keeps the 9:16 shape of 1080x1920. On 1080x3840 it needs 1920 of 3840 rows, so its
// height is 0.5 and starts at 0.25; on 1440x1920 it needs 1080 of 1440 columns, 0.75, and starts
// at 0.125.
TEST_F(SceneHelpers, CameraResolutionPutsBarsOnTheLongSides) {
    const std::pair<ScreenSize, Viewport> cases[] = {
        {{1080, 1920}, {0, 0, 1, 1}},
        {{1080, 3840}, {0, 0.25f, 1, 0.5f}},
        {{1440, 1920}, {0.125f, 0, 0.75f, 1}},
    };
    for (const auto& [screen, viewport] : cases) {
        device.screen.size = screen;
        auto& camera = Add<Camera>();
        camera.Object().AddComponent<CameraResolution>();
        EXPECT_EQ(camera.Rect, viewport) << screen.width << "x" << screen.height;
    }
}

TEST_F(SceneHelpers, CameraMovementSettlesBesideItsSubject) {
    SceneObject& hero = AddObject();
    hero.SetPosition({4, 50, -6});
    SceneObject& camera = Add<CameraMovement>(&hero).Object();
    // The sway peaks after 2 pi seconds.
    Advance(6.3);
    EXPECT_LT(Distance(camera.Position(), {-6, 21, 9}), 0.01f);
    EXPECT_LT(Quat::Angle(camera.Rotation(), Quat::Euler({33, 155, 3})), 1);
}

TEST_F(SceneHelpers, MovementLoopsThroughItsWaypoints) {
    SceneObject& walker = Add<Movement>(std::vector<Vec3>{{10, 0, 0}, {10, 0, 10}}).Object();
    SceneObject& idle = Add<Movement>(std::vector<Vec3>{}).Object();
    // Twenty units in two seconds is ten a second. Steps of 0.125 are exact in binary, so
    // positions can be compared without a tolerance.
    Advance(2, 0.125f);
    EXPECT_EQ(walker.Position(), (Vec3{10, 0, 10}));
    EXPECT_NEAR(walker.Rotation().EulerAngles().y, 90, 0.1);
    // Half a second covers five units back towards the first waypoint, while the heading turns by
    // 50 degrees, from 90 to 40.
    Advance(0.5, 0.125f);
    EXPECT_EQ(walker.Position(), (Vec3{10, 0, 5}));
    EXPECT_NEAR(walker.Rotation().EulerAngles().y, 40, 0.1);
    EXPECT_EQ(idle.Position(), Vec3{});
}

TEST_F(SceneHelpers, RotateSpinsOnGameTime) {
    SceneObject& coin = Add<Rotate>().Object();
    coin.SetRotation(Quat::Euler({20, 10, 0}));
    Advance(1);
    // At scale 0 the second advance must add nothing: 10 to 110 degrees is one second's turn.
    Time::SetTimeScale(0);
    Advance(1);
    EXPECT_LT(Quat::Angle(coin.Rotation(), Quat::Euler({20, 110, 0})), 0.1f);
}

TEST_F(SceneHelpers, PositionsAreClampedToTheArenaAndToTheList) {
    EXPECT_EQ(GameUtil::MaxMovePosition({15, 30, -20}), (Vec3{12, 30, -12}));
    EXPECT_FLOAT_EQ(GameUtil::MoveToPosY(-30, 10, 100), 0.8f);
    EXPECT_EQ(GameUtil::MoveToPosY(5, 10, 100), 1);
    // A length of zero must give 1 too, not the result of a division by zero.
    EXPECT_EQ(GameUtil::MoveToPosY(10, 10, 0), 1);
}

struct Panel : LogView {
    bool shown = false;
    std::string text;
    bool IsShown() const override { return shown; }
    void SetShown(bool value) override { shown = value; }
    void Append(std::string_view more) override { text += more; }
    void Clear() override { text.clear(); }
    // Leaves a mark in the text, so that the order of scrolling and appending can be checked.
    void ScrollToBottom() override { text += "<bottom>"; }
};

TEST_F(SceneHelpers, LogScriptStampsLinesWithTheLocalTwelveHourClock) {
    // Nine hours ahead, 04:05:09 is 13:05:09, which the twelve-hour stamp writes as 01.
    device.clock.Set(DateTime::FromCalendar({2025, 3, 10, 4, 5, 9}));
    auto panel = std::make_unique<Panel>();
    auto& log = Add<LogScript>(panel.get());
    Step();
    log.Log("stale");
    log.ClearLog();
    log.Log("Net", "ok");
    log.Log("plain");
    log.AddEnter();
    log.ShowHideLog();
    EXPECT_EQ(panel->text, "\n[01:05:09]::[Net]: ok\n[01:05:09]::plain\n<bottom>");
    EXPECT_TRUE(panel->shown);

    // The log outlives its panel: lines must still reach the engine's log, there without a time
    // stamp.
    panel.reset();
    log.AddEnter();
    log.Log("Net", "alone");
    EXPECT_EQ(logged.back(), "[Net]: alone");
}

}  // namespace
