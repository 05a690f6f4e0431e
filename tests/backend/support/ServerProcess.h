#pragma once

#include "backend/support/TestDatabase.h"

namespace backend {

/// A program that the build put beside the running one.
std::string SiblingProgram(const std::string& name);

/// A real tireless-server on a free port, listening by the time it is constructed.
/// A target that uses it must depend on the target tireless-server.
class ServerProcess {
public:
    explicit ServerProcess(const TestDatabase& database, const std::vector<std::string>& options = {});
    /// On the database at `location`. `launcher` comes before the command, e.g. `env` with its variables.
    ServerProcess(const std::string& location, const std::filesystem::path& patches,
                  const std::vector<std::string>& options, const std::vector<std::string>& launcher = {});

private:
    TemporaryFolder _logFolder;

public:
    Process process;
    std::string url;
    int port = 0;
};

/// Options under which one address may be any number of players.
inline const std::vector<std::string> ManyPlayersPerAddress{"--players-per-address", "1000000"};

}  // namespace backend
