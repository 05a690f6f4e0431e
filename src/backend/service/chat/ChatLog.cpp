/*
 * Appends chat lines to a numbered table that it trims as it goes, and reads back those after a
 * given number. Append and NoteExclusion both wake the listeners on PostgreSQL; on other databases
 * Notify does nothing.
 */
#include "backend/service/chat/ChatLog.h"

#include <algorithm>

namespace backend::ChatLog {
namespace {

constexpr char ExclusionCounter[] = "chat_exclusions";

void Notify(Store& store) {
    if (store.database.IsPostgres()) store.database.Value<std::string>("SELECT pg_notify(:1, '')", Notification);
}

}  // namespace

void Append(Store& store, const ChatLine& line) {
    const int64_t id = store.NextNumber("chat");
    store.database.Execute("INSERT INTO chat_lines VALUES (:1, :2, :3)", id, line.sender, line.text);
    store.database.Execute("DELETE FROM chat_lines WHERE id <= :1", id - KeptLines);
    Notify(store);
}

void NoteExclusion(Store& store) {
    store.NextNumber(ExclusionCounter);
    Notify(store);
}

Tail After(Store& store, int64_t lastId, int count) {
    Tail tail{.lastId = lastId};
    // Descending order makes the limit drop the oldest lines when more than `count` follow; the
    // reversal below restores the order of writing.
    for (const auto& [id, sender, text] : store.database.Rows<int64_t, std::string, std::string>(
             "SELECT id, sender, line FROM chat_lines WHERE id > :1 ORDER BY id DESC LIMIT :2", lastId, count)) {
        tail.lastId = std::max(tail.lastId, id);
        tail.lines.push_back({sender, text});
    }
    std::ranges::reverse(tail.lines);
    // Read after the lines, so that an exclusion noted before any of them was written is seen with them.
    tail.exclusions =
        store.database.Value<int64_t>("SELECT value FROM counters WHERE name = :1", ExclusionCounter).value_or(0);
    return tail;
}

}  // namespace backend::ChatLog
