#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>
#include <QPointer>

#include "drive/TestWindow.h"
#include "game/GameTest.h"
#include "game/Pictures.h"
#include "ui/base/RendererRenewal.h"

namespace {

using RendererRenewalTest = GameTest;

TEST_F(RendererRenewalTest, TheNewRendererDrawsTheSamePictureAndKeepsDrawing) {
    Play("battle late\n tap SettingButton");
    TestWindow& window = TestWindow::Get();
    const QImage before = window.Grab();
    const QPointer<QSGAbstractRenderer> old(QQuickWindowPrivate::get(&window.Window())->renderer);
    ASSERT_TRUE(old);

    RenewRenderer(window.Window());
    const QImage after = window.Grab();
    EXPECT_FALSE(old);
    EXPECT_TRUE(QQuickWindowPrivate::get(&window.Window())->renderer);
    // A software rasteriser may round a batch that is cut otherwise by a step.
    EXPECT_LE(LargestDifference(after, before), 1);

    // Windows still come and go, and the battle goes on, in the new one.
    Play("back\n tap StageButton\n back");
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        window.Draw();
    }
}

}  // namespace
