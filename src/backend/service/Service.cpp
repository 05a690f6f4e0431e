/*
 * Takes work from callers, runs it against the database on its own threads and hands the outcomes
 * to the owner's thread through _post. A job goes from Call or Run into a queue, then through
 * CarryOut and Attempt on a writer, or through Attempt alone on a reader. With SQLite readers,
 * commits do not wait for the disk: finished jobs pass to the sync thread, and reads that may have
 * seen unsynced commits are held until it catches up. One mutex guards the queues and the commit
 * counts.
 */
#include "backend/service/Service.h"

#include <fmt/format.h>

#include "backend/service/calls/Dispatch.h"
#include "backend/service/records/Journal.h"
#include "backend/service/records/Tokens.h"
#include "backend/service/storage/Durability.h"
#include "backend/service/storage/Schema.h"
#include "engine/Log.h"

namespace backend {
namespace {

constexpr size_t MaxWaitingJobs = 4096;
/// SQLite has one writer, so the jobs that are waiting share a commit and with it the wait for the disk.
constexpr size_t MaxJobsPerSqliteCommit = 64;
/// Beside the writer, of the threads that the settings allow.
constexpr int MaxSqliteReaders = 3;
/// How often the log of SQLite's writer is copied into the database.
constexpr auto CheckpointInterval = std::chrono::milliseconds(100);

Error Unavailable() { return {ErrorCode::Unavailable, "The service is not available. Please try again."}; }

// The details go to the log only; the caller gets the general answer.
Error Failure(const std::exception& exception) {
    Log::Error(fmt::format("The backend failed a call: {}", exception.what()));
    return Unavailable();
}

}  // namespace

Service::Service(Settings settings, Post post)
    : _settings(std::move(settings)), _post(std::move(post)), _limits(_settings.playersPerAddress) {
    const int connections = IsPostgres(_settings.database) ? std::max(1, _settings.threads) : 1;
    for (int index = 0; index < connections; ++index) {
        _databases.push_back(std::make_unique<Database>(_settings.database));
    }
    // Comes before the readers' connections open and before the threads start, so no job meets an
    // older schema.
    Migrate(*_databases.front());
    // No sync thread runs for PostgreSQL: an answer leaves as soon as the commit returns, so the
    // commit itself has to be durable.
    if (IsPostgres(_settings.database)) RequireDurableCommits(*_databases.front());
    // Without threads, Run carries out each job on the caller's thread with the one connection.
    if (_settings.threads == 0) return;
    if (!IsPostgres(_settings.database)) {
        // The writer counts as one of the threads: 1 gives no readers, 2 gives one, and 8 gives
        // three.
        for (int index = 1; index < std::min(_settings.threads, 1 + MaxSqliteReaders); ++index) {
            _readers.push_back(std::make_unique<Database>(_settings.database, true));
        }
        if (!_readers.empty()) {
            _checkpointer = std::make_unique<Database>(_settings.database);
            _databases.front()->LeaveSyncsAndCheckpoints();
            // Set before the threads that read it start and not changed afterwards, so they need
            // no lock for it.
            _syncing = true;
            _checkpointThread = std::thread(&Service::Checkpoint, this, std::ref(*_checkpointer));
            _syncThread = std::thread(&Service::Sync, this, std::ref(*_databases.front()));
        }
    }
    for (const auto& database : _databases) _threads.emplace_back(&Service::Serve, this, std::ref(*database));
    // Has to be set before the first reader starts, since each reader counts itself out when it
    // ends.
    _readersRunning = static_cast<int>(_readers.size());
    for (const auto& database : _readers) _readerThreads.emplace_back(&Service::Read, this, std::ref(*database));
}

Service::~Service() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _idleReaders.WakeAll();
        _idleWriters.WakeAll();
    }
    _wakeCheckpointer.notify_all();
    // The joins follow the way of the work. Readers may still pass jobs to the writers, and
    // writers may still pass commits to the syncer, so _writersDone is set only when no more can
    // come.
    for (std::thread& thread : _readerThreads) thread.join();
    for (std::thread& thread : _threads) thread.join();
    {
        const std::lock_guard lock(_mutex);
        _writersDone = true;
    }
    _wakeSyncer.notify_all();
    if (_syncThread.joinable()) _syncThread.join();
    if (_checkpointThread.joinable()) _checkpointThread.join();
}

void Service::Call(Request request, std::string address, Connection::AnswerHandler handler) {
    // Shared by the work, which fills it, and the outcome, which empties it later on the owner's
    // thread. A repeated run assigns it anew, so nothing of a failed try remains.
    const auto answer = std::make_shared<std::string>();
    Outcome outcome = [answer, handler = std::move(handler)](const std::optional<Error>& error) {
        handler(error ? ErrorAnswer(*error) : std::move(*answer));
    };
    try {
        // The address is charged before the job is queued, so a refused call costs no place in the
        // queue and no database work. A sign-in is charged against both limits.
        const int64_t now = Now();
        _limits.addressCalls.Charge(address, now);
        if (request.call == Call::SignIn) _limits.addressSignIns.Charge(address, now);
    } catch (const Refusal& refusal) {
        return Report({{}, std::move(outcome), refusal.error});
    }
    const bool reads = OnlyReads(request.call);
    Run([this, answer, request = std::move(request), address = std::move(address)](
            Store& store) { *answer = Dispatch(store, _settings, _rules, _patchTexts, _limits, request, address); },
        std::move(outcome), reads);
}

void Service::Run(Work work, Outcome outcome, bool reads) {
    Job job{std::move(work), std::move(outcome), std::nullopt, reads};
    if (_threads.empty()) {
        job.error = Attempt(*_databases.front(), job);
        return Report(std::move(job));
    }
    Enqueue(std::move(job));
}

void Service::Enqueue(Job job) {
    const bool toReaders = job.reads && !_readers.empty();
    std::unique_lock lock(_mutex);
    // The limit covers both queues together: 4000 waiting writes and 96 waiting reads already turn
    // the next job away. The lock is released before Report, so _post is not called under it.
    if (_waiting.size() + _reading.size() >= MaxWaitingJobs) {
        lock.unlock();
        job.error = Unavailable();
        return Report(std::move(job));
    }
    (toReaders ? _reading : _waiting).push_back(std::move(job));
    (toReaders ? _idleReaders : _idleWriters).WakeOne();
}

void Service::Sweep() {
    Run(
        [](Store& store) {
            Tokens::DeleteExpired(store);
            Journal::DeleteOldEvents(store);
        },
        [](const std::optional<Error>&) {});
}

void Service::Serve(Database& database) {
    const size_t batch = database.IsPostgres() ? 1 : MaxJobsPerSqliteCommit;
    while (true) {
        std::vector<Job> jobs;
        {
            std::unique_lock lock(_mutex);
            _idleWriters.Wait(lock, [this] { return (_stopping && _readersRunning == 0) || !_waiting.empty(); });
            // The wait ends with an empty queue only when the service is stopping and the last
            // reader is gone, so queued jobs are still carried out.
            if (_waiting.empty()) return;
            // Takes what is there without waiting for a full batch: 100 queued jobs on SQLite
            // become one batch of 64 and, if no more arrive, one of 36.
            for (; !_waiting.empty() && jobs.size() < batch; _waiting.pop_front()) {
                jobs.push_back(std::move(_waiting.front()));
            }
            // Counted before the transaction starts, so a read that saw this commit finds it
            // counted when it ends. If it were counted later, Finish could release an answer built
            // on data that is not yet on disk.
            ++_commitsBegun;
        }
        const int64_t changesBefore = _syncing ? database.Changes() : 0;
        CarryOut(database, jobs);
        _written = true;
        bool answerNow = !_syncing;
        if (_syncing) {
            const std::lock_guard lock(_mutex);
            // A commit that changed nothing has nothing to sync, but it may have read what the last ones wrote.
            const int64_t changesAfter = database.Changes();
            answerNow = changesAfter >= 0 && changesAfter == changesBefore && _commitsSynced == _commitsEnded;
            if (!answerNow) {
                for (Job& job : jobs) _unsynced.push_back(std::move(job));
            }
            ++_commitsEnded;
            if (answerNow) {
                // With 7 commits ended and 7 synced, an unchanged batch moves both counts to 8,
                // which also frees the reads that were held for commit 8.
                _commitsSynced = _commitsEnded;
                TakeSyncedReads(jobs);
            }
        }
        if (answerNow) {
            for (Job& job : jobs) Report(std::move(job));
            continue;
        }
        _wakeSyncer.notify_one();
    }
}

void Service::Read(Database& database) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _idleReaders.Wait(lock, [this] { return _stopping || !_reading.empty(); });
            if (_reading.empty()) {
                // The writers' wait depends on this count, so they have to be woken to look at it
                // again.
                --_readersRunning;
                _idleWriters.WakeAll();
                return;
            }
            job = std::move(_reading.front());
            _reading.pop_front();
        }
        try {
            job.error = Attempt(database, job, true);
        } catch (const WriterNeeded&) {
            // Taken from the reads, so it fits among the jobs waiting.
            const std::lock_guard lock(_mutex);
            // From here on Attempt runs the job in a transaction instead of as plain statements.
            job.reads = false;
            _waiting.push_back(std::move(job));
            _idleWriters.WakeOne();
            continue;
        }
        Finish(std::move(job));
    }
}

void Service::Finish(Job job) {
    if (_syncing) {
        // Every commit that the read could see had begun before it ended.
        const std::lock_guard lock(_mutex);
        // With 5 commits begun and 3 synced, the read is held under the number 5 and leaves once
        // the synced count reaches 5.
        if (_commitsSynced < _commitsBegun) {
            _readsWaitingForSync.emplace_back(_commitsBegun, std::move(job));
            return;
        }
    }
    Report(std::move(job));
}

void Service::TakeSyncedReads(std::vector<Job>& jobs) {
    std::erase_if(_readsWaitingForSync, [&](auto& waiting) {
        if (waiting.first > _commitsSynced) return false;
        jobs.push_back(std::move(waiting.second));
        return true;
    });
}

void Service::Sync(Database& writer) {
    std::unique_lock lock(_mutex);
    while (true) {
        // A read waits for a commit that has begun, whose calls come here once it ends.
        _wakeSyncer.wait(lock, [this] { return !_unsynced.empty() || _writersDone; });
        // Reads that are still held when the writers are done get another round instead of being
        // dropped.
        if (_unsynced.empty() && _readsWaitingForSync.empty()) return;
        std::vector<Job> done = std::exchange(_unsynced, {});
        // Read under the same lock that took the jobs, so it covers them all. If 10 commits have
        // ended now and 12 by the end of the sync, only 10 count as synced, and the other two wait
        // for the next round.
        const int64_t target = _commitsEnded;
        lock.unlock();
        try {
            writer.SyncLog();
        } catch (const DatabaseError& exception) {
            // The system may have dropped what it failed to write, so no later sync could be trusted either. Stopping
            // leaves the database as the disk holds it, which SQLite recovers at the next start.
            Log::Error(
                fmt::format("The database's log could not be made durable, so the server stops: {}", exception.what()));
            std::abort();
        }
        lock.lock();
        _commitsSynced = std::max(_commitsSynced, target);
        TakeSyncedReads(done);
        lock.unlock();
        for (Job& job : done) Report(std::move(job));
        lock.lock();
    }
}

void Service::Checkpoint(Database& database) {
    bool failing = false;
    std::unique_lock lock(_mutex);
    while (!_wakeCheckpointer.wait_for(lock, CheckpointInterval, [this] { return _stopping; })) {
        // The flag is cleared before the checkpoint, so a commit that lands during it sets the
        // flag again and gets a round of its own.
        if (!_written.exchange(false)) continue;
        lock.unlock();
        try {
            database.Checkpoint();
            failing = false;
        } catch (const DatabaseError& exception) {
            // The writer checkpoints by itself once the log grows long.
            if (!std::exchange(failing, true)) Log::Error(fmt::format("A checkpoint failed: {}", exception.what()));
        }
        lock.lock();
    }
}

void Service::CarryOut(Database& database, std::vector<Job>& jobs) {
    const auto attemptAll = [&] {
        // Attempt returns a refusal or failure as the job's own error, so it does not end the
        // transaction that the batch shares.
        for (Job& job : jobs) job.error = Attempt(database, job);
    };
    if (jobs.size() == 1) return attemptAll();
    try {
        database.Transaction(attemptAll);
    } catch (const DatabaseError& exception) {
        const Error error = Failure(exception);
        // Replaces even the results of jobs that went well, since a success must not be reported
        // for a batch whose transaction failed.
        for (Job& job : jobs) job.error = error;
    }
}

// A job may run twice on a reader and twice more on the writer, so its work has to bear repeating.
// A refusal is an answer, not a fault, and is not tried again. Each run gets a fresh Store and
// with it the current time.
std::optional<Error> Service::Attempt(Database& database, const Job& job, bool reader) {
    const auto run = [&] {
        Store store{database, Now(), reader};
        job.work(store);
    };
    const auto attempt = [&] { job.reads ? database.Statements(run) : database.Transaction(run); };
    try {
        try {
            attempt();
        } catch (const DatabaseError&) {
            // A connection that died while idle, a deadlock and a lost race all pass at the second try.
            attempt();
        }
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const std::exception& exception) {
        // What fails a reader may pass on the writer's connection.
        if (reader) throw WriterNeeded{};
        return Failure(exception);
    }
}

void Service::Report(Job job) {
    // The outcome is not called here but handed to _post, even when the service has no threads.
    _post([outcome = std::move(job.outcome), error = std::move(job.error)] { outcome(error); });
}

}  // namespace backend
