/*
 * Drives the developer tools through a fake keyboard and checks the files, log lines and objects
 * they leave. Each test works inside the device's data folder, because the screenshot tool writes
 * to a relative path. Pictures come from a function that paints three known pixels to suit the
 * camera's background, so the saved transparency can be worked out by hand.
 */
#include "devtools/KeyTests.h"
#include "devtools/Tool_ScreenShot.h"
#include "support/EngineTest.h"

namespace {

struct OneKey : Keyboard {
    std::optional<Key> down;
    bool IsHeld(Key key) const override { return down == key; }
    bool WentDown(Key key) const override { return down == key; }
};

class DevTools : public EngineTest {
protected:
    // The start folder is already saved at this point, since member initializers run before the
    // constructor's body.
    DevTools() { std::filesystem::current_path(device.system.DataFolder()); }
    ~DevTools() override { std::filesystem::current_path(_startFolder); }

    // Holds the key for exactly one step; left down, it would count as newly pressed on each
    // further step.
    void Press(Keyboard::Key key) {
        keyboard.down = key;
        Step();
        keyboard.down.reset();
    }

    OneKey keyboard;

private:
    std::filesystem::path _startFolder = std::filesystem::current_path();
};

/// Three pixels: the bare background, opaque orange, and half-transparent red.
QImage ThreePixels(const Camera& camera) {
    // Paints what a white or a black background would let through. The third pixel is (255, 127,
    // 127) on white and (128, 0, 0) on black.
    const int behind = camera.Background.r == 1 ? 255 : 0;
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(behind, behind, behind));
    image.setPixel(1, 0, qRgb(200, 100, 0));
    image.setPixel(2, 0, qRgb(128 + behind / 2, behind / 2, behind / 2));
    return image;
}

TEST_F(DevTools, ScreenShotSavesEachChildAloneWithTransparency) {
    auto& camera = Add<Camera>();
    camera.Background = {0.2f, 0.3f, 0.4f};
    SceneObject& shelf = AddObject();
    SceneObject& sword = shelf.AddChild("Sword");
    SceneObject& ring = shelf.AddChild("Ring");
    shelf.AddComponent<Tool_ScreenShot>(keyboard, &camera, [&](const Camera& view) {
        // Exactly one of the two children may be visible in any picture.
        EXPECT_NE(sword.ActiveSelf(), ring.ActiveSelf());
        return ThreePixels(view);
    });

    Press(Keyboard::Key::Space);
    // Comes while the first run is still busy and must not start another: the log below holds a
    // single DONE line.
    Press(Keyboard::Key::Space);
    StepFrames(5);

    const QImage saved("ScreenShot/Sword.png");
    ASSERT_EQ(saved.width(), 3);
    EXPECT_EQ(saved.pixel(0, 0), qRgba(0, 0, 0, 0));
    EXPECT_EQ(saved.pixel(1, 0), qRgba(200, 100, 0, 255));
    // White and black differ by 127 in green, so alpha is 255 - 127 = 128, and red 128 divided by
    // that alpha gives the full 255.
    EXPECT_EQ(saved.pixel(2, 0), qRgba(255, 0, 0, 128));
    EXPECT_TRUE(std::filesystem::exists("ScreenShot/Ring.png"));
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "---------- DONE----------"), 1);
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_EQ(camera.Background, (Color{0.2f, 0.3f, 0.4f}));
}

TEST_F(DevTools, ScreenShotWithoutChildrenDoesNothing) {
    Add<Tool_ScreenShot>(keyboard, &Add<Camera>(), ThreePixels);
    Press(Keyboard::Key::Space);
    StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists("ScreenShot"));
    EXPECT_TRUE(logged.empty());
}

TEST_F(DevTools, EachKeyStartsItsOwnTest) {
    SceneObject& target = AddObject();
    Add<TestJump>(keyboard, &target);
    Add<TestFont>(keyboard, 2);
    device.random.ints = {417};

    Press(Keyboard::Key::Q);
    ASSERT_EQ(FloatingText::AllEnabled().size(), 1u);
    EXPECT_EQ(FloatingText::AllEnabled()[0]->Text, "417");
    Advance(1);
    // The first key must leave the target alone; only the second moves it.
    EXPECT_EQ(target.Position(), Vec3{});

    Press(Keyboard::Key::A);
    Advance(0.6);
    EXPECT_LT(Distance(target.Position(), {0, 0, 2}), 1e-4f);
    EXPECT_TRUE(FloatingText::AllEnabled().empty());
}

}  // namespace
