#pragma once

#include <filesystem>
#include <functional>

#include <QImage>

#include "devtools/Keyboard.h"
#include "engine/Drawables.h"

/// Recovers transparency from two pictures of one scene, drawn on black and on white.
QImage ExtractTransparency(const QImage& onBlack, const QImage& onWhite);

/// Space saves each child of this object alone, with transparency, as ScreenShot/<its name>.png in the current folder.
class Tool_ScreenShot : public Component {
public:
    /// Draws the whole screen through the camera, on the camera's background colour.
    using Renderer = std::function<QImage(const Camera&)>;

    Tool_ScreenShot(const Keyboard& keyboard, Handle<Camera> camera, Renderer render)
        : _keyboard(keyboard), _camera(std::move(camera)), _render(std::move(render)) {}

private:
    void Update() override;
    Task<> CaptureChildren();
    void Shoot(const std::filesystem::path& path);

    const Keyboard& _keyboard;
    Handle<Camera> _camera;
    Renderer _render;
    TaskScope _capture;
};
