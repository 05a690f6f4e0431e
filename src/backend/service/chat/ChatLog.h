#pragma once

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

// The latest lines of the channel. All instances of the service read the same log, and so show the same order.
namespace backend::ChatLog {

inline constexpr int KeptLines = 1000;
/// What PostgreSQL notifies of a new line.
inline constexpr char Notification[] = "chat_lines";

struct Tail {
    /// Oldest first.
    std::vector<ChatLine> lines;
    int64_t lastId = 0;
    /// Goes up whenever an account loses its place in the chat.
    int64_t exclusions = 0;
};

void Append(Store& store, const ChatLine& line);
/// Tells every instance that an account has been banned or deleted, and so must be cut off.
void NoteExclusion(Store& store);
/// The newest `count` of the lines that follow the line `lastId`.
Tail After(Store& store, int64_t lastId, int count);

}  // namespace backend::ChatLog
