#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include "engine/Device.h"

/// The portrait window, and the beat of the frames.
class GameWindow : public QQuickWindow, public Screen {
public:
    GameWindow();

    /// Gets the real seconds since the last frame.
    std::function<void(float)> OnFrame;
    std::function<void(bool)> OnFocus;
    std::function<void()> OnBackKey;

    /// Shows the window and starts the frames.
    void Open();
    /// Ends the frames and the calls, before what they reach is destroyed.
    void Shut();
    /// The share of the screen's pixels, along one side, at which the 3D picture is drawn.
    float ResolutionScale() const { return _resolutionScale; }

    ScreenSize Size() const override { return _startSize; }
    void SetResolution(ScreenSize size) override;
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetRunInBackground(bool run) override { _runInBackground = run; }
    /// Qt Quick gives the widgets one finger at a time, and keeping the display lit is for a phone package to ask.
    void SetMultiTouch(bool) override {}
    void SetNeverSleep(bool) override {}
    /// Draws the next frame even if nothing that can be seen has changed.
    void Redraw();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Whether an item waiting to be drawn or laid out can change what the window shows. The window draws no frame
    /// when none can: for what a hidden or wholly transparent layer holds, such as the battle's interface under the
    /// sleep cover, it would only draw the same picture again.
    bool ChangesShow() const;
    void Beat();
    /// Beats on a grid of the frame rate's own period, which whole milliseconds between them would not keep to.
    void ScheduleBeat();
    void FollowApplicationState();

    ScreenSize _startSize;
    float _resolutionScale = 1;
    bool _runInBackground = true;
    bool _focused = true;
    QTimer _beat;
    QElapsedTimer _sinceFrame, _clock;
    qint64 _beatNanoseconds = 0, _nextBeat = 0;
    bool _beating = false;
    bool _redrawDue = false;
};
