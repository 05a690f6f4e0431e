#include "platform/GameWindow.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace {

constexpr QSize LayoutSize(1080, 1920);
/// Leaves room for the title bar and the task bar.
constexpr qreal ShareOfScreen = 0.92;
/// Items taken down wait for the next frame to let go of what they drew; past this many, that frame comes anyway.
constexpr qsizetype MostLeftovers = 256;

/// Whether every item above `item` is shown and not wholly transparent.
bool AncestorsShow(const QQuickItem& item) {
    const QQuickItem* parent = item.parentItem();
    if (parent && !parent->isVisible()) return false;
    for (const QQuickItem* above = parent; above; above = above->parentItem()) {
        if (above->opacity() <= 0) return false;
    }
    return true;
}

bool Shows(const QQuickItem& item) { return AncestorsShow(item) && item.isVisible() && item.opacity() > 0; }

/// Whether a change of these kinds to an item that is shown, or was until now, can change the picture.
bool ChangeShows(const QQuickItem& item, quint32 kinds) {
    // The item may have just been hidden, made transparent or moved out, which changes what is seen.
    constexpr quint32 Showing = QQuickItemPrivate::Visible | QQuickItemPrivate::OpacityValue |
                                QQuickItemPrivate::HideReference | QQuickItemPrivate::ParentChanged |
                                QQuickItemPrivate::Window;
    return (kinds & Showing) ? AncestorsShow(item) : Shows(item);
}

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

void GameWindow::Redraw() {
    _redrawDue = true;
    update();
}

bool GameWindow::ChangesShow() const {
    const QQuickWindowPrivate& state = *QQuickWindowPrivate::get(this);
    if (!state.dirtyItemList && state.itemsToPolish.isEmpty()) return true;
    if (state.cleanupNodeList.size() > MostLeftovers) return true;
    for (QQuickItem* item = state.dirtyItemList; item; item = QQuickItemPrivate::get(item)->nextDirtyItem) {
        if (ChangeShows(*item, QQuickItemPrivate::get(item)->dirtyAttributes)) return true;
    }
    return std::ranges::any_of(state.itemsToPolish, [](const QQuickItem* item) { return Shows(*item); });
}

bool GameWindow::event(QEvent* event) {
    // An update request that is passed over leaves its items waiting, and the next one that shows draws them all.
    if (event->type() == QEvent::UpdateRequest && !std::exchange(_redrawDue, false) && !ChangesShow()) return true;
    return QQuickWindow::event(event);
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
