#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "backend/protocol/Connection.h"
#include "backend/service/GameRules.h"
#include "backend/service/Idlers.h"
#include "backend/service/PatchTexts.h"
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
    /// The work runs a second time when the database fails it. Work that `reads` only may run on a reader's
    /// connection, and throws WriterNeeded to move to the writer's.
    void Run(Work work, Outcome outcome, bool reads = false);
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
        bool reads = false;
    };

    void Enqueue(Job job);
    void Serve(Database& database);
    void Read(Database& database);
    void Checkpoint(Database& database);
    void Sync(Database& writer);
    /// Moves the reads that may now be answered to `jobs`, with the lock held.
    void TakeSyncedReads(std::vector<Job>& jobs);
    /// Answers a read now, or once what it may have seen of the writer's commits is on disk.
    void Finish(Job job);
    void CarryOut(Database& database, std::vector<Job>& jobs);
    std::optional<Error> Attempt(Database& database, const Job& job, bool reader = false);
    void Report(Job job);

    const Settings _settings;
    const GameRules _rules = GameRules::FromTables();
    PatchTexts _patchTexts{_settings.patchFolder};
    const Post _post;
    RateLimits _limits;
    std::vector<std::unique_ptr<Database>> _databases;
    /// SQLite has one writer, whose reads would wait for the disk with its writes, so reads have connections of their
    /// own. PostgreSQL's connections all read and write.
    std::vector<std::unique_ptr<Database>> _readers;
    /// SQLite copies its log into the database and waits for the disk at a checkpoint. On the writer that held up every
    /// call behind it, so a service with readers has a connection that does it beside the writer.
    std::unique_ptr<Database> _checkpointer;

    std::mutex _mutex;
    Idlers _idleWriters;
    Idlers _idleReaders;
    std::condition_variable _wakeCheckpointer;
    std::condition_variable _wakeSyncer;
    std::deque<Job> _waiting;
    std::deque<Job> _reading;
    bool _stopping = false;
    /// Whether the writer has committed since the last checkpoint.
    std::atomic<bool> _written = false;
    /// With a checkpointer, SQLite's writer commits without waiting for the disk, and the log is synced beside it for
    /// the commits that have gathered meanwhile. A call is answered once its commit is synced, and a read once every
    /// commit begun before it ended is.
    bool _syncing = false;
    /// Counts of the writer's commits: a read waits for those begun before it ended, a sync covers those that ended.
    int64_t _commitsBegun = 0;
    int64_t _commitsEnded = 0;
    int64_t _commitsSynced = 0;
    std::vector<Job> _unsynced;
    std::vector<std::pair<int64_t, Job>> _readsWaitingForSync;
    bool _writersDone = false;
    /// Readers hand work on to the writers, which stop only after them.
    int _readersRunning = 0;
    std::vector<std::thread> _threads;
    std::vector<std::thread> _readerThreads;
    std::thread _checkpointThread;
    std::thread _syncThread;
};

}  // namespace backend
