#pragma once

#include <string_view>

#include "engine/Component.h"

/// The scrolling text panel that a LogScript writes to.
class LogView : public virtual Trackable {
public:
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void Append(std::string_view text) = 0;
    virtual void Clear() = 0;
    virtual void ScrollToBottom() = 0;
};

/// A developer's on-screen console. Until its first frame, and without a view, lines go only to the engine's log.
class LogScript : public Component {
public:
    explicit LogScript(Handle<LogView> view) : _view(std::move(view)) {}

    void Log(std::string_view message) { Log({}, message); }
    void Log(std::string_view tag, std::string_view message);
    void ShowHideLog();
    void ClearLog();
    void AddEnter();

private:
    void Start() override { _text = _view; }

    Handle<LogView> _view;
    Handle<LogView> _text;
};
