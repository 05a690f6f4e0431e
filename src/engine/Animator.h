#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Listed.h"

struct ClipEvent {
    /// From 0 to 1 of the clip's length.
    float time;
    std::string name;
};

/// A state of an animator. Its name is also the name of the parameter that enters it and of the clip that is drawn.
struct AnimationState {
    enum class Kind {
        /// Repeats while its bool parameter is on.
        Loop,
        /// Entered by a trigger; at its end the loops take over again.
        Once,
        /// Entered by a trigger and left only by Play.
        Final
    };

    std::string name;
    Kind kind = Kind::Loop;
    float seconds = 1;
    /// In order of time. Loops have none.
    std::vector<ClipEvent> events;
};

/// Keeps the time of a figure's clips and fires their events, whether or not anything is drawn.
class Animator : public Listed<Animator> {
public:
    /// The first state is the resting loop. Of several loops that are on, the last one plays.
    using States = std::shared_ptr<const std::vector<AnimationState>>;

    explicit Animator(States states);

    float Speed = 1;
    std::function<void(const std::string& event)> OnEvent;

    /// Names that are not states are ignored. Switching a loop on cuts a running one-time clip short.
    void SetBool(std::string_view name, bool value);
    /// Starts the clip from its beginning, unless a final state is playing.
    void SetTrigger(std::string_view name);
    /// Enters the state whatever is playing.
    void Play(std::string_view name);

    const AnimationState& State() const { return (*_states)[_current]; }
    /// From 0 to 1.
    float NormalizedTime() const { return _time; }

    static void AdvanceAll();

protected:
    /// A pooled figure comes back at rest.
    void OnDisable() override;

private:
    int IndexOf(std::string_view name) const;
    int WantedLoop() const;
    void Enter(int state);
    void Advance(float seconds);

    States _states;
    std::vector<bool> _on;
    int _current = 0;
    float _time = 0;
    size_t _nextEvent = 0;
    /// Counts entries, to notice an event handler that started another clip.
    unsigned _entries = 0;
};
