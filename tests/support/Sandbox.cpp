/*
 * Runs an engine on the fake device and collects its log. Every way of playing on ends in
 * RunFrame, directly or through `pace`, which must call RunFrame and not Step, or it would call
 * itself.
 */
#include "support/Sandbox.h"

#include <utility>

#include "engine/Numbers.h"

Sandbox::Sandbox() {
    // Redirected before the engine starts, and restored only after it stops, so that lines from
    // both moments are caught.
    _previousSink = Log::Redirect([this](Log::Level level, std::string_view text) {
        constexpr size_t MostLines = 2000;
        if (logged.size() < MostLines) logged.emplace_back(text);
        if (level == Log::Level::Error && _errors.size() < MostLines) _errors.emplace_back(text);
    });
    Restart();
}

Sandbox::~Sandbox() {
    Stop();
    Log::Redirect(std::move(_previousSink));
}

void Sandbox::Restart() {
    const Device own = device.Interfaces();
    _engine.emplace(Device{own.clock, own.random, own.preferences, own.sound, screen ? *screen : own.screen, own.system,
                           own.analytics, own.backups});
}

void Sandbox::Step(float seconds) {
    if (pace) return pace(seconds, 1);
    RunFrame(seconds);
}

void Sandbox::RunFrame(float seconds) {
    // The clock moves first, so the frame already sees its new time.
    device.clock.elapsedSeconds += seconds;
    _engine->Step(seconds);
}

void Sandbox::StepFrames(int frames) {
    if (pace) return pace(frames * Frame, frames);
    for (int frame = 0; frame < frames; ++frame) Step();
}

void Sandbox::Advance(double seconds, float step) {
    if (pace) return pace(seconds, 0);
    for (int steps = RoundToInt(seconds / step); steps > 0; --steps) Step(step);
}

std::vector<std::string> Sandbox::TakeErrors() { return std::exchange(_errors, {}); }
