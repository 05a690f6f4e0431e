#include "view/SceneView.h"

#include <QQuickWindow>

#include "engine/Numbers.h"
#include "view/gl/Surface.h"
#include "view/picture/Composer.h"

SceneView::SceneView(QQuickItem* parent) : QQuickItem(parent), _surface(new Surface(this)) {
    _surface->setVisible(false);
}

void SceneView::SetCamera(const Camera& camera) {
    _camera = &camera;
    _followsScreen = false;
}

void SceneView::SetResolutionScale(float scale) { _resolutionScale = scale; }

void SceneView::Sync(bool lagging) {
    const bool drawable =
        isVisible() && window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    const Camera* camera = drawable ? ShownCamera() : nullptr;
    const Viewport rect = camera ? VisibleRect(*camera) : Viewport{0, 0, 0, 0};
    const QRectF area(rect.x * width(), (1 - rect.y - rect.height) * height(), rect.width * width(),
                      rect.height * height());
    // What comes back into view is shown at once, never as it was when it left.
    const bool shownBefore = _surface->isVisible();
    _surface->setVisible(!area.isEmpty());
    if (area.isEmpty()) return;

    _surface->setPosition(area.topLeft());
    _surface->setSize(area.size());
    // A preview keeps its own size while its window grows in, which spares it a new texture on every frame.
    const QSizeF pixels = camera->Offscreen ? area.size() : mapRectToScene(area).size() * window()->devicePixelRatio();
    _surface->Show(Compose(*camera, static_cast<float>(area.width() / area.height()), rect.height),
                   (pixels * _resolutionScale).toSize().expandedTo({1, 1}), lagging && shownBefore);
}

const Camera* SceneView::ShownCamera() const {
    const auto& cameras = Camera::AllEnabled();
    const auto shown = std::find_if(cameras.rbegin(), cameras.rend(), [this](const Camera* camera) {
        return _followsScreen ? !camera->Offscreen : camera == _camera.Get();
    });
    return shown == cameras.rend() ? nullptr : *shown;
}
