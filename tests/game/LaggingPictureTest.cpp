#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include "drive/TestWindow.h"
#include "game/GameTest.h"
#include "view/gl/Surface.h"

namespace {

/// The colour at the middle of a 64 x 64 picture in the window's top left corner, as each frame leaves it.
class ShownColours {
public:
    explicit ShownColours(QQuickWindow& window) : _window(window) {
        _reading = QObject::connect(
            &window, &QQuickWindow::afterRendering, &window,
            [this] {
                if (!QOpenGLContext::currentContext()) return;
                std::array<GLubyte, 4> pixel{};
                const int height = qRound(_window.height() * _window.devicePixelRatio());
                QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
                gl.glReadPixels(32, height - 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
                last = qRgb(pixel[0], pixel[1], pixel[2]);
                software = QByteArray(reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER))).contains("llvmpipe");
            },
            Qt::DirectConnection);
    }
    ~ShownColours() { QObject::disconnect(_reading); }

    QRgb last = 0;
    bool software = false;

private:
    QQuickWindow& _window;
    QMetaObject::Connection _reading;
};

using LaggingPictureTest = GameTest;

TEST_F(LaggingPictureTest, ALaggingPictureComesTwoFramesLateInOrderAndIsNeverLeftBehind) {
    Play("battle new");
    TestWindow& test = TestWindow::Get();
    QQuickWindow& window = test.Window();
    const std::unique_ptr<Surface> surface = std::make_unique<Surface>(window.contentItem());
    surface->setSize({64, 64});
    surface->setZ(1e6);
    ShownColours shown(window);

    const auto frame = [&](Color colour) {
        surface->Show(Picture{.background = colour}, {64, 64}, true);
        test.Draw();
        return shown.last;
    };
    const Color red{1, 0, 0}, blue{0, 0, 1}, green{0, 1, 0};
    const QRgb first = frame(red);
    if (!shown.software) GTEST_SKIP() << "only software OpenGL lets a picture lag";
    // What the window reads back at the end of a frame is two pictures behind; none is skipped, and the last one
    // given is the one that stays.
    EXPECT_EQ(first, qRgb(0, 0, 0));
    EXPECT_EQ(frame(blue), qRgb(255, 0, 0));
    EXPECT_EQ(frame(green), qRgb(255, 0, 0));
    EXPECT_EQ(frame(green), qRgb(0, 0, 255));
    EXPECT_EQ(frame(green), qRgb(0, 255, 0));
    EXPECT_EQ(frame(red), qRgb(0, 255, 0));
    EXPECT_EQ(frame(red), qRgb(0, 255, 0));
    EXPECT_EQ(frame(red), qRgb(255, 0, 0));
}

TEST_F(LaggingPictureTest, ANewSizeOrAPictureThatDoesNotLagIsDrawnAtOnceAndNothingOlderFollowsIt) {
    Play("battle new");
    TestWindow& test = TestWindow::Get();
    QQuickWindow& window = test.Window();
    const std::unique_ptr<Surface> surface = std::make_unique<Surface>(window.contentItem());
    surface->setSize({64, 64});
    surface->setZ(1e6);
    ShownColours shown(window);

    const auto frame = [&](Color colour, int size, bool lagging = true) {
        surface->Show(Picture{.background = colour}, {size, size}, lagging);
        test.Draw();
        return shown.last;
    };
    const Color red{1, 0, 0}, blue{0, 0, 1}, green{0, 1, 0};
    for (int warm = 0; warm < 3; ++warm) frame(red, 64);
    if (!shown.software) GTEST_SKIP() << "only software OpenGL lets a picture lag";
    EXPECT_EQ(frame(blue, 64), qRgb(255, 0, 0));
    // The blue one was drawn at the old size, so the new size starts from its own first picture.
    EXPECT_EQ(frame(green, 32), qRgb(255, 0, 0));
    EXPECT_EQ(frame(red, 32), qRgb(0, 255, 0));
    EXPECT_EQ(frame(red, 32), qRgb(0, 255, 0));
    EXPECT_EQ(frame(red, 32), qRgb(255, 0, 0));
    // A picture that must not lag, as one coming back into view, is never followed by one given before it.
    EXPECT_EQ(frame(blue, 32), qRgb(255, 0, 0));
    EXPECT_EQ(frame(green, 32, false), qRgb(255, 0, 0));
    EXPECT_EQ(frame(red, 32), qRgb(0, 255, 0));
    EXPECT_EQ(frame(red, 32), qRgb(255, 0, 0));
    EXPECT_EQ(frame(red, 32), qRgb(255, 0, 0));
}

}  // namespace
