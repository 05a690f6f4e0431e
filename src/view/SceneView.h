#pragma once

#include <QQuickItem>

#include "engine/Drawables.h"
#include "engine/Handle.h"

class Surface;

/// Shows what one of the engine's cameras sees. It needs Qt Quick on OpenGL and stays empty on any other backend.
class SceneView : public QQuickItem {
public:
    explicit SceneView(QQuickItem* parent = nullptr);

    /// Shows this camera, while it is enabled, in place of the screen's. An offscreen one has a clear background.
    void SetCamera(const Camera& camera);
    /// Pixels drawn for each pixel of the window, along one side.
    void SetResolutionScale(float scale);

    /// Takes over the state of the running engine. Call it before each frame that is drawn. `lagging` is for frames
    /// drawn one after another: without a graphics card the screen may then show the picture a frame late, which spares
    /// each frame the wait for its picture to be finished.
    void Sync(bool lagging = false);

private:
    const Camera* ShownCamera() const;

    Surface* _surface;
    Handle<const Camera> _camera;
    bool _followsScreen = true;
    float _resolutionScale = 1;
};
