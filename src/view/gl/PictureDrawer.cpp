/*
 * Draws one picture into the bound framebuffer: solids first, then sprites, with one matrix for
 * both.
 */
#include "view/gl/PictureDrawer.h"

namespace {

/// The far plane over the near one; more would let the layers of a ground flicker through each other.
constexpr float DepthRange = 150;
/// Leaves room for sprites behind the farthest solid.
constexpr float DepthMargin = 1.5f;

QMatrix4x4 WorldToClip(const Picture& picture) {
    const Lens& lens = picture.lens;
    const auto row = [&](Vec3 axis, float scale, float offset) {
        return QVector4D(axis.x, axis.y, axis.z, -Dot(axis, lens.eye.origin)) * scale + QVector4D(0, 0, 0, offset);
    };
    const float far = picture.depth * DepthMargin, near = far / DepthRange;
    QMatrix4x4 matrix;
    // A row gives a point's distance from the eye along one axis. The last one puts the depth into
    // w, by which the others are divided. A picture depth of 100 gives a far plane of 150 and a
    // near one of 1, which land on 1 and -1.
    matrix.setRow(0, row(lens.eye.x, 1 / lens.spread.x, 0));
    matrix.setRow(1, row(lens.eye.y, 1 / lens.spread.y, 0));
    matrix.setRow(2, row(lens.eye.z, (far + near) / (far - near), -2 * far * near / (far - near)));
    matrix.setRow(3, row(lens.eye.z, 1, 0));
    return matrix;
}

}  // namespace

PictureDrawer::PictureDrawer() {
    initializeOpenGLFunctions();
    _attributes.create();
}

void PictureDrawer::Draw(const Picture& picture, QSize size) {
    const QMatrix4x4 worldToClip = WorldToClip(picture);
    QOpenGLVertexArrayObject::Binder bound(&_attributes);

    glViewport(0, 0, size.width(), size.height());
    // Clearing obeys the scissor and the depth mask, so both are reset beforehand.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(picture.background.r, picture.background.g, picture.background.b, picture.background.a);
    _sprites.Prepare(picture);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _solids.Draw(picture, worldToClip);
    _sprites.Draw(picture, worldToClip);
}
