/*
 * Records players' reports and events in two tables, numbering the rows separately for each
 * player. Adding an entry locks the account that writes it, takes the number after its highest,
 * inserts the row and then trims that account's older rows. Reports are trimmed by count; events
 * by count, by total size and, in a separate sweep over all accounts, by age.
 */
#include "backend/service/records/Journal.h"

#include <fmt/format.h>

#include "backend/service/records/Accounts.h"

namespace backend::Journal {
namespace {

/// Each event may be a whole save. The database keeps the text of its statements for as long as it is open.
const std::string& EventsBeyondTheirBytes(const Database& database) {
    // The inner query sums sizes from the newest event backwards, and events older than the last
    // one within the limit go. With a limit of 1024 KB and events 5, 6 and 7 of 600, 500 and 300
    // KB, the sums are 300, 800 and 1400, so 6 is the oldest kept and 5 is deleted.
    const auto statement = [](const char* bytes) {
        return fmt::format(
            "DELETE FROM player_events WHERE account = :1 AND number < (SELECT COALESCE(MIN(number), 0) FROM (SELECT "
            "number, SUM({}) OVER (ORDER BY number DESC) AS newer FROM player_events WHERE account = :1) AS kept WHERE "
            "newer <= :2)",
            bytes);
    };
    // The limit is in bytes, but SQLite's LENGTH counts characters of a text, hence the cast to
    // BLOB. Being static, both texts outlive every database call that is given their pointer.
    static const std::string postgres = statement("OCTET_LENGTH(body)"),
                             sqlite = statement("LENGTH(CAST(body AS BLOB))");
    return database.IsPostgres() ? postgres : sqlite;
}

}  // namespace

void AddReport(Store& store, const std::string& reporter, const std::string& reported, const std::string& comment) {
    Accounts::RequireExisting(store, reported);
    Accounts::Lock(store, reporter);
    Database& database = store.database;
    // The reporter's lock keeps two reports of one player from taking the same number.
    const int64_t number =
        1 + *database.Value<int64_t>("SELECT MAX(number) FROM reports WHERE reporter = :1", reporter);
    database.Execute("INSERT INTO reports VALUES (:1, :2, :3, :4, :5)", reporter, number, reported, comment, store.now);
    // Number 51 deletes up to number 1 and leaves 2 to 51, which is 50 rows.
    database.Execute("DELETE FROM reports WHERE reporter = :1 AND number <= :2", reporter, number - KeptPerPlayer);
}

std::vector<PlayerReport> Reports(Store& store, int count) {
    std::vector<PlayerReport> reports;
    // Numbers count per reporter, so for equal times they put only one reporter's own reports in
    // order.
    for (const auto& [time, reporter, reported, comment] :
         store.database.Rows<int64_t, std::string, std::string, std::string>(
             "SELECT made_at, reporter, reported, comment FROM reports ORDER BY made_at DESC, number DESC LIMIT :1",
             count)) {
        reports.push_back({DateTime::FromUnixMilliseconds(time), reporter, reported, comment});
    }
    return reports;
}

void AddEvent(Store& store, const std::string& account, const std::string& name, const std::string& body) {
    Accounts::Lock(store, account);
    Database& database = store.database;
    const int64_t number =
        1 + *database.Value<int64_t>("SELECT MAX(number) FROM player_events WHERE account = :1", account);
    database.Execute("INSERT INTO player_events VALUES (:1, :2, :3, :4, :5)", account, number, store.now, name, body);
    database.Execute("DELETE FROM player_events WHERE account = :1 AND number <= :2", account, number - KeptPerPlayer);
    database.Execute(EventsBeyondTheirBytes(database).c_str(), account, KeptEventBytesPerPlayer);
}

std::vector<PlayerEvent> Events(Store& store, const std::string& account) {
    std::vector<PlayerEvent> events;
    for (const auto& [time, name, body] : store.database.Rows<int64_t, std::string, std::string>(
             "SELECT made_at, name, body FROM player_events WHERE account = :1 ORDER BY number", account)) {
        events.push_back({DateTime::FromUnixMilliseconds(time), name, body});
    }
    return events;
}

void DeleteOldEvents(Store& store) {
    constexpr int64_t Retention = Milliseconds(std::chrono::days(30));
    store.database.Execute("DELETE FROM player_events WHERE made_at < :1", store.now - Retention);
}

}  // namespace backend::Journal
