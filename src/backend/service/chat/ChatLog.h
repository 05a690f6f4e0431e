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
};

void Append(Store& store, const ChatLine& line);
/// The newest `count` of the lines that follow the line `lastId`.
Tail After(Store& store, int64_t lastId, int count);

}  // namespace backend::ChatLog
