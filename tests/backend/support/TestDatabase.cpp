/*
 * Gives a test an empty database: for SQLite just a path in the temporary folder, for PostgreSQL a
 * cluster made by initdb and served by a child process. The constructor tries ports until an
 * instance stays up, and Stop and Start then reuse the port that worked. A port of 0 stands for
 * SQLite, which is how Location tells the two apart.
 */
#include "backend/support/TestDatabase.h"

#include <netinet/in.h>
#include <pwd.h>

#include <csignal>

#include <fmt/format.h>

namespace backend {
namespace {

int FreePort() {
    // The port is left at 0, which asks the kernel to choose a free one; getsockname then tells
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    if (!found) throw std::runtime_error("There is no free port.");
    return ntohs(address.sin_port);
}

/// Debian keeps the server's programs off the search path.
std::string PostgresProgram(const std::string& name) {
    std::error_code absent;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // bare name is left to the search path.
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", absent)) {
        if (exists(version.path() / "bin" / name)) return version.path() / "bin" / name;
    }
    return name;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, DatabaseKind kind) {
    return stream << (kind == DatabaseKind::SQLite ? "SQLite" : "PostgreSQL");
}

TestDatabase::TestDatabase(DatabaseKind kind) {
    if (kind == DatabaseKind::SQLite) return;
    // PostgreSQL refuses to run as root.
    if (geteuid() == 0) {
        // The folder has to change hands as well, because initdb creates its data folder inside it
        // as that user.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(Folder().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            throw std::runtime_error("There is no user to run PostgreSQL as.");
        }
        _user = {nobody->pw_uid, nobody->pw_gid};
    }
    // Trust authentication lets the password in Location pass although no password is set for the
    // user here.
    Process setUp({PostgresProgram("initdb"), "--pgdata", Folder() / "postgres", "--username=tireless", "--auth=trust",
                   "--encoding=UTF8", "--locale=C", "--no-sync"},
                  Folder() / "initdb.log", _user);
    if (setUp.Wait() != 0) throw std::runtime_error("Cannot set up PostgreSQL: " + setUp.Output());

    // Another program may take the port first.
    constexpr int Attempts = 5;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        _port = FreePort();
        if (TryStart()) return;
    }
    throw std::runtime_error("Cannot start PostgreSQL: " + _postgres->Output());
}

std::string TestDatabase::Location() const {
    if (_port == 0) return Folder() / "a name with blanks.db";
    return fmt::format("postgresql://tireless:{}@127.0.0.1:{}/postgres?application_name=tireless%20tests", Password,
                       _port);
}

bool TestDatabase::TryStart() {
    _postgres = std::make_unique<Process>(
        std::vector<std::string>{PostgresProgram("postgres"), "-D", Folder() / "postgres", "-h", "127.0.0.1", "-p",
                                 std::to_string(_port), "--unix-socket-directories="},
        Folder() / "postgres.log", _user);
    WaitUntil(
        [&] { return !_postgres->IsRunning() || _postgres->Output().find("ready to accept") != std::string::npos; },
        "PostgreSQL");
    return _postgres->IsRunning();
}

void TestDatabase::Start() {
    // Addresses already handed out contain the port, so a failed start is repeated on the same
    // one.
    WaitUntil([&] { return TryStart(); }, "PostgreSQL's port");
}

void TestDatabase::Stop() {
    // SIGINT asks PostgreSQL for a fast shutdown, which drops its clients instead of waiting for
    // them. For SQLite there is no process, and the call does nothing.
    if (_postgres) _postgres->Stop(SIGINT);
}

}  // namespace backend
