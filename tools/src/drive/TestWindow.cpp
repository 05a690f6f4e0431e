#include "drive/TestWindow.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QGuiApplication>
#include <QTest>

#include "app/Game.h"
#include "engine/Log.h"
#include "ui/base/UIStage.h"

// The system's font, graphics and desktop-bus libraries keep what they allocate until the process ends; the bus is
// opened by the windowing platform of a real display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libGLX\nleak:libdbus\n";
}

namespace {

/// Not a static object: Qt does not survive being torn down among the other statics.
TestWindow* instance = nullptr;

}  // namespace

TestWindow& TestWindow::Get() {
    if (!instance) instance = new TestWindow;
    return *instance;
}

void TestWindow::Shut() {
    if (!instance) return;
    delete instance->_stage;
    delete instance->_window;
    delete qGuiApp;
    delete std::exchange(instance, nullptr);
}

TestWindow::TestWindow() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "drive";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    RegisterQmlTypes();

    _window = new QQuickWindow;
    _window->setColor(Qt::black);
    _window->resize(540, 960);
    _stage = new UIStage(*_window->contentItem());
    _window->show();
    _window->requestActivate();
    if (!QTest::qWaitForWindowExposed(_window, 60'000)) throw std::runtime_error("the window did not open");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        (type == QtDebugMsg || type == QtInfoMsg ? Log::Info : Log::Error)(text.toStdString());
    });
}

void TestWindow::Resize(QSize size) {
    _window->resize(size);
    if (!QTest::qWaitFor([&] { return _window->contentItem()->size() == size; }, 60'000)) {
        throw std::runtime_error("the window did not take its size");
    }
}

void TestWindow::Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QQuickWindowPrivate::get(_window)->polishItems();
}

void TestWindow::Idle() {
    struct NoDrawing : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
    } filter;
    _window->installEventFilter(&filter);
    QTest::qSleep(2);
    QCoreApplication::processEvents();
}

void TestWindow::Draw() {
    _stage->ShowWorld(1, true);
    Settle();
    QEvent draw(QEvent::UpdateRequest);
    if (QQuickWindowPrivate::get(_window)->dirtyItemList) QCoreApplication::sendEvent(_window, &draw);
}

QImage TestWindow::Grab() {
    // Software OpenGL draws the world without smooth edges; twice the size gives those of a graphics card.
    _stage->ShowWorld(2);
    Settle();
    return _window->grabWindow();
}

QQuickItem* TestWindow::Press(QPointF at) {
    // Far enough apart never to be a double tap.
    _timestamp += 1000;
    SendMouse(QEvent::MouseButtonPress, at);
    return _window->mouseGrabberItem();
}

void TestWindow::Move(QPointF to) { SendMouse(QEvent::MouseMove, to); }

void TestWindow::Release(QPointF at) { SendMouse(QEvent::MouseButtonRelease, at); }

void TestWindow::Type(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QQuickItem* focused = _window->contentItem()->scopedFocusItem();
    if (!focused) throw std::runtime_error("no text field has the focus");
    QCoreApplication::sendEvent(focused, &event);
}

void TestWindow::PressEnter() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    if (QQuickItem* focused = _window->contentItem()->scopedFocusItem()) QCoreApplication::sendEvent(focused, &event);
}

void TestWindow::SendMouse(QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, at, _window->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(_timestamp += 16);
    QCoreApplication::sendEvent(_window, &event);
}
