#pragma once

#include <coroutine>
#include <map>
#include <memory>

#include "engine/Task.h"
#include "engine/Time.h"

/// What a task awaits to pass time. It always ends on a later frame; equal deadlines end in the order made.
class [[nodiscard]] Wait {
public:
    Wait(TimeBase base, double seconds) : _base(base), _seconds(seconds) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Enqueue(*waiter.promise().job, waiter);
    }
    void await_resume() const {}

private:
    void Enqueue(Job& job, std::coroutine_handle<> waiter) const;

    TimeBase _base;
    double _seconds;
};

/// These two throw std::out_of_range for a negative delay.
Wait Delay(int milliseconds);
Wait DelayRealtime(int milliseconds);
inline Wait WaitSeconds(float seconds, TimeBase base = TimeBase::Game) { return {base, seconds}; }
/// Ends also while the game is paused.
inline Wait NextFrame() { return {TimeBase::Real, 0}; }

class WaitQueue {
public:
    void Add(TimeBase base, double seconds, std::shared_ptr<Job> job, std::coroutine_handle<> waiter);
    void ResumeDue();
    void CancelAll();

private:
    struct Entry {
        uint64_t order;
        std::shared_ptr<Job> job;
        std::coroutine_handle<> waiter;
    };
    using ByDeadline = std::multimap<double, Entry>;

    ByDeadline _game;
    ByDeadline _real;
    uint64_t _nextOrder = 0;
};
