/*
 * Runs a clock for the current clip of each animator and decides which state plays next. Triggers
 * enter a state directly, while bools record which loops are wanted and WantedLoop picks among
 * them. Each change of state goes through Enter, which restarts the clock and the events.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Guarded.h"
#include "engine/Time.h"

using Kind = AnimationState::Kind;

Animator::Animator(States states) : _states(std::move(states)), _on(_states->size()) {}

void Animator::SetBool(std::string_view name, bool value) {
    const int state = IndexOf(name);
    if (state < 0 || _on[state] == value) return;
    _on[state] = value;
    // Switching a bool off leaves a one-time clip running, as it looks for the wanted loop at its
    // own end. A final state stays, but the bool is still remembered.
    const bool switches = State().kind == Kind::Loop || (State().kind == Kind::Once && value);
    if (switches && WantedLoop() != _current) Enter(WantedLoop());
}

void Animator::SetTrigger(std::string_view name) {
    if (State().kind != Kind::Final) Play(name);
}

void Animator::Play(std::string_view name) {
    if (const int state = IndexOf(name); state >= 0) Enter(state);
}

void Animator::AdvanceAll() {
    const float seconds = Time::DeltaTime();
    // Event handlers may enable or disable animators, so the loop walks a copy of the list and
    // checks each one again.
    for (Animator* animator : std::vector(AllEnabled())) {
        if (animator->IsEnabled()) animator->Advance(seconds);
    }
}

void Animator::OnDisable() {
    Listed::OnDisable();
    _on.assign(_on.size(), false);
    Enter(0);
}

int Animator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(*_states, name, &AnimationState::name);
    return found == _states->end() ? -1 : static_cast<int>(found - _states->begin());
}

int Animator::WantedLoop() const {
    // With states 1 and 2 on, 2 wins; with none on, the search ends at 0, the resting loop.
    int state = static_cast<int>(_on.size()) - 1;
    while (state > 0 && !_on[state]) --state;
    return state;
}

void Animator::Enter(int state) {
    _current = state;
    _time = 0;
    _nextEvent = 0;
    ++_entries;
}

void Animator::Advance(float seconds) {
    const AnimationState& state = State();
    // Time is a fraction of the clip: 0.1 seconds of a 2 second clip add 0.05. A negative Speed
    // counts as 0.
    _time += seconds * std::max(Speed, 0.0f) / state.seconds;
    if (state.kind == Kind::Loop) {
        _time -= std::floor(_time);
        return;
    }

    _time = std::min(_time, 1.0f);
    const unsigned entry = _entries;
    while (_nextEvent < state.events.size() && state.events[_nextEvent].time <= _time) {
        const ClipEvent& event = state.events[_nextEvent++];
        if (OnEvent) Guarded([&] { OnEvent(event.name); });
        // The handler entered a state, perhaps this same one again, so the rest of the old clip no
        // longer applies.
        if (_entries != entry) return;
    }
    if (_time == 1 && state.kind == Kind::Once) Enter(WantedLoop());
}
