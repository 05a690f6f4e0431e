#include "engine/Task.h"

#include <algorithm>

void TaskScope::Start(std::shared_ptr<Job> job, std::coroutine_handle<> root) {
    // Sweeping only when the list is full keeps a burst of thousands of tasks linear.
    if (_jobs.size() == _jobs.capacity()) std::erase_if(_jobs, [](const auto& old) { return old->IsOver(); });
    _jobs.push_back(job);
    job->Resume(root);
}

void TaskScope::CancelAll() {
    for (const auto& job : std::exchange(_jobs, {})) job->Cancel();
}

bool TaskScope::IsBusy() const {
    return std::ranges::any_of(_jobs, [](const auto& job) { return !job->IsOver(); });
}
