#include "drive/TestWindow.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <dlfcn.h>
#include <link.h>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/Game.h"
#include "engine/Log.h"
#include "platform/GameWindow.h"
#include "platform/network/Transfers.h"
#include "ui/base/UIStage.h"

// The system's font, graphics and desktop-bus libraries keep what they allocate until the process ends; the bus is
// opened by the windowing platform of a real display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libGLX\nleak:libdbus\n";
}

namespace {

/// Keeps every loaded library in memory until the process ends. Qt unloads the graphics driver with the display, and
/// the leak check at exit could then no longer name the library that a block comes from, nor leave it out as the
/// lines above say.
void PinLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

/// Not a static object: Qt does not survive being torn down among the other statics.
TestWindow* instance = nullptr;
bool shipped = false;
bool renderThread = false;

/// Runs Qt's events until `done`; a window that stops beating for that long has hung.
void RunUntil(const std::function<bool()>& done, const char* what) {
    constexpr qint64 Patience = 20'000;
    // Wakes the wait below now and then, which would otherwise last until the next event. A wait with a time limit
    // of its own would not sleep at all, and the main thread would be busy all the while.
    constexpr int CheckMilliseconds = 100;
    QTimer check;
    check.start(CheckMilliseconds);
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.hasExpired(Patience)) throw std::runtime_error(std::string("the window stopped ") + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

TestWindow& TestWindow::Get() {
    if (!instance) instance = new TestWindow;
    return *instance;
}

void TestWindow::UseShippedWindow() {
    if (instance) throw std::logic_error("the window is open already");
    shipped = true;
}

void TestWindow::UseRenderThread() {
    if (instance) throw std::logic_error("the window is open already");
    renderThread = true;
}

void TestWindow::Shut() {
    if (!instance) return;
    if (instance->_shipped) instance->_shipped->Shut();
    PinLibraries();
    AwaitNetworkThreads();
    delete instance->_stage;
    delete instance->_window;
    delete qGuiApp;
    delete std::exchange(instance, nullptr);
}

TestWindow::TestWindow() {
    if (shipped) {
        if (qEnvironmentVariable("QT_QPA_PLATFORM") == "offscreen")
            throw std::runtime_error("the game needs a display");
    } else {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!renderThread) qputenv("QSG_RENDER_LOOP", "basic");
    }
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Qt's chatter while it starts is no use; what makes it abort is.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static int argc = 1;
    static char name[] = "drive";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    RegisterQmlTypes();

    if (shipped) {
        OpenShipped();
    } else {
        _window = new QQuickWindow;
        _window->setColor(Qt::black);
        _window->resize(540, 960);
        _stage = new UIStage(*_window->contentItem());
        CountFrames();
        // Qt asks for a frame of its own whenever an item changes, and one that comes while a test waits for another
        // would be drawn in between.
        _window->installEventFilter(&_ownFramesOnly);
        _window->show();
    }
    _window->requestActivate();
    if (!QTest::qWaitForWindowExposed(_window, 60'000)) throw std::runtime_error("the window did not open");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        (type == QtDebugMsg || type == QtInfoMsg ? Log::Info : Log::Error)(text.toStdString());
    });
}

void TestWindow::OpenShipped() {
    _window = _shipped = new GameWindow;
    _stage = new UIStage(*_window->contentItem());
    _shipped->OnFrame = [this](float seconds) { Beat(seconds); };
    CountFrames();
    _shipped->Open();
}

void TestWindow::CountFrames() {
    // Whoever waits for a frame sleeps on the main thread until it is out.
    const auto wake = [this] {
        if (QAbstractEventDispatcher* waiting = _window->thread()->eventDispatcher()) waiting->wakeUp();
    };
    QObject::connect(
        _window, &QQuickWindow::afterSynchronizing, _window, [this] { ++_synced; }, Qt::DirectConnection);
    QObject::connect(
        _window, &QQuickWindow::frameSwapped, _window,
        [this, wake] {
            _swapTimes[_synced % _swapTimes.size()] = std::chrono::steady_clock::now();
            _swapped = _synced.load();
            ++_swaps;
            wake();
        },
        Qt::DirectConnection);
    QObject::connect(
        _window, &QQuickWindow::afterFrameEnd, _window,
        [this, wake] {
            _ended = _synced.load();
            wake();
        },
        Qt::DirectConnection);
}

void TestWindow::Beat(float seconds) {
    ++_beats;
    if (!onFrame) return;
    // Between waits the game stands still, and the window goes on showing it as it stands.
    if (_owed > 0 || _framesRun < _framesDue) {
        _owed -= seconds;
        ++_framesRun;
        // Qt's event loop is no way for an exception to take: it goes to the one who waits.
        try {
            onFrame(seconds);
        } catch (...) {
            _failure = std::current_exception();
        }
    }
    _stage->ShowWorld(_shipped->ResolutionScale(), true);
}

void TestWindow::Wait(double seconds, int frames) {
    if (!_shipped) throw std::logic_error("only the shipped window keeps its own time");
    // Frames that ran past the time of an earlier wait, as the frames it asked for may, are no debt of this one: it
    // would otherwise end before it began.
    _owed = seconds;
    _framesDue = _framesRun + frames;
    RunUntil([this] { return (_owed <= 0 && _framesRun >= _framesDue) || _failure; }, "beating");
    if (_failure) {
        _owed = 0;
        _framesDue = _framesRun;
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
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
    if (_shipped) {
        QTest::qWait(2);
        return;
    }
    QTest::qSleep(2);
    QCoreApplication::processEvents();
}

void TestWindow::Draw() {
    if (!_shipped) SendFrame();
}

std::chrono::steady_clock::time_point TestWindow::Present() {
    if (_shipped) throw std::logic_error("the shipped window draws its own frames");
    if (!SendFrame()) return std::chrono::steady_clock::now();
    // Synchronised by now, while the main thread waited. A frame that was asked for earlier may still be swapped
    // meanwhile, but it came before.
    const int frame = _synced;
    RunUntil([&] { return _swapped >= frame && _ended >= frame; }, "drawing");
    return _swapTimes[frame % _swapTimes.size()];
}

bool TestWindow::SendFrame() {
    _stage->ShowWorld(1, true);
    Settle();
    if (!QQuickWindowPrivate::get(_window)->dirtyItemList) return false;
    QEvent draw(QEvent::UpdateRequest);
    _ownFramesOnly.sending = true;
    QCoreApplication::sendEvent(_window, &draw);
    _ownFramesOnly.sending = false;
    return true;
}

QImage TestWindow::Grab() {
    if (_shipped) {
        // A beat composes the picture. Then a frame may still be drawing what came before, the next one takes the
        // picture and shows the one before it, and the one after that shows it.
        constexpr int Beats = 2, Frames = 3;
        const int beats = _beats + Beats;
        RunUntil([&] { return _beats >= beats; }, "beating");
        for (int frame = 0; frame < Frames; ++frame) {
            const int swaps = _swaps + 1;
            _shipped->Redraw();
            RunUntil([&] { return _swaps >= swaps; }, "drawing");
        }
        return _window->screen()->grabWindow(_window->winId()).toImage();
    }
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
