/*
 * Checks that Idlers wakes waiting threads in the reverse of the order in which they began to
 * wait. Two threads are parked one after the other, then woken one at a time, and each records its
 * number under the shared mutex.
 */
#include <gtest/gtest.h>

#include <thread>

#include "backend/service/Idlers.h"

namespace backend {
namespace {

TEST(IdlersTest, TheLatestToWaitIsWokenFirst) {
    std::mutex mutex;
    Idlers idlers;
    int work = 0, waiting = 0;
    std::vector<int> order;
    const auto waiter = [&](int id) {
        std::unique_lock lock(mutex);
        ++waiting;
        idlers.Wait(lock, [&] { return work > 0; });
        --work;
        order.push_back(id);
    };
    // Once the test holds the lock again, the waiter has released it in its wait, and so is on the stack.
    const auto start = [&](int id) {
        std::thread thread(waiter, id);
        std::unique_lock lock(mutex);
        while (waiting < id) {
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
        }
        return thread;
    };
    // The first thread is waiting before the second is started, which fixes their order on the
    // stack.
    std::thread first = start(1), second = start(2);

    const auto wakeOne = [&] {
        const std::lock_guard lock(mutex);
        ++work;
        idlers.WakeOne();
    };
    wakeOne();
    std::unique_lock lock(mutex);
    // The second wake must not come before the first woken thread has recorded itself, or the
    // order would prove nothing.
    while (order.empty()) {
        lock.unlock();
        std::this_thread::yield();
        lock.lock();
    }
    // Does not stop the test on failure, since both threads must still be joined.
    EXPECT_EQ(order, std::vector<int>{2});
    // The next wake takes the same mutex.
    lock.unlock();
    wakeOne();
    first.join();
    second.join();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace backend
