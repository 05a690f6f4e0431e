#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "support/FakeDevice.h"

/// An engine on a fake device with a stepped clock, and its log.
class Sandbox {
public:
    static constexpr float Frame = 1.0f / 60;

    Sandbox();
    ~Sandbox();

    FakeDevice device;

    /// Ends the run and starts an empty engine on the same device.
    void Restart();
    /// Ends the run; nothing of the engine may be used afterwards.
    void Stop() { _engine.reset(); }

    /// Runs the game at another pace when set, such as a window's: it is given the seconds and the number of frames
    /// that a step asks for at least, and calls RunFrame for each frame of its own until both have passed.
    std::function<void(double seconds, int frames)> pace;
    /// Plays on this screen instead of the device's, from the next Restart.
    Screen* screen = nullptr;

    /// One frame; the device's clock moves with it.
    void Step(float seconds = Frame);
    void RunFrame(float seconds);
    void StepFrames(int frames);
    void Advance(double seconds, float step = Frame);
    void SetFocus(bool focused) { _engine->SetFocus(focused); }

    /// A new active object in the base scene.
    SceneObject& AddObject(std::string name = "Object") { return Scenes::Instance().Base().AddChild(std::move(name)); }
    /// A new component on an object of its own.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return AddObject().AddComponent<T>(std::forward<Arguments>(arguments)...);
    }

    /// Every line logged, of any level.
    std::vector<std::string> logged;
    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> _errors;
    Log::Sink _previousSink;
    std::optional<Engine> _engine;
};
