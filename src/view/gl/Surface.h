#pragma once

#include <QQuickFramebufferObject>
#include <memory>

#include "view/picture/Picture.h"

class QOffscreenSurface;

/// The item that draws a Picture into a texture of its own.
class Surface : public QQuickFramebufferObject {
public:
    explicit Surface(QQuickItem* parent);

    /// A `lagging` picture may be shown on the next frame, and the one before it on this.
    void Show(Picture picture, QSize pixels, bool lagging = false);
    /// Of the texture it draws into.
    QSize Pixels() const { return _pixels; }
    Renderer* createRenderer() const override;

private:
    class Painter;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    std::shared_ptr<const Picture> _picture;
    QSize _pixels;
    bool _lagging = false;
    /// What lagging pictures are drawn on, made on this thread, which alone may make one.
    std::shared_ptr<QOffscreenSurface> _offscreen;
};
