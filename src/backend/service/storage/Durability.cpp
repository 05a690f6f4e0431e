/*
 * Reads a short table of PostgreSQL settings through the given connection, and throws at the first
 * that has its unsafe value.
 */
#include "backend/service/storage/Durability.h"

#include <fmt/format.h>

#include "backend/service/storage/Database.h"

namespace backend {
namespace {

struct Requirement {
    const char* setting;
    /// The value that can lose a commit, and how.
    const char* unsafe;
    // Completes "a commit that it has confirmed is lost ..." in the error, so it starts with
    // "when" and has no full stop.
    const char* loss;
};

constexpr Requirement Requirements[] = {
    {"fsync", "off", "when the machine stops, since nothing waits for the disk"},
    {"full_page_writes", "off", "when the machine stops in a page's write, since a torn page cannot be mended"},
    {"synchronous_commit", "off", "when PostgreSQL or the machine stops, since its log is not yet on disk"},
};

}  // namespace

// The database must be PostgreSQL, since SQLite has no current_setting; a query that fails throws
// DatabaseError as well.
void RequireDurableCommits(Database& database) {
    for (const Requirement& requirement : Requirements) {
        const auto value = database.Value<std::string>("SELECT current_setting(:1)", std::string(requirement.setting));
        // Only the exact text is refused: synchronous_commit = local passes, as it still waits for
        // the server's own disk.
        if (value != requirement.unsafe) continue;
        throw DatabaseError(fmt::format(
            "PostgreSQL has {} = {}, under which a commit that it has confirmed is lost {}. The server answers a call "
            "once its commit is confirmed, so it does not run so: set {} to on in postgresql.conf, or for the "
            "server's role or database.",
            requirement.setting, requirement.unsafe, requirement.loss, requirement.setting));
    }
}

}  // namespace backend
