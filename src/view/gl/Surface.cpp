#include "view/gl/Surface.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLVertexArrayObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include "view/gl/SolidPass.h"
#include "view/gl/SpritePass.h"

namespace {

constexpr int Samples = 4;
/// The far plane over the near one; more would let the layers of a ground flicker through each other.
constexpr float DepthRange = 150;
/// Leaves room for sprites behind the farthest solid.
constexpr float DepthMargin = 1.5f;

bool IsOpaque(const Picture& picture) { return picture.background.a >= 1; }

QMatrix4x4 WorldToClip(const Picture& picture) {
    const Lens& lens = picture.lens;
    const auto row = [&](Vec3 axis, float scale, float offset) {
        return QVector4D(axis.x, axis.y, axis.z, -Dot(axis, lens.eye.origin)) * scale + QVector4D(0, 0, 0, offset);
    };
    const float far = picture.depth * DepthMargin, near = far / DepthRange;
    QMatrix4x4 matrix;
    matrix.setRow(0, row(lens.eye.x, 1 / lens.spread.x, 0));
    matrix.setRow(1, row(lens.eye.y, 1 / lens.spread.y, 0));
    matrix.setRow(2, row(lens.eye.z, (far + near) / (far - near), -2 * far * near / (far - near)));
    matrix.setRow(3, row(lens.eye.z, 1, 0));
    return matrix;
}

}  // namespace

/// Lives on the render thread.
class Surface::Painter : public QQuickFramebufferObject::Renderer, private QOpenGLExtraFunctions {
public:
    Painter() { initializeOpenGLFunctions(); }
    ~Painter() override { QObject::disconnect(_frameEnd); }

private:
    void synchronize(QQuickFramebufferObject* item) override {
        const auto& surface = *static_cast<Surface*>(item);
        if (!_frameEnd && item->window()) {
            _frameEnd = QObject::connect(
                item->window(), &QQuickWindow::afterFrameEnd, item->window(), [this] { PaintLagging(); },
                Qt::DirectConnection);
        }
        _picture = surface._picture;
        _lagging = surface._lagging;
        if (std::exchange(_pixels, surface._pixels) != surface._pixels && framebufferObject())
            invalidateFramebufferObject();
    }

    QOpenGLFramebufferObject* createFramebufferObject(const QSize&) override {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        // Smooth edges double the cost of a frame without a graphics card, which only the small previews can afford.
        format.setSamples(IsOpaque(*_picture) && IsSoftware() ? 0 : Samples);
        return new QOpenGLFramebufferObject(_pixels, format);
    }

    bool IsSoftware() {
        return QByteArray(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).contains("llvmpipe");
    }

    /// Software OpenGL finishes a picture before the screen may show it. A lagging picture is drawn into a texture of
    /// our own instead once the window's frame is out, so that it is finished while the next frame is made, and that
    /// frame shows it.
    void render() override {
        QOpenGLFramebufferObject& shown = *framebufferObject();
        if (!_lagging || shown.format().samples() > 0 || !IsSoftware()) {
            _finished.reset();
            _lagPending = false;
            return Paint(shown.size());
        }
        // A frame that ended without drawing its picture says that this window cannot draw then: draw it here.
        if (_lagPending) _drawsAfterFrame = false;
        const bool ready = _finished && _finished->size() == shown.size();
        if (ready) QOpenGLFramebufferObject::blitFramebuffer(&shown, _finished.get());
        _lagPending = true;
        if (!ready || !_drawsAfterFrame) PaintLagging();
        if (!ready) QOpenGLFramebufferObject::blitFramebuffer(&shown, _finished.get());
        shown.bind();
    }

    void PaintLagging() {
        if (!_lagPending || !QOpenGLContext::currentContext()) return;
        _lagPending = false;
        const QSize size = framebufferObject()->size();
        if (!_drawing || _drawing->size() != size)
            _drawing = std::make_unique<QOpenGLFramebufferObject>(size, framebufferObject()->format());
        _drawing->bind();
        Paint(size);
        glFlush();
        std::swap(_finished, _drawing);
    }

    /// Draws into the bound framebuffer, which is `size`. After the window's frame the viewport is still the window's.
    void Paint(QSize size) {
        const Picture& picture = *_picture;
        const QMatrix4x4 worldToClip = WorldToClip(picture);
        QOpenGLVertexArrayObject::Binder bound(&_attributes);

        glViewport(0, 0, size.width(), size.height());
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(picture.background.r, picture.background.g, picture.background.b, picture.background.a);
        _sprites.Prepare(picture);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        _solids.Draw(picture, worldToClip);
        _sprites.Draw(picture, worldToClip);

        bound.release();
        QQuickOpenGLUtils::resetOpenGLState();
    }

    std::shared_ptr<const Picture> _picture;
    QSize _pixels;
    bool _lagging = false;
    std::unique_ptr<QOpenGLFramebufferObject> _finished, _drawing;
    /// This frame's picture, to be drawn as soon as the frame is out.
    bool _lagPending = false;
    bool _drawsAfterFrame = true;
    QMetaObject::Connection _frameEnd;
    QOpenGLVertexArrayObject _attributes;
    SolidPass _solids;
    SpritePass _sprites;
};

Surface::Surface(QQuickItem* parent) : QQuickFramebufferObject(parent) {
    setTextureFollowsItemSize(false);
    setMirrorVertically(true);
}

void Surface::Show(Picture picture, QSize pixels, bool lagging) {
    std::ranges::sort(picture.parts, {}, &PartDraw::order);
    _picture = std::make_shared<const Picture>(std::move(picture));
    _pixels = pixels;
    _lagging = lagging;
    update();
}

QQuickFramebufferObject::Renderer* Surface::createRenderer() const { return new Painter; }

QSGNode* Surface::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    auto* node = static_cast<QSGSimpleTextureNode*>(QQuickFramebufferObject::updatePaintNode(old, data));
    if (!node) return nullptr;
    // Copying the picture pixel for pixel is much cheaper than filtering and blending it.
    const bool exact = (mapRectToScene(boundingRect()).size() * window()->devicePixelRatio()).toSize() == _pixels;
    node->setFiltering(exact ? QSGTexture::Nearest : QSGTexture::Linear);
    node->opaqueMaterial()->setFlag(QSGMaterial::Blending, !IsOpaque(*_picture));
    return node;
}
