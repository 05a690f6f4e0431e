#pragma once

#include <QOpenGLTexture>
#include <memory>

#include "view/gl/Pass.h"
#include "view/picture/Picture.h"

/// Blends the quads of a picture over its solids, with one call for each layer.
class SpritePass : private Pass {
public:
    SpritePass();

    /// Takes in new characters. Call it before anything of the frame is drawn.
    void Prepare(const Picture& picture);
    void Draw(const Picture& picture, const QMatrix4x4& worldToClip);

private:
    void DrawLayer(const Quads& quads);

    /// The stamps above the characters, on one texture: a software rasteriser stops to finish all that is drawn
    /// before it when a frame switches to another mipmapped texture.
    QImage _sheet;
    std::unique_ptr<QOpenGLTexture> _texture;
    qint64 _glyphsKey = 0;
    QOpenGLBuffer _corners{QOpenGLBuffer::VertexBuffer}, _indices{QOpenGLBuffer::IndexBuffer};
    size_t _indexedCorners = 0;
};
