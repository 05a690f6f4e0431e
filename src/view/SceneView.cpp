/*
 * Picks a camera, works out which part of the item its picture covers, and hands that picture to a
 * child Surface. Sync does this for each drawn frame and hides the surface when there is nothing
 * to show; Frame builds the same kind of picture without touching the surface. Both stop at an
 * empty area before PictureOf divides by its sides.
 */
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
    const QRectF area = camera ? AreaOf(*camera) : QRectF();
    // What comes back into view is shown at once, never as it was when it left.
    const bool shownBefore = _surface->isVisible();
    _surface->setVisible(!area.isEmpty());
    if (area.isEmpty()) return;

    _surface->setPosition(area.topLeft());
    _surface->setSize(area.size());
    // A preview keeps its own size while its window grows in, which spares it a new texture on every frame.
    const QSizeF pixels = camera->Offscreen ? area.size() : mapRectToScene(area).size() * window()->devicePixelRatio();
    // A tiny area or scale still asks for one pixel each way. A late picture is allowed only if
    // the surface was already showing.
    _surface->Show(PictureOf(*camera, area), (pixels * _resolutionScale).toSize().expandedTo({1, 1}),
                   lagging && shownBefore);
}

std::optional<Picture> SceneView::Frame() const {
    const Camera* camera = ShownCamera();
    const QRectF area = camera ? AreaOf(*camera) : QRectF();
    if (area.isEmpty()) return std::nullopt;
    return PictureOf(*camera, area);
}

QRectF SceneView::AreaOf(const Camera& camera) const {
    const Viewport rect = VisibleRect(camera);
    // The viewport counts y from the bottom and the item from the top: y 0.25 and height 0.5 in an
    // item 800 high start at 200 and cover 400.
    return {rect.x * width(), (1 - rect.y - rect.height) * height(), rect.width * width(), rect.height * height()};
}

Picture SceneView::PictureOf(const Camera& camera, const QRectF& area) const {
    std::vector<PictureBox> keepClear;
    for (const QRectF& clear : _keepClear) {
        const QRectF box = clear.translated(-area.topLeft());
        // Positions become -1 to 1 across the picture with y upward, so x 100 in an area 400 wide
        // is -0.5, and the box's bottom gives its lower corner.
        const auto across = [&](qreal x) { return static_cast<float>(x / area.width() * 2 - 1); };
        const auto up = [&](qreal y) { return static_cast<float>(1 - y / area.height() * 2); };
        keepClear.push_back({{across(box.left()), up(box.bottom())}, {across(box.right()), up(box.top())}});
    }
    return Compose(camera, static_cast<float>(area.width() / area.height()), VisibleRect(camera).height, keepClear);
}

const Camera* SceneView::ShownCamera() const {
    const auto& cameras = Camera::AllEnabled();
    // Searched from the end, so the last enabled camera that is not offscreen wins. A camera
    // chosen by SetCamera is found only while it is enabled; otherwise the result is null.
    const auto shown = std::find_if(cameras.rbegin(), cameras.rend(), [this](const Camera* camera) {
        return _followsScreen ? !camera->Offscreen : camera == _camera.Get();
    });
    return shown == cameras.rend() ? nullptr : *shown;
}
