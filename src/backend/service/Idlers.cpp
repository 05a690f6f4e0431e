#include "backend/service/Idlers.h"

namespace backend {

void Idlers::Wait(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready) {
    while (!ready()) {
        // Only a wake takes the waiter off the stack, so it outlives its place there.
        Waiter self;
        _waiting.push_back(&self);
        self.wake.wait(lock, [&] { return self.woken; });
    }
}

void Idlers::WakeOne() {
    if (_waiting.empty()) return;
    Waiter* latest = _waiting.back();
    _waiting.pop_back();
    latest->woken = true;
    latest->wake.notify_one();
}

void Idlers::WakeAll() {
    while (!_waiting.empty()) WakeOne();
}

}  // namespace backend
