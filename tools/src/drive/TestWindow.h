#pragma once

#include <filesystem>
#include <memory>

#include <QQuickWindow>

class UIStage;

/// The one window that scripted games are played in, with a finger and a keyboard of its own. Nothing is laid out or
/// drawn unless it is asked for.
class TestWindow {
public:
    /// Starts Qt on first use: on the offscreen platform, unless QT_QPA_PLATFORM names another.
    static TestWindow& Get();
    /// Ends Qt in order. Call it before the process ends, once no game runs.
    static void Shut();

    QQuickWindow& Window() { return *_window; }
    UIStage& Stage() { return *_stage; }
    void Resize(QSize size);

    /// Brings positions and text sizes up to date, as a drawn frame would.
    void Settle();
    /// Draws a frame, like the game's own window only when something in it has changed.
    void Draw();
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

    QQuickWindow* _window;
    UIStage* _stage;
    unsigned long _timestamp = 0;
};
