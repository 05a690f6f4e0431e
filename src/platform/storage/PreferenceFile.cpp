/*
 * Keeps preferences as key and value text in one SQLite table. Statements go through Run, apart
 * from the rollback in Write, and a failing one reaches Throw, which sorts it into Damaged or a
 * plain error. Opening a store checks its structure before changing any setting or table, while
 * ReadCopy uses a separate read-only connection and skips that setup. Each PreferenceFile owns its
 * connection, so an exception on the way closes it too.
 */
#include "platform/storage/PreferenceFile.h"

#include <cctype>
#include <initializer_list>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

namespace {

using Row = std::vector<std::string>;

// Reads the code of the connection's latest failed call, so it must run before another call
// replaces it. A busy database, a full disk or an I/O error stays a plain runtime_error, so the
// caller does not take a sound file for a damaged one.
[[noreturn]] void Throw(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // Our statements are fixed, so a plain error means that the file holds some other table or format.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        throw PreferenceFile::Damaged(sqlite3_errmsg(database));
    }
    throw std::runtime_error(sqlite3_errmsg(database));
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is fetched before the byte count, because fetching it may convert the column,
        // and the count must describe the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A NULL column has no pointer and 0 bytes, and becomes an empty string.
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

// Steps one statement to its end and copies its rows out, since SQLite's own buffers last only
// until the next step. A statement without rows gives an empty list.
std::vector<Row> Run(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Throw(database);
    // Finalizes on every way out, including Throw. A statement left open would keep sqlite3_close
    // from closing the connection.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        // Parameters are numbered from 1, hence the increment first. SQLITE_STATIC makes SQLite
        // keep only the pointer, so the caller's text must stay alive until Run returns.
        if (sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
            SQLITE_OK) {
            Throw(database);
        }
    }
    std::vector<Row> rows;
    for (int result = sqlite3_step(statement); result != SQLITE_DONE; result = sqlite3_step(statement)) {
        if (result != SQLITE_ROW) Throw(database);
        rows.push_back(ReadRow(statement));
    }
    return rows;
}

// A sound database answers with the single row "ok", and the argument 1 ends the search at the
// first problem. A file in another format already fails inside Run.
void CheckIntegrity(sqlite3* database) {
    if (Run(database, "PRAGMA integrity_check(1)").at(0).at(0) != "ok") {
        throw PreferenceFile::Damaged("its structure is broken");
    }
}

// Any error counts as size 0 instead of throwing, which lets IsEmpty ask about a log that may not
// exist.
std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    return missing ? 0 : size;
}

/// For SQLite's URI form, which reads '?', '#' and '%' in a name as its own.
std::string FileUri(const std::filesystem::path& path) {
    constexpr std::string_view Plain = "/._-~";
    std::string uri = "file:";
    for (const char character : path.string()) {
        // isalnum is undefined for negative values, which a plain char can hold in non-ASCII
        // names.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || Plain.find(character) != std::string_view::npos) {
            uri += character;
        } else {
            // A space becomes "%20" and '?' becomes "%3F".
            uri += fmt::format("%{:02X}", byte);
        }
    }
    return uri;
}

}  // namespace

// A file that SQLite made and wrote nothing to yet is empty too, but then its log holds the first transaction.
bool PreferenceFile::IsEmpty(const std::filesystem::path& path) {
    // The first test tells an empty file from a missing one, as SizeOf gives 0 for both.
    return std::filesystem::is_regular_file(path) && SizeOf(path) == 0 && SizeOf(path.string() + "-wal") == 0;
}

// A function pointer as deleter rules out default construction, so the null connection is set up
// here for both ways of opening.
PreferenceFile::PreferenceFile() : _database(nullptr, sqlite3_close) {}

PreferenceFile::PreferenceFile(const std::filesystem::path& path) : PreferenceFile() {
    // SQLite would accept a zero-length file as a new database, and the loss would pass unnoticed.
    if (IsEmpty(path)) throw Damaged("the file is empty");
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    // A failed open can still hand out a connection that has to be closed, so it is owned before
    // the result is tested.
    _database.reset(database);
    if (opened != SQLITE_OK) Throw(database);
    // sqlite3_open falls back to read-only access when it may not write, which would otherwise
    // surface only at a later statement.
    if (sqlite3_db_readonly(database, "main")) throw std::runtime_error("the file is read-only");

    // Closing must not write to a file that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(database);
    // Reached only when the check passed; from here closing may again move the log into the main
    // file.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Run(database, "PRAGMA journal_mode = WAL");
    // In WAL mode FULL syncs the log at each commit, so that a finished Write outlasts a power
    // cut.
    Run(database, "PRAGMA synchronous = FULL");
    Run(database, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
}

Preferences::Values PreferenceFile::ReadCopy(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path) || IsEmpty(path)) throw Damaged("there is no copy");
    // Starts from the private constructor, because the public one would change the journal mode
    // and create the table. A copy without that table fails in Read, as Damaged.
    PreferenceFile copy;
    sqlite3* database = nullptr;
    // Immutable: nothing writes a copy, so nothing need be locked, and no file is made beside it.
    const int opened = sqlite3_open_v2((FileUri(path) + "?immutable=1").c_str(), &database,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    copy._database.reset(database);
    if (opened != SQLITE_OK) Throw(database);
    CheckIntegrity(database);
    return copy.Read();
}

Preferences::Values PreferenceFile::Read() {
    Preferences::Values values;
    for (Row& row : Run(_database.get(), "SELECT key, value FROM preferences")) {
        values.emplace(std::move(row[0]), std::move(row[1]));
    }
    return values;
}

// SQLite refuses a target that already has content, and refuses VACUUM inside a transaction.
void PreferenceFile::CopyTo(const std::filesystem::path& path) {
    const std::string name = path.string();
    Run(_database.get(), "VACUUM INTO ?1", {name});
}

void PreferenceFile::Write(const Preferences::Changes& changes) {
    sqlite3* database = _database.get();
    try {
        // Takes the write lock at once, so a locked database fails before any row is touched.
        Run(database, "BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            if (value) {
                Run(database, "INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT DO UPDATE SET value = ?2",
                    {key, *value});
            } else {
                Run(database, "DELETE FROM preferences WHERE key = ?1", {key});
            }
        }
        Run(database, "COMMIT");
    } catch (const std::runtime_error&) {
        // The result is ignored: if BEGIN failed there is nothing to roll back, and the first
        // error is the one to report.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
