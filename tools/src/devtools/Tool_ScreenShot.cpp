/*
 * Holding Space starts a coroutine that shows one child at a time, waits a frame, and renders it
 * on black and on white. The difference between the two pictures gives each pixel's alpha, and the
 * result is saved as a PNG.
 */
#include "devtools/Tool_ScreenShot.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wait.h"

QImage ExtractTransparency(const QImage& onBlack, const QImage& onWhite) {
    constexpr int Full = 255;
    QImage result = onWhite.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QRgb black = onBlack.pixel(x, y);
            if (black == 0) continue;
            // The less the white background shows through, the higher the alpha: red 100 on black
            // and 227 on white give 100 + 255 - 227 = 128. The colour on black is already
            // multiplied by alpha, so dividing restores it: (100 * 255 + 64) / 128 = 199.
            const int alpha = std::min(qRed(black) + Full - qRed(result.pixel(x, y)), Full);
            const auto colour = [alpha](int channel) { return std::min((channel * Full + alpha / 2) / alpha, +Full); };
            // At alpha 0 the colours are not computed, which would divide by zero.
            result.setPixel(
                x, y, alpha == 0 ? 0 : qRgba(colour(qRed(black)), colour(qGreen(black)), colour(qBlue(black)), alpha));
        }
    }
    return result;
}

void Tool_ScreenShot::Update() {
    // Space is still held in the following frames, so a running capture must block another start.
    if (_capture.IsBusy() || Object().ChildCount() == 0) return;
    if (_keyboard.IsHeld(Keyboard::Key::Space)) _capture.Run(CaptureChildren());
}

Task<> Tool_ScreenShot::CaptureChildren() {
    const std::filesystem::path folder = std::filesystem::current_path() / "ScreenShot";
    std::filesystem::create_directories(folder);
    for (int index = 0; index < Object().ChildCount(); ++index) {
        const SceneObject* subject = &Object().Child(index);
        const std::filesystem::path path = folder / (subject->Name + ".png");
        for (SceneObject* child : Object().Children()) child->SetActive(child == subject);
        co_await NextFrame();
        Shoot(path);
        Log::Info(path.string());
    }
    Log::Info("---------- DONE----------");
}

void Tool_ScreenShot::Shoot(const std::filesystem::path& path) {
    Camera& camera = *_camera;
    const Color background = std::exchange(camera.Background, Color{0, 0, 0, 1});
    const QImage onBlack = _render(camera);
    camera.Background = {1, 1, 1, 1};
    const QImage onWhite = _render(camera);
    // Restored before saving, so a failed write does not leave the camera white.
    camera.Background = background;

    if (!ExtractTransparency(onBlack, onWhite).save(QString::fromStdString(path.string()), "PNG")) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
