#pragma once

#include <memory>
#include <ostream>

#include "backend/support/Process.h"
#include "support/FakeDevice.h"

namespace backend {

enum class DatabaseKind { SQLite, PostgreSQL };

std::ostream& operator<<(std::ostream& stream, DatabaseKind kind);

/// An empty database in a temporary folder. PostgreSQL runs as a private instance on a free port.
class TestDatabase {
public:
    /// The password in a PostgreSQL address, for tests that look for it in logs.
    static constexpr char Password[] = "hush-hush";

    explicit TestDatabase(DatabaseKind kind);
    ~TestDatabase() { Stop(); }

    /// What Settings::database and the option --database take.
    std::string Location() const;
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// PostgreSQL only: stops the instance, cutting off its connections, and starts it again on the same port.
    void Stop();
    void Start();

private:
    bool TryStart();

    TemporaryFolder _folder;
    std::optional<Process::User> _user;
    int _port = 0;
    std::unique_ptr<Process> _postgres;
};

}  // namespace backend
