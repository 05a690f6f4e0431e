#include "backend/service/Service.h"

#include <fmt/format.h>

#include "backend/service/calls/Dispatch.h"
#include "backend/service/records/Journal.h"
#include "backend/service/records/Tokens.h"
#include "backend/service/storage/Schema.h"
#include "engine/Log.h"

namespace backend {
namespace {

constexpr size_t MaxWaitingJobs = 4096;
/// SQLite has one writer, so the jobs that are waiting share a commit and with it the wait for the disk.
constexpr size_t MaxJobsPerSqliteCommit = 64;

Error Unavailable() { return {ErrorCode::Unavailable, "The service is not available. Please try again."}; }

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
    Migrate(*_databases.front());
    if (_settings.threads == 0) return;
    for (const auto& database : _databases) _threads.emplace_back(&Service::Serve, this, std::ref(*database));
}

Service::~Service() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void Service::Call(Request request, std::string address, Connection::AnswerHandler handler) {
    const auto answer = std::make_shared<std::string>();
    Outcome outcome = [answer, handler = std::move(handler)](const std::optional<Error>& error) {
        handler(error ? ErrorAnswer(*error) : std::move(*answer));
    };
    try {
        const int64_t now = Now();
        _limits.addressCalls.Charge(address, now);
        if (request.call == Call::SignIn) _limits.addressSignIns.Charge(address, now);
    } catch (const Refusal& refusal) {
        return Report({{}, std::move(outcome), refusal.error});
    }
    Run([this, answer, request = std::move(request)](
            Store& store) { *answer = Dispatch(store, _settings, _limits.accountCalls, request); },
        std::move(outcome));
}

void Service::Run(Work work, Outcome outcome) {
    Job job{std::move(work), std::move(outcome)};
    if (_threads.empty()) {
        job.error = Attempt(*_databases.front(), job.work);
        return Report(std::move(job));
    }
    std::unique_lock lock(_mutex);
    if (_waiting.size() >= MaxWaitingJobs) {
        lock.unlock();
        job.error = Unavailable();
        return Report(std::move(job));
    }
    _waiting.push_back(std::move(job));
    lock.unlock();
    _wake.notify_one();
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
            _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            if (_waiting.empty()) return;
            for (; !_waiting.empty() && jobs.size() < batch; _waiting.pop_front()) {
                jobs.push_back(std::move(_waiting.front()));
            }
        }
        CarryOut(database, jobs);
        for (Job& job : jobs) Report(std::move(job));
    }
}

void Service::CarryOut(Database& database, std::vector<Job>& jobs) {
    const auto attemptAll = [&] {
        for (Job& job : jobs) job.error = Attempt(database, job.work);
    };
    if (jobs.size() == 1) return attemptAll();
    try {
        database.Transaction(attemptAll);
    } catch (const DatabaseError& exception) {
        const Error error = Failure(exception);
        for (Job& job : jobs) job.error = error;
    }
}

std::optional<Error> Service::Attempt(Database& database, const Work& work) {
    const auto run = [&] {
        Store store{database, Now()};
        work(store);
    };
    try {
        try {
            database.Transaction(run);
        } catch (const DatabaseError&) {
            // A connection that died while idle, a deadlock and a lost race all pass at the second try.
            database.Transaction(run);
        }
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const std::exception& exception) {
        return Failure(exception);
    }
}

void Service::Report(Job job) {
    _post([outcome = std::move(job.outcome), error = std::move(job.error)] { outcome(error); });
}

}  // namespace backend
