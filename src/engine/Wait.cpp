/*
 * Parks coroutines until a deadline on the game clock or the real clock. Awaiting a Wait leads
 * through Enqueue to the WaitQueue service, whose entry shares ownership of the job until
 * ResumeDue or CancelAll takes it out.
 */
#include "engine/Wait.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"

namespace {

/// Steps are floats: ten steps of 0.1 s must still reach a deadline of one second.
constexpr double Tolerance = 1e-6;

Wait Milliseconds(TimeBase base, int milliseconds) {
    if (milliseconds < 0) throw std::out_of_range("negative delay");
    return {base, milliseconds / 1000.0};
}

}  // namespace

Wait Delay(int milliseconds) { return Milliseconds(TimeBase::Game, milliseconds); }
Wait DelayRealtime(int milliseconds) { return Milliseconds(TimeBase::Real, milliseconds); }

void Wait::Enqueue(Job& job, std::coroutine_handle<> waiter) const {
    Engine::Service<WaitQueue>().Add(_base, _seconds, job.shared_from_this(), waiter);
}

void WaitQueue::Add(TimeBase base, double seconds, std::shared_ptr<Job> job, std::coroutine_handle<> waiter) {
    // A negative or NaN length counts as zero, so the wait is due at the next ResumeDue.
    const double deadline = Time::Now(base) + (seconds > 0 ? seconds : 0);
    (base == TimeBase::Game ? _game : _real).emplace(deadline, Entry{_nextOrder++, std::move(job), waiter});
}

void WaitQueue::ResumeDue() {
    struct Due {
        double late;
        Entry entry;
    };
    // Due entries leave the maps before any job resumes. A resumed job may wait again at once: its
    // new entry goes into the maps and is not seen until the next call, even with zero length.
    std::vector<Due> due;
    const auto collect = [&due](ByDeadline& waits, double now) {
        while (!waits.empty() && waits.begin()->first <= now + Tolerance) {
            // Whole microseconds, so that the two clocks' rounding does not reorder equal deadlines.
            due.push_back({std::round((now - waits.begin()->first) / Tolerance), std::move(waits.begin()->second)});
            waits.erase(waits.begin());
        }
    };
    collect(_game, Time::Now(TimeBase::Game));
    collect(_real, Time::Now(TimeBase::Real));
    // Deadlines of two clocks cannot be compared, but lateness can: a wait overdue by 30 ms
    // resumes before one overdue by 10 ms, whichever clock each is on.
    std::ranges::sort(due, [](const Due& a, const Due& b) {
        return a.late != b.late ? a.late > b.late : a.entry.order < b.entry.order;
    });
    for (const Due& each : due) each.entry.job->Resume(each.entry.waiter);
}

void WaitQueue::CancelAll() {
    for (ByDeadline* waits : {&_game, &_real}) {
        // The map is emptied first, so a wait added during a Cancel cannot disturb this loop.
        for (auto& [deadline, entry] : std::exchange(*waits, {})) entry.job->Cancel();
    }
}
