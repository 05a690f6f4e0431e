#pragma once

#include <filesystem>
#include <memory>

#include "backend/protocol/Connection.h"
#include "backend/service/Operator.h"

namespace backend {

/// The service inside the game's own process, on an SQLite file. For the main loop only.
class EmbeddedBackend {
public:
    struct Options {
        /// Holds "backend.db" and the folder "patches"; made when missing.
        std::filesystem::path folder;
        /// Without a worker thread: a call is carried out at once, and answered by the next Poll().
        bool stepped = false;
        /// Called on the worker thread, unless stepped.
        TimeSource now = SystemTime;
        /// Asked, inside the constructor, for a database that has no rivals yet.
        std::function<std::vector<Rival>()> rivals;
        std::string titleId = DefaultTitleId;
        std::string chatAppId = DefaultChatAppId;
        /// In place of the folder's file: another SQLite file or a postgresql:// address.
        std::string database;
    };

    /// Throws when the database cannot be opened.
    explicit EmbeddedBackend(const Options& options);
    /// Finishes the calls under way, without answering them.
    ~EmbeddedBackend();

    /// One for each device; it must not outlive the backend. `web` fetches the addresses that are not the backend's.
    std::unique_ptr<Connection> Connect(std::unique_ptr<Downloader> web = nullptr);

    Operator& GetOperator();
    std::filesystem::path PatchFolder() const;

private:
    struct Core;
    class EmbeddedConnection;
    class EmbeddedChatSocket;

    std::unique_ptr<Core> _core;
};

}  // namespace backend
