#include "platform/GameWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr QSize LayoutSize(1080, 1920);
/// Leaves room for the title bar and the task bar.
constexpr qreal ShareOfScreen = 0.92;

}  // namespace

GameWindow::GameWindow() {
    // Qt holds a window's update request back for 5 ms, read once for the process, but the beat's frame is due now:
    // the beats that came meanwhile ran the game for frames that were never shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    setTitle(QGuiApplication::applicationName());
    setColor(Qt::black);
    setMinimumSize(LayoutSize / 4);
    resize(LayoutSize.scaled((screen()->availableSize() * ShareOfScreen).boundedTo(LayoutSize), Qt::KeepAspectRatio));
    _startSize = {qRound(width() * devicePixelRatio()), qRound(height() * devicePixelRatio())};

    _beat.setTimerType(Qt::PreciseTimer);
    _beat.setSingleShot(true);
    SetTargetFrameRate(60);
    connect(&_beat, &QTimer::timeout, this, [this] {
        Beat();
        ScheduleBeat();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameWindow::FollowApplicationState);
}

void GameWindow::Open() {
    show();
    _sinceFrame.start();
    _clock.start();
    _nextBeat = 0;
    _beating = true;
    ScheduleBeat();
}

void GameWindow::Shut() {
    _beating = false;
    _beat.stop();
    OnFrame = nullptr;
    OnFocus = nullptr;
    OnBackKey = nullptr;
    hide();
}

void GameWindow::SetResolution(ScreenSize size) {
    _resolutionScale = static_cast<float>(size.width) / static_cast<float>(_startSize.width);
}

void GameWindow::SetTargetFrameRate(int framesPerSecond) { _beatNanoseconds = 1'000'000'000 / framesPerSecond; }

void GameWindow::ScheduleBeat() {
    if (!_beating) return;
    const qint64 now = _clock.nsecsElapsed();
    _nextBeat += _beatNanoseconds;
    // A late frame is not made up for with a burst of them.
    if (_nextBeat < now) _nextBeat = now;
    constexpr qint64 Millisecond = 1'000'000;
    _beat.start(static_cast<int>((_nextBeat - now + Millisecond - 1) / Millisecond));
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) return QQuickWindow::keyPressEvent(event);
    if (!event->isAutoRepeat() && OnBackKey) OnBackKey();
}

void GameWindow::Beat() {
    // A longer gap means that the device slept. That is time away, which the offline reward pays for, not a frame.
    constexpr float LongestFrame = 5;
    const float seconds = static_cast<float>(_sinceFrame.nsecsElapsed()) / 1e9f;
    _sinceFrame.start();

    // On a desktop, a window that can still be seen plays on without the focus.
    const bool away = visibility() == Minimized || QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    if (!OnFrame || (away && !_runInBackground)) return;
    if (seconds <= LongestFrame) return OnFrame(seconds);
    if (_focused && OnFocus) {
        OnFocus(false);
        OnFocus(true);
    }
}

void GameWindow::FollowApplicationState() {
    const bool focused = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (std::exchange(_focused, focused) != focused && OnFocus) OnFocus(focused);
}
