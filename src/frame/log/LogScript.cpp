/*
 * Sends each line to the engine's log and, once Start has filled _text, also to the panel with the
 * local time in front.
 */
#include "frame/log/LogScript.h"

#include <fmt/format.h>

#include "engine/Device.h"
#include "engine/Log.h"

void LogScript::Log(std::string_view tag, std::string_view message) {
    const std::string line = tag.empty() ? std::string(message) : fmt::format("[{}]: {}", tag, message);
    Log::Info(line);
    if (_text) _text->Append(fmt::format("\n[{}]::{}", UtcNow().ToLocal().ToString("hh:mm:ss"), line));
}

void LogScript::ShowHideLog() {
    // Goes by _view, not _text, so the panel can be toggled before Start.
    if (_view) _view->SetShown(!_view->IsShown());
}

void LogScript::ClearLog() {
    if (_text) _text->Clear();
}

void LogScript::AddEnter() {
    if (!_text) return;
    _text->Append("\n");
    _text->ScrollToBottom();
}
