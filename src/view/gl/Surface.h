#pragma once

#include <QQuickFramebufferObject>
#include <memory>

#include "view/picture/Picture.h"

/// The item that draws a Picture into a texture of its own.
class Surface : public QQuickFramebufferObject {
public:
    explicit Surface(QQuickItem* parent);

    void Show(Picture picture, QSize pixels);
    Renderer* createRenderer() const override;

private:
    class Painter;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    std::shared_ptr<const Picture> _picture;
    QSize _pixels;
};
