#include "platform/storage/PreferenceFile.h"

#include <initializer_list>
#include <vector>

#include <sqlite3.h>

namespace {

using Row = std::vector<std::string>;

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
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

std::vector<Row> Run(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Throw(database);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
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

}  // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    if (opened != SQLITE_OK) Throw(database);
    if (sqlite3_db_readonly(database, "main")) throw std::runtime_error("the file is read-only");

    // Closing must not write to a file that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Run(database, "PRAGMA integrity_check(1)").at(0).at(0) != "ok") throw Damaged("its structure is broken");
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Run(database, "PRAGMA journal_mode = WAL");
    Run(database, "PRAGMA synchronous = FULL");
    Run(database, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
}

Preferences::Values PreferenceFile::Read() {
    Preferences::Values values;
    for (Row& row : Run(_database.get(), "SELECT key, value FROM preferences")) {
        values.emplace(std::move(row[0]), std::move(row[1]));
    }
    return values;
}

void PreferenceFile::Write(const Preferences::Changes& changes) {
    sqlite3* database = _database.get();
    try {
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
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
