#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "backend/protocol/Connection.h"
#include "backend/service/RateLimits.h"
#include "backend/service/Settings.h"
#include "backend/service/storage/Store.h"

namespace backend {

/// Carries out calls on its own threads, each in a transaction, and answers once that is durable.
class Service {
public:
    /// Queues a step for the owner's thread; any thread may call it.
    using Post = std::function<void(std::function<void()>)>;
    using Work = std::function<void(Store&)>;
    using Outcome = std::function<void(const std::optional<Error>&)>;

    /// Opens and migrates the database; throws DatabaseError.
    Service(Settings settings, Post post);
    /// Finishes the work that is waiting.
    ~Service();

    /// Answers a player's call. `address` is where it came from.
    void Call(Request request, std::string address, Connection::AnswerHandler handler);
    /// The work runs a second time when the database fails it.
    void Run(Work work, Outcome outcome);
    /// Deletes expired tokens and old player events.
    void Sweep();

    const Settings& GetSettings() const { return _settings; }
    /// In Unix milliseconds.
    int64_t Now() const { return _settings.now().UnixMilliseconds(); }
    RateLimits& Limits() { return _limits; }

private:
    struct Job {
        Work work;
        Outcome outcome;
        std::optional<Error> error;
    };

    void Serve(Database& database);
    void CarryOut(Database& database, std::vector<Job>& jobs);
    std::optional<Error> Attempt(Database& database, const Work& work);
    void Report(Job job);

    const Settings _settings;
    const Post _post;
    RateLimits _limits;
    std::vector<std::unique_ptr<Database>> _databases;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _waiting;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace backend
