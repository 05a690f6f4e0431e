#pragma once

#include <deque>
#include <utility>

#include "engine/Reply.h"

/// Hands values one at a time to the task that awaits them; a value that comes while the task is busy waits its turn.
/// It takes values only while it is open.
template <class T>
class ReplyQueue {
public:
    void Open() { _open = true; }
    /// Answers the values that nobody took.
    std::deque<T> Close() {
        _open = false;
        _waiting = nullptr;
        return std::exchange(_values, {});
    }

    /// False, and nothing kept, while it is closed.
    bool Put(T value) {
        if (!_open) return false;
        if (const auto waiting = std::exchange(_waiting, nullptr)) {
            waiting(std::move(value));
        } else {
            _values.push_back(std::move(value));
        }
        return true;
    }

    /// The oldest value, or the next one to come.
    Reply<T> Next() {
        return Reply<T>([this](typename Reply<T>::Handler handler) {
            if (_values.empty()) return void(_waiting = std::move(handler));
            T value = std::move(_values.front());
            _values.pop_front();
            handler(std::move(value));
        });
    }

private:
    bool _open = false;
    std::deque<T> _values;
    typename Reply<T>::Handler _waiting;
};
