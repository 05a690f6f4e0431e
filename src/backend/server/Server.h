#pragma once

#include <filesystem>

#include "backend/service/Settings.h"

namespace backend {

struct ServerOptions {
    Settings service{.database = DefaultServerDatabase, .threads = 32, .playersPerAddress = 50};
    std::string address = "127.0.0.1";
    /// 0 takes a free one.
    unsigned short port = 8470;
    /// PEM files; without them the server speaks plain HTTP.
    std::string certificate;
    std::string privateKey;
    /// Empty for the database's default folder.
    std::filesystem::path patchFolder;
    int timeoutSeconds = 30;
};

/// Serves until SIGTERM or SIGINT, and then answers the requests under way. Throws when it cannot start.
void RunServer(const ServerOptions& options);

}  // namespace backend
