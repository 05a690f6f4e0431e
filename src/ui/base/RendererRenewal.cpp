#include "ui/base/RendererRenewal.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgrenderer_p.h>
#include <QQuickWindow>
#include <QRunnable>

namespace {

/// Runs where the window renders, before it synchronises the next frame, when nothing else uses the renderer; the
/// window makes a new one as it synchronises.
class Renewal : public QRunnable {
public:
    explicit Renewal(QQuickWindow& window) : _window(window) {}

    void run() override {
        QQuickWindowPrivate& state = *QQuickWindowPrivate::get(&_window);
        if (!state.renderer) return;
        QSGRootNode* root = state.renderer->rootNode();
        if (root) root->removeChildNode(QQuickItemPrivate::get(_window.contentItem())->itemNode());
        delete std::exchange(state.renderer, nullptr);
        delete root;
    }

private:
    QQuickWindow& _window;
};

}  // namespace

void RenewRenderer(QQuickWindow& window) {
    window.scheduleRenderJob(new Renewal(window), QQuickWindow::BeforeSynchronizingStage);
    window.update();
}
