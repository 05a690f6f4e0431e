#include "view/gl/Surface.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QThread>

#include "view/gl/PictureDrawer.h"
#include "view/gl/PictureThread.h"

namespace {

constexpr int Samples = 4;

bool IsOpaque(const Picture& picture) { return picture.background.a >= 1; }

}  // namespace

/// Lives on the render thread.
class Surface::Painter : public QQuickFramebufferObject::Renderer, private QOpenGLFunctions {
public:
    Painter() { initializeOpenGLFunctions(); }
    ~Painter() override { QObject::disconnect(_frameOut); }

private:
    void synchronize(QQuickFramebufferObject* item) override {
        const auto& surface = *static_cast<Surface*>(item);
        _window = item->window();
        _picture = surface._picture;
        _lagging = surface._lagging;
        _offscreen = surface._offscreen;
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

    /// Software OpenGL finishes a picture before the screen may show it. A lagging picture is drawn on a thread of its
    /// own while this frame is drawn, turned into pixels once this frame is out, and the next frame shows it.
    void render() override {
        QOpenGLFramebufferObject& shown = *framebufferObject();
        const bool lags = _lagging && _offscreen && _window && shown.format().samples() == 0 && IsSoftware();
        if (lags && !_thread) {
            _thread = std::make_unique<PictureThread>(_offscreen);
            _frameOut = QObject::connect(
                _window, &QQuickWindow::frameSwapped, _window, [thread = _thread.get()] { thread->FrameOut(); },
                Qt::DirectConnection);
        }
        // What is shown without lagging behind makes a finished picture stale.
        if (_thread && !lags) _thread->Discard();
        if (!lags || !_thread->CopyFinished(shown.size())) Paint(shown.size());
        if (lags) _thread->Draw(_picture, shown.size());
        shown.bind();
        QQuickOpenGLUtils::resetOpenGLState();
    }

    void Paint(QSize size) {
        if (!_drawer) _drawer = std::make_unique<PictureDrawer>();
        _drawer->Draw(*_picture, size);
    }

    std::shared_ptr<const Picture> _picture;
    QSize _pixels;
    bool _lagging = false;
    std::shared_ptr<QOffscreenSurface> _offscreen;
    std::unique_ptr<PictureDrawer> _drawer;
    std::unique_ptr<PictureThread> _thread;
    QQuickWindow* _window = nullptr;
    QMetaObject::Connection _frameOut;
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
    if (lagging && !_offscreen && window()) {
        auto* offscreen = new QOffscreenSurface(window()->screen());
        offscreen->setFormat(window()->format());
        offscreen->create();
        // The last owner may be the render thread, and a surface is destroyed on the thread that made it.
        _offscreen.reset(offscreen, [](QOffscreenSurface* old) {
            if (old->thread() == QThread::currentThread())
                delete old;
            else
                old->deleteLater();
        });
    }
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
