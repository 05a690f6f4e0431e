#pragma once

#include <QOpenGLVertexArrayObject>
#include <QSize>

#include "view/gl/SolidPass.h"
#include "view/gl/SpritePass.h"
#include "view/picture/Picture.h"

/// Draws pictures into the bound framebuffer. Made, used and destroyed with one OpenGL (ES) 3 context current.
class PictureDrawer : private QOpenGLExtraFunctions {
public:
    PictureDrawer();

    /// The bound framebuffer is `size`; the viewport is set to it.
    void Draw(const Picture& picture, QSize size);

private:
    QOpenGLVertexArrayObject _attributes;
    SolidPass _solids;
    SpritePass _sprites;
};
