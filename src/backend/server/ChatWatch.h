#pragma once

#include <functional>
#include <string>
#include <thread>

namespace backend {

/// Listens to PostgreSQL for the chat lines that other instances write, and connects again when cut off.
class ChatWatch {
public:
    /// `changed` is called on the watch's own thread whenever the chat log may have grown.
    ChatWatch(std::string database, std::function<void()> changed);

private:
    void Listen(const std::stop_token& stop) const;

    const std::string _database;
    const std::function<void()> _changed;
    std::jthread _thread;
};

}  // namespace backend
