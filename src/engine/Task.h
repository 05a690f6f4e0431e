#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/Job.h"

template <class T = void>
class Task;

class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    /// Chosen for the member functions of trackable classes, which must not outlive their object.
    template <class Self, class... Arguments>
        requires std::is_base_of_v<Trackable, Self>
    explicit TaskPromiseBase(Self& self, Arguments&...) : owner(self.GetLife()) {}

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
    };

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    Job* job = nullptr;
    std::shared_ptr<Life> owner;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    Task<void> get_return_object();
    void return_void() {}
};

/// A coroutine on the main loop. It does nothing until it is awaited or given to TaskScope::Run, and then runs at once
/// up to its first wait. Take its arguments by value, and do not write it as a capturing lambda: references dangle.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;

    explicit Task(promise_type& promise) : _frame(Frame::from_promise(promise)) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Task() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _frame.promise().caller = caller;
        Join(*caller.promise().job);
        return _frame;
    }

    T await_resume() {
        promise_type& promise = _frame.promise();
        promise.job->Leave();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.result);
    }

private:
    friend class TaskScope;
    using Frame = std::coroutine_handle<promise_type>;

    void Join(Job& job) {
        _frame.promise().job = &job;
        job.Enter(_frame.promise().owner);
    }

    Frame _frame;
};

inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(*this); }

/// Owns running tasks, and cancels them when it ends. A task's failure is logged.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    template <class T>
    void Run(Task<T> task) {
        auto job = std::make_shared<Job>(task._frame, task._frame.promise().failure);
        task.Join(*job);
        Start(std::move(job), std::exchange(task._frame, nullptr));
    }

    /// Cancels what is running first: for work of which only the latest request counts.
    template <class T>
    void Restart(Task<T> task) {
        CancelAll();
        Run(std::move(task));
    }

    void CancelAll();
    bool IsBusy() const;

private:
    void Start(std::shared_ptr<Job> job, std::coroutine_handle<> root);

    std::vector<std::shared_ptr<Job>> _jobs;
};
