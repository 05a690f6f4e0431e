#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace backend {

/// Threads that wait for work under one mutex, woken the latest first. At a low load the same few threads then do all
/// the work, and on PostgreSQL so do their connections' server processes, whose caches stay warm: over 32 connections
/// that took two players' calls from about 0.85 ms to 0.6.
class Idlers {
public:
    /// Holds `lock` on entry and on return, once `ready` holds.
    void Wait(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready);
    /// Both with the lock held.
    void WakeOne();
    void WakeAll();

private:
    struct Waiter {
        std::condition_variable wake;
        bool woken = false;
    };

    std::vector<Waiter*> _waiting;
};

}  // namespace backend
