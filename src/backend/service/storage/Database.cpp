#include "backend/service/storage/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <unordered_map>

#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace backend {
namespace {

/// Where an SQLite writer that leaves its checkpoints to another connection makes one itself: about 80 MB.
constexpr int LongLogPages = 20000;

/// A statement with the variables that it is bound to.
struct Prepared {
    Prepared(soci::session& session, size_t parameters, size_t columns)
        : numbers(parameters), texts(parameters), cells(columns), nulls(columns), statement(session) {}

    std::vector<long long> numbers;
    std::vector<std::string> texts;
    std::vector<std::string> cells;
    std::vector<soci::indicator> nulls;
    soci::statement statement;
};

/// SOCI takes no addresses, only key="value" pairs, whose values it hands on to libpq without the quotes.
std::string PostgresOptions(const std::string& address) {
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> parsed(PQconninfoParse(address.c_str(), nullptr),
                                                                              PQconninfoFree);
    if (!parsed) throw DatabaseError("The PostgreSQL address cannot be read.");
    std::string options = "connect_timeout=10 tcp_user_timeout=30000 client_encoding=UTF8";
    for (const PQconninfoOption* option = parsed.get(); option->keyword; ++option) {
        if (!option->val) continue;
        std::string escaped;
        for (const char character : std::string_view(option->val)) {
            if (character == '"') throw DatabaseError("The PostgreSQL address must not hold a double quote.");
            if (character == '\'' || character == '\\') escaped += '\\';
            escaped += character;
        }
        options += fmt::format(" {}=\"'{}'\"", option->keyword, escaped);
    }
    return options;
}

DatabaseError Translate(const soci::soci_error& error) {
    constexpr char UniqueViolation[] = "23505";
    const auto* postgres = dynamic_cast<const soci::postgresql_soci_error*>(&error);
    // what() lists the parameters, and PostgreSQL's further lines quote the row.
    std::string message = error.get_error_message();
    message = message.substr(0, message.find('\n'));
    const bool duplicate =
        postgres ? postgres->sqlstate() == UniqueViolation : message.find("UNIQUE constraint") != std::string::npos;
    return DatabaseError(message, duplicate);
}

}  // namespace

struct Database::Session {
    soci::session connection;
    std::unordered_map<std::string_view, std::unique_ptr<Prepared>> statements;
    /// SOCI leaks the parameters of a failed statement that runs again, so it is prepared afresh. PostgreSQL can
    /// release the old one only after the rollback.
    std::vector<std::unique_ptr<Prepared>> failed;

    Prepared& Prepare(const char* sql, std::span<const Parameter> parameters, size_t columns) {
        if (const auto found = statements.find(sql); found != statements.end()) return *found->second;
        auto prepared = std::make_unique<Prepared>(connection, parameters.size(), columns);
        for (size_t index = 0; index < columns; ++index) {
            prepared->statement.exchange(soci::into(prepared->cells[index], prepared->nulls[index]));
        }
        for (size_t index = 0; index < parameters.size(); ++index) {
            const std::string name = std::to_string(index + 1);
            if (std::holds_alternative<int64_t>(parameters[index])) {
                prepared->statement.exchange(soci::use(prepared->numbers[index], name));
            } else {
                prepared->statement.exchange(soci::use(prepared->texts[index], name));
            }
        }
        prepared->statement.alloc();
        prepared->statement.prepare(sql);
        prepared->statement.define_and_bind();
        return *statements.emplace(sql, std::move(prepared)).first->second;
    }
};

bool IsPostgres(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Database::Database(std::string location, bool reader) : _location(std::move(location)), _reader(reader) { Open(); }

Database::~Database() {
    if (_log >= 0) ::close(_log);
}

void Database::Open() {
    auto session = std::make_unique<Session>();
    try {
        soci::session& connection = session->connection;
        if (IsPostgres()) {
            connection.open(*soci::factory_postgresql(), PostgresOptions(_location));
            connection << "SET client_min_messages = warning";
            // An instance that vanishes must not keep its rows locked.
            connection << "SET idle_in_transaction_session_timeout = '60s'";
        } else {
            if (_location.find('"') != std::string::npos) {
                throw DatabaseError("The database's path must not hold a double quote.");
            }
            // A new database is its owner's alone, and so are its log and its index of the log, which SQLite makes
            // with the database's permissions.
            if (const int made = ::open(_location.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0) {
                ::close(made);
            }
            connection.open(*soci::factory_sqlite3(), fmt::format("db=\"{}\" timeout=30", _location));
            connection << "PRAGMA journal_mode = WAL";
            // In the log's mode, NORMAL still syncs at checkpoints, but not at commits: SyncLog does that.
            connection << (_syncsAndCheckpointsElsewhere ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
            connection << "PRAGMA foreign_keys = ON";
            if (_reader) connection << "PRAGMA query_only = ON";
            // The writer's transactions make SQLite walk its whole page cache, so a large cache cost every commit more
            // than the reads it spared: at 64 MB, a fifth of the server's time under sign-ins went on that walk.
            connection << "PRAGMA cache_size = -8192";
            // Every call in a shared commit has a savepoint, whose journal would otherwise go to a file.
            connection << "PRAGMA temp_store = MEMORY";
            if (_syncsAndCheckpointsElsewhere)
                connection << fmt::format("PRAGMA wal_autocheckpoint = {}", LongLogPages);
        }
    } catch (const soci::soci_error& error) {
        throw Translate(error);
    }
    _session = std::move(session);
}

void Database::LeaveSyncsAndCheckpoints() {
    _syncsAndCheckpointsElsewhere = true;
    _session.reset();
    Open();
}

int64_t Database::Changes() {
    try {
        if (_session) return *Value<int64_t>("SELECT total_changes()");
    } catch (const DatabaseError&) {
        // Counted as a change.
    }
    return -1;
}

void Database::SyncLog() {
    // SQLite names the log after the database's real path. The last connection to close deletes it, and the next one
    // to open makes a new one.
    std::error_code error;
    const std::filesystem::path log = std::filesystem::canonical(_location, error).string() + "-wal";
    while (true) {
        struct stat named = {};
        if (::stat(log.c_str(), &named) != 0) {
            if (errno != ENOENT || error) throw DatabaseError("The database's log cannot be found.");
            // Closing wrote everything into the database and synced it.
            if (_log >= 0) ::close(std::exchange(_log, -1));
            return;
        }
        if (_log < 0) {
            // The name of a new log is synced into its folder. As with SQLite, a folder that cannot be synced is let
            // be.
            if (const int folder = ::open(log.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
            _log = ::open(log.c_str(), O_RDWR | O_CLOEXEC);
            if (_log < 0) throw DatabaseError("The database's log cannot be opened.");
        }
        if (::fdatasync(_log) != 0) throw DatabaseError("The database's log cannot be synced.");
        struct stat synced = {};
        if (::fstat(_log, &synced) == 0 && synced.st_dev == named.st_dev && synced.st_ino == named.st_ino) return;
        // The log was made anew after the look: sync the new one as well.
        ::close(std::exchange(_log, -1));
    }
}

void Database::Checkpoint() {
    if (!_session) Open();
    try {
        Rows<int64_t, int64_t, int64_t>("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const DatabaseError&) {
        // Also drops the statement that failed.
        _session.reset();
        throw;
    }
}

void Database::Transaction(const std::function<void()>& work) {
    const bool nested = _depth > 0;
    if (!nested && !_session) Open();
    ++_depth;
    try {
        // SQLite cannot wait for the write lock once a transaction has read, so it takes the lock first.
        Execute(nested ? "SAVEPOINT nested" : IsPostgres() || _reader ? "BEGIN" : "BEGIN IMMEDIATE");
        work();
        Execute(nested ? "RELEASE nested" : "COMMIT");
    } catch (...) {
        --_depth;
        RollBack(nested);
        throw;
    }
    --_depth;
}

void Database::Statements(const std::function<void()>& work) {
    if (_depth > 0 || !IsPostgres()) return Transaction(work);
    if (!_session) Open();
    try {
        work();
    } catch (const DatabaseError&) {
        // Whether the connection still works is not known; the next transaction opens another.
        _session.reset();
        throw;
    }
}

void Database::RollBack(bool nested) {
    try {
        Execute(nested ? "ROLLBACK TO nested" : "ROLLBACK");
        if (nested) Execute("RELEASE nested");
        _session->failed.clear();
    } catch (const DatabaseError&) {
        // Dropping the connection undoes everything, and makes the enclosing transactions fail too.
        _session.reset();
    }
}

std::vector<std::string> Database::Run(const char* sql, std::span<const Parameter> parameters, size_t columns) {
    if (!_session) throw DatabaseError("The connection to the database is lost.");
    try {
        Prepared& prepared = _session->Prepare(sql, parameters, columns);
        for (size_t index = 0; index < parameters.size(); ++index) {
            if (const auto* number = std::get_if<int64_t>(&parameters[index])) {
                prepared.numbers[index] = *number;
            } else {
                prepared.texts[index] = std::get<std::string_view>(parameters[index]);
            }
        }
        std::vector<std::string> cells;
        for (bool row = prepared.statement.execute(true); row && columns > 0; row = prepared.statement.fetch()) {
            for (size_t index = 0; index < columns; ++index) {
                cells.push_back(prepared.nulls[index] == soci::i_null ? "" : std::move(prepared.cells[index]));
            }
        }
        return cells;
    } catch (const soci::soci_error& error) {
        if (auto entry = _session->statements.extract(sql)) _session->failed.push_back(std::move(entry.mapped()));
        throw Translate(error);
    }
}

}  // namespace backend
