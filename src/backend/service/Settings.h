#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "backend/protocol/Names.h"
#include "engine/DateTime.h"

namespace backend {

/// Called on the service's own threads.
using TimeSource = std::function<DateTime()>;

DateTime SystemTime();

/// Where the server and the operator's command look unless told otherwise.
inline constexpr char DefaultServerDatabase[] = "tireless.db";

struct Settings {
    /// The path of an SQLite file, or a postgresql:// address.
    std::string database;
    TimeSource now = SystemTime;
    std::string titleId = DefaultTitleId;
    std::string chatAppId = DefaultChatAppId;
    /// The database connections, each with a thread. With none, work is done inside the call that asks for it.
    int threads = 1;
    /// How many players may share a network address before its calls are limited; 0 turns all rate limits off.
    int playersPerAddress = 0;
    /// Where the patches are that the title data names.
    std::filesystem::path patchFolder;
};

}  // namespace backend
