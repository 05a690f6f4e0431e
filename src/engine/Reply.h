#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/Task.h"

/// What a task awaits for a value that arrives through a handler, such as the answer of an asynchronous call.
/// `start` is given the handler when the task begins to wait (or by Then); the task goes on with the first value handed
/// to it, on a later frame or inside `start`. A handler that never runs leaves the task waiting until it is cancelled,
/// and one that runs after that does nothing.
template <class T>
class [[nodiscard]] Reply {
public:
    using Handler = std::function<void(T)>;

    explicit Reply(std::function<void(Handler)> start) : _start(std::move(start)) {}

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        std::shared_ptr<State> state = _state;
        _start([state](T value) {
            if (state->value) return;
            state->value.emplace(std::move(value));
            if (const auto job = std::exchange(state->job, {}).lock()) job->Resume(state->waiter);
        });
        if (_state->value) return false;
        _state->job = waiter.promise().job->shared_from_this();
        _state->waiter = waiter;
        return true;
    }

    T await_resume() { return std::move(*_state->value); }

    /// Hands the value to `handler` instead, for code that is no task.
    void Then(Handler handler) && { _start(std::move(handler)); }

private:
    /// Shared with the handler, which may outlive the waiting task. Whoever runs the task keeps its job.
    struct State {
        std::optional<T> value;
        std::weak_ptr<Job> job;
        std::coroutine_handle<> waiter;
    };

    std::function<void(Handler)> _start;
    std::shared_ptr<State> _state = std::make_shared<State>();
};
