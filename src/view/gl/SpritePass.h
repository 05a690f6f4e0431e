#pragma once

#include <QOpenGLTexture>
#include <memory>

#include "view/gl/Pass.h"
#include "view/picture/Picture.h"

/// Blends the quads of a picture over its solids, with one call for each layer.
class SpritePass : private Pass {
public:
    SpritePass();

    void Draw(const Picture& picture, const QMatrix4x4& worldToClip);

private:
    void DrawLayer(const Quads& quads);

    std::unique_ptr<QOpenGLTexture> _stamps, _glyphs;
    qint64 _glyphsKey = 0;
    QOpenGLBuffer _corners{QOpenGLBuffer::VertexBuffer}, _indices{QOpenGLBuffer::IndexBuffer};
    size_t _indexedCorners = 0;
};
