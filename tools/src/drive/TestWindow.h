#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

#include <QQuickWindow>

class GameWindow;
class UIStage;

/// The one window that scripted games are played in, with a finger and a keyboard of its own. Nothing is laid out or
/// drawn unless it is asked for.
class TestWindow {
public:
    /// Starts Qt on first use: on the offscreen platform, unless QT_QPA_PLATFORM names another.
    static TestWindow& Get();
    /// Ends Qt in order. Call it before the process ends, once no game runs.
    static void Shut();
    /// Plays in the game's own window instead, as a player's screen shows it: Qt's own drawing threads, the window's
    /// beat of frames and, without a graphics card, its late picture. Waits then last as long as they say. Call it
    /// before the first Get; it needs a display.
    static void UseShippedWindow();
    /// Draws the test window as the game's own window is drawn, on Qt's render thread where the platform has one: the
    /// main thread then only makes each frame and hands it over. Call it before the first Get.
    static void UseRenderThread();

    /// The game's own window, or null for the test window.
    GameWindow* Shipped() { return _shipped; }
    /// Runs the game once for each frame of the shipped window, with that frame's real seconds.
    std::function<void(float)> onFrame;
    /// Lets the shipped window's frames run the game until they have lasted `seconds` in all, and at least `frames`
    /// of them have run.
    void Wait(double seconds, int frames);

    QQuickWindow& Window() { return *_window; }
    UIStage& Stage() { return *_stage; }
    void Resize(QSize size);

    /// Brings positions and text sizes up to date, as a drawn frame would.
    void Settle();
    /// Draws a frame, like the game's own window only when something in it has changed. The shipped window draws its
    /// own.
    void Draw();
    /// Draws a frame as Draw does and answers when it reached the screen, once the work that the frame leaves for after
    /// it is done too. The test window only.
    std::chrono::steady_clock::time_point Present();
    /// The shipped window's is what the display shows once a few frames of the game as it stands are out.
    QImage Grab();
    /// Runs Qt's event loop for a moment of real time, for the network. It draws nothing.
    void Idle();

    /// In the window's pixels. Answers the item that took the press, or null.
    QQuickItem* Press(QPointF at);
    void Move(QPointF to);
    void Release(QPointF at);
    /// Goes to the focused item, as an input method would send it.
    void Type(const QString& text);
    void PressEnter();

private:
    TestWindow();
    void SendMouse(QEvent::Type type, QPointF at);
    void OpenShipped();
    void CountFrames();
    /// Whether there was anything to draw.
    bool SendFrame();
    void Beat(float seconds);

    /// Lets through to the test window only the frames that are asked for.
    struct OwnFramesOnly : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::UpdateRequest && !sending;
        }
        bool sending = false;
    };

    OwnFramesOnly _ownFramesOnly;
    QQuickWindow* _window;
    GameWindow* _shipped = nullptr;
    UIStage* _stage;
    unsigned long _timestamp = 0;
    /// The seconds that the shipped window's frames have yet to run.
    double _owed = 0;
    int _beats = 0, _framesRun = 0, _framesDue = 0;
    std::exception_ptr _failure;
    /// Counted on the drawing thread.
    std::atomic<int> _swaps = 0;
    /// Frames by the number of their synchronisation, which the drawing thread swaps and ends in turn.
    std::atomic<int> _synced = 0, _swapped = 0, _ended = 0;
    /// When the last few frames were swapped, by the number of their synchronisation.
    std::array<std::atomic<std::chrono::steady_clock::time_point>, 4> _swapTimes;
};
