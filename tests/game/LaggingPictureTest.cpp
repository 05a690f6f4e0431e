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

const Color red{1, 0, 0}, blue{0, 0, 1}, green{0, 1, 0};

/// A 64 x 64 surface over a new game's battle, and the colours that the window shows of it.
class LaggingPictureTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("battle new");
        _surface = std::make_unique<Surface>(TestWindow::Get().Window().contentItem());
        _surface->setSize({64, 64});
        _surface->setZ(1e6);
        _shown = std::make_unique<ShownColours>(TestWindow::Get().Window());
    }
    void TearDown() override {
        _shown.reset();
        _surface.reset();
        GameTest::TearDown();
    }

    /// Gives the surface a picture of `pixels` a side and draws a frame; answers what the window then reads back.
    QRgb Frame(Color colour, int pixels = 64, bool lagging = true) {
        _surface->Show(Picture{.background = colour}, {pixels, pixels}, lagging);
        TestWindow::Get().Draw();
        return _shown->last;
    }
    bool Software() const { return _shown->software; }

private:
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<ShownColours> _shown;
};

TEST_F(LaggingPictureTest, ALaggingPictureComesTwoFramesLateInOrderAndIsNeverLeftBehind) {
    const QRgb first = Frame(red);
    if (!Software()) GTEST_SKIP() << "only software OpenGL lets a picture lag";
    // What the window reads back at the end of a frame is two pictures behind; none is skipped, and the last one
    // given is the one that stays.
    EXPECT_EQ(first, qRgb(0, 0, 0));
    EXPECT_EQ(Frame(blue), qRgb(255, 0, 0));
    EXPECT_EQ(Frame(green), qRgb(255, 0, 0));
    EXPECT_EQ(Frame(green), qRgb(0, 0, 255));
    EXPECT_EQ(Frame(green), qRgb(0, 255, 0));
    EXPECT_EQ(Frame(red), qRgb(0, 255, 0));
    EXPECT_EQ(Frame(red), qRgb(0, 255, 0));
    EXPECT_EQ(Frame(red), qRgb(255, 0, 0));
}

TEST_F(LaggingPictureTest, ANewSizeOrAPictureThatDoesNotLagIsDrawnAtOnceAndNothingOlderFollowsIt) {
    for (int warm = 0; warm < 3; ++warm) Frame(red);
    if (!Software()) GTEST_SKIP() << "only software OpenGL lets a picture lag";
    EXPECT_EQ(Frame(blue), qRgb(255, 0, 0));
    // The blue one was drawn at the old size, so the new size starts from its own first picture.
    EXPECT_EQ(Frame(green, 32), qRgb(255, 0, 0));
    EXPECT_EQ(Frame(red, 32), qRgb(0, 255, 0));
    EXPECT_EQ(Frame(red, 32), qRgb(0, 255, 0));
    EXPECT_EQ(Frame(red, 32), qRgb(255, 0, 0));
    // A picture that must not lag, as one coming back into view, is never followed by one given before it.
    EXPECT_EQ(Frame(blue, 32), qRgb(255, 0, 0));
    EXPECT_EQ(Frame(green, 32, false), qRgb(255, 0, 0));
    EXPECT_EQ(Frame(red, 32), qRgb(0, 255, 0));
    EXPECT_EQ(Frame(red, 32), qRgb(255, 0, 0));
    EXPECT_EQ(Frame(red, 32), qRgb(255, 0, 0));
}

}  // namespace
