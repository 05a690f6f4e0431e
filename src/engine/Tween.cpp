/*
 * Runs timed changes on the main loop. Progress puts a state in the shared Running, which owns it,
 * while a Tween holds only a weak reference, so calls on a finished and removed tween do nothing.
 * AdvanceAll moves the active states by the frame's game or real step, then removes those that are
 * over or whose target is gone. Killing only marks a state, which stays listed until that removal.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Guarded.h"
#include "engine/Time.h"

namespace {

/// Steps are floats: twelve steps of 1/60 s must still complete a tween of 0.2 s.
constexpr double Tolerance = 1e-6;

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Passes the goal and comes back: t of 0 gives 0, 0.5 gives about 1.09, and 1 gives 1.
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * ((Overshoot + 1) * (t - 1) + Overshoot);
    }
    return t;
}

}  // namespace

struct Tween::State {
    // Held so that the flag can still be read after the target has gone, and so that its address,
    // the key in byTarget, is not reused meanwhile.
    std::shared_ptr<Life> target;
    Apply apply;
    Callback onStart;
    Callback onComplete;
    float seconds = 0;
    /// Negative during the delay.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    // A negative count repeats without end.
    int loops = 1;
    bool yoyo = false;
    bool realtime = false;
    bool started = false;
    bool over = false;

    bool IsActive() const { return !over && target->alive; }

    void Advance(float step) {
        // While game time stands still, a tween neither starts nor calls apply.
        if (step <= 0) return;
        elapsed += step;
        if (elapsed < -Tolerance) return;
        if (!std::exchange(started, true) && onStart) onStart();
        // The start callback may have killed the tween.
        if (over) return;

        // With 0.5 seconds and 2 loops, 0.6 elapsed makes 1.2 laps: lap 1 with t at 0.2, or 0.8
        // when yoyo turns the odd lap round. The end is set to exactly t 1 of the last lap, so a
        // yoyo of two loops finishes where it began. A tween of no length goes straight to its
        // end, which also avoids dividing by zero.
        const bool ends = seconds <= 0 || (loops >= 0 && elapsed >= double{seconds} * loops - Tolerance);
        const double laps = ends ? loops : std::max(elapsed, 0.0) / seconds;
        const double lap = ends ? loops - 1 : std::floor(laps);
        const auto t = static_cast<float>(laps - lap);
        if (apply) apply(Eased(ease, yoyo && std::fmod(lap, 2) == 1 ? 1 - t : t));
        // The last value is applied before completion is reported, and a tween killed inside apply
        // does not report it.
        if (ends && !std::exchange(over, true) && onComplete) onComplete();
    }
};

// The plain pointers in byTarget rely on inOrder for ownership, so an entry has to leave both
// together.
struct Tween::Running {
    std::vector<std::shared_ptr<State>> inOrder;
    /// So that killing by target does not walk thousands of tweens.
    std::unordered_multimap<const Life*, State*> byTarget;
};

Tween Tween::Progress(const Trackable& target, float seconds, Apply apply) {
    auto state =
        std::make_shared<State>(State{.target = target.GetLife(), .apply = std::move(apply), .seconds = seconds});
    auto& running = Engine::Service<Running>();
    running.inOrder.push_back(state);
    running.byTarget.emplace(state->target.get(), state.get());
    Tween tween;
    tween._state = state;
    return tween;
}

Tween Tween::Value(const Trackable& target, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::DelayedCall(const Trackable& target, float seconds, Callback call) {
    return Progress(target, seconds, nullptr).OnComplete(std::move(call));
}

template <class Change>
Tween Tween::With(Change change) {
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) {
    return With([&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) {
    // Time counts up from below zero, and what a step has left over goes into the tween: a delay
    // of 1 and a step of 1.1 start it at 0.1.
    return With([&](State& state) { state.elapsed = -seconds; });
}

Tween Tween::SetRealtime() {
    return With([](State& state) { state.realtime = true; });
}

Tween Tween::SetLoops(int count, bool yoyo) {
    return With([&](State& state) {
        state.loops = count == 0 ? 1 : count;
        state.yoyo = yoyo;
    });
}

Tween Tween::OnStart(Callback call) {
    return With([&](State& state) { state.onStart = std::move(call); });
}

Tween Tween::OnComplete(Callback call) {
    return With([&](State& state) { state.onComplete = std::move(call); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() {
    // The completion callback is not called for a killed tween.
    With([](State& state) { state.over = true; });
}

void Tween::KillAll(const Trackable& target) {
    auto [each, end] = Engine::Service<Running>().byTarget.equal_range(target.GetLife().get());
    for (; each != end; ++each) each->second->over = true;
}

void Tween::AdvanceAll() {
    auto& running = Engine::Service<Running>();
    const float gameStep = Time::DeltaTime();
    const float realStep = Time::UnscaledDeltaTime();
    // By position: callbacks add tweens, which begin next frame.
    for (size_t i = 0, count = running.inOrder.size(); i < count; ++i) {
        // The reference stays good even if a callback makes the list grow, since states live on
        // the heap and are removed only after the loop.
        State& state = *running.inOrder[i];
        if (state.IsActive()) Guarded([&] { state.Advance(state.realtime ? realStep : gameStep); });
    }
    std::erase_if(running.inOrder, [&running](const auto& state) {
        if (state->IsActive()) return false;
        auto [first, end] = running.byTarget.equal_range(state->target.get());
        // A target may have several tweens under the same key, so the entry is found by its state.
        running.byTarget.erase(
            std::find_if(first, end, [&](const auto& entry) { return entry.second == state.get(); }));
        return true;
    });
}
