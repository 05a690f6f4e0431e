#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace backend {

/// The message never holds a statement's parameters or the database's password.
struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& message, bool duplicate = false)
        : std::runtime_error(message), duplicate(duplicate) {}

    /// A unique column already has the value.
    bool duplicate;
};

/// Whether the location is a postgresql:// address and not the path of an SQLite file.
bool IsPostgres(std::string_view location);

/// One connection to SQLite or PostgreSQL, for one thread at a time. A lost connection is opened again by the next
/// transaction. Statements are literals with the parameters :1, :2 and so on; each is prepared once.
class Database {
public:
    /// A reader's transactions only read, and may run beside the writer's on SQLite.
    explicit Database(std::string location, bool reader = false);
    ~Database();

    /// Commits durably, or undoes the work when it throws. Transactions nest.
    void Transaction(const std::function<void()>& work);
    /// For work that reads: on PostgreSQL each statement is then a transaction of its own, which reads as much as one
    /// around them all would at its level of isolation and saves two trips to the database.
    void Statements(const std::function<void()>& work);

    /// Columns are integers or std::string; NULL reads as 0 or as the empty text.
    template <class... Columns, class... Parameters>
    std::vector<std::tuple<Columns...>> Rows(const char* sql, const Parameters&... parameters) {
        const std::vector<Parameter> bound{Parameter(parameters)...};
        std::vector<std::string> cells = Run(sql, bound, sizeof...(Columns));
        std::vector<std::tuple<Columns...>> rows;
        for (auto cell = cells.begin(); cell != cells.end();) {
            rows.push_back(std::tuple<Columns...>{Convert<Columns>(*cell++)...});
        }
        return rows;
    }

    template <class... Columns, class... Parameters>
    std::optional<std::tuple<Columns...>> Row(const char* sql, const Parameters&... parameters) {
        auto rows = Rows<Columns...>(sql, parameters...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    template <class Column, class... Parameters>
    std::optional<Column> Value(const char* sql, const Parameters&... parameters) {
        auto row = Row<Column>(sql, parameters...);
        if (!row) return std::nullopt;
        return std::move(std::get<0>(*row));
    }

    /// For a statement that answers no rows.
    template <class... Parameters>
    void Execute(const char* sql, const Parameters&... parameters) {
        Rows<>(sql, parameters...);
    }

    bool IsPostgres() const { return backend::IsPostgres(_location); }

    /// SQLite only: commits without waiting for the disk, and leaves the copying of the log into the database to
    /// another connection's Checkpoint until the log grows long. SyncLog then makes the commits durable.
    void LeaveSyncsAndCheckpoints();
    /// SQLite only: how many rows this connection has changed since it opened, whether or not the change stood; -1
    /// when that cannot be told.
    int64_t Changes();
    /// Returns once every commit so far is on disk; throws DatabaseError. It may run on another thread than the
    /// connection's work.
    void SyncLog();
    /// SQLite only: copies what it can of the log into the database without waiting for readers or the writer.
    void Checkpoint();

private:
    using Parameter = std::variant<int64_t, std::string_view>;
    struct Session;

    template <class Column>
    static Column Convert(std::string& cell) {
        if constexpr (std::is_same_v<Column, std::string>) {
            return std::move(cell);
        } else {
            return cell.empty() ? 0 : static_cast<Column>(std::stoll(cell));
        }
    }

    void Open();
    void RollBack(bool nested);
    std::vector<std::string> Run(const char* sql, std::span<const Parameter> parameters, size_t columns);

    std::string _location;
    bool _reader;
    bool _syncsAndCheckpointsElsewhere = false;
    /// The log's file, for SyncLog.
    int _log = -1;
    std::unique_ptr<Session> _session;
    int _depth = 0;
};

}  // namespace backend
