/*
 * Runs a coroutine stack from its root frame until it finishes, is cancelled or loses an owner,
 * then destroys that root.
 */
#include "engine/Job.h"

#include <algorithm>
#include <utility>

#include "engine/Guarded.h"

Job::~Job() { Unwind(); }

void Job::Cancel() {
    _cancelled = true;
    if (!_running) Unwind();
}

void Job::Resume(std::coroutine_handle<> where) {
    if (IsOver()) return;
    if (std::ranges::any_of(_owners, [](const auto& owner) { return owner && !owner->alive; })) return Cancel();

    // The resumed code may drop the last other reference to this job, whose members are still
    // needed afterwards.
    const auto keepAlive = shared_from_this();
    _running = true;
    where.resume();
    _running = false;
    if (_root.done() && _failure) Guarded([this] { std::rethrow_exception(_failure); });
    if (_root.done() || _cancelled) Unwind();
}

void Job::Unwind() {
    if (_root) std::exchange(_root, nullptr).destroy();
}
