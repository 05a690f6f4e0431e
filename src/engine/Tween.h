#pragma once

#include <functional>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Handle.h"

class SceneObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

/// A change over time, on game time and with the ease OutQuad unless set otherwise. It belongs to a target, ends
/// silently when the target is destroyed, and first moves on the frame it was made in or the next. This object is only
/// a remote control: dropping it leaves the tween running.
class Tween {
public:
    using Callback = std::function<void()>;
    /// Gets the eased progress, from 0 to 1.
    using Apply = std::function<void(float)>;

    Tween() = default;

    static Tween Progress(const Trackable& target, float seconds, Apply apply);
    static Tween Value(const Trackable& target, float from, float to, float seconds, std::function<void(float)> set);
    /// Reads the starting value when the tween starts, which is after its delay.
    template <class T, class Get, class Set>
    static Tween To(const Trackable& target, Get get, Set set, T to, float seconds) {
        return Progress(target, seconds, [=, from = T{}, known = false](float t) mutable {
            if (!known) from = get();
            known = true;
            set(t == 1 ? to : Lerp(from, to, t));
        });
    }
    static Tween DelayedCall(const Trackable& target, float seconds, Callback call);

    /// These two take world positions.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    /// Jolts the local position `vibrato` times a second (at least twice), fading out, and ends where it began.
    static Tween Shake(SceneObject& object, float seconds, float strength, int vibrato, float randomnessDegrees);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    Tween SetRealtime();
    /// Plays `count` times, for ever when negative; with `yoyo` every second time backwards.
    Tween SetLoops(int count, bool yoyo);
    Tween OnStart(Callback call);
    Tween OnComplete(Callback call);

    bool IsActive() const;
    /// Stops it where it is, without completing.
    void Kill();
    static void KillAll(const Trackable& target);

    static void AdvanceAll();

private:
    struct State;
    struct Running;

    template <class Change>
    Tween With(Change change);

    std::weak_ptr<State> _state;
};
