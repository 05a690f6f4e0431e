#pragma once

#include <QQuickItem>
#include <optional>
#include <vector>

#include "engine/Drawables.h"
#include "engine/Handle.h"
#include "view/picture/Picture.h"

class Surface;

/// Shows what one of the engine's cameras sees. It needs Qt Quick on OpenGL and stays empty on any other backend.
class SceneView : public QQuickItem {
public:
    explicit SceneView(QQuickItem* parent = nullptr);

    /// Shows this camera, while it is enabled, in place of the screen's. An offscreen one has a clear background.
    void SetCamera(const Camera& camera);
    /// Pixels drawn for each pixel of the window, along one side.
    void SetResolutionScale(float scale);
    /// Areas of this item, such as those of the interface over it, that floating texts keep out of.
    void SetKeepClear(std::vector<QRectF> areas) { _keepClear = std::move(areas); }

    /// Takes over the state of the running engine. Call it before each frame that is drawn. `lagging` is for frames
    /// drawn one after another: without a graphics card the screen may then show the picture a frame late, which spares
    /// each frame the wait for its picture to be finished.
    void Sync(bool lagging = false);
    /// What it shows now, whether or not it can draw on this window; none while its camera is out of sight.
    std::optional<Picture> Frame() const;

private:
    const Camera* ShownCamera() const;
    /// The part of this item that the camera's picture covers.
    QRectF AreaOf(const Camera& camera) const;
    Picture PictureOf(const Camera& camera, const QRectF& area) const;

    Surface* _surface;
    Handle<const Camera> _camera;
    bool _followsScreen = true;
    float _resolutionScale = 1;
    std::vector<QRectF> _keepClear;
};
