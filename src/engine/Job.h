#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/Handle.h"

/// A started task together with the tasks it is waiting for. Cancelling it unwinds them all.
class Job : public std::enable_shared_from_this<Job> {
public:
    /// Takes over `root`, whose failure will be left in `failure`.
    Job(std::coroutine_handle<> root, const std::exception_ptr& failure) : _root(root), _failure(failure) {}
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    bool IsOver() const { return _cancelled || !_root; }
    /// A job that cancels itself runs on to its next wait.
    void Cancel();
    void Resume(std::coroutine_handle<> where);

    /// The job is cancelled instead of resumed once an object whose member task it is inside has gone.
    void Enter(std::shared_ptr<Life> owner) { _owners.push_back(std::move(owner)); }
    void Leave() { _owners.pop_back(); }

private:
    void Unwind();

    std::coroutine_handle<> _root;
    const std::exception_ptr& _failure;
    std::vector<std::shared_ptr<Life>> _owners;
    bool _running = false;
    bool _cancelled = false;
};
