#include <gtest/gtest.h>

#include "backend/service/storage/Database.h"
#include "backend/support/ServerProcess.h"

namespace backend {
namespace {

/// For the sessions that start from now on.
void Set(const TestDatabase& database, const std::string& setting, const std::string& value) {
    Database(database.Location()).Execute(("ALTER SYSTEM SET " + setting + " = " + value).c_str());
    Database(database.Location()).Value<std::string>("SELECT pg_reload_conf()");
    WaitUntil(
        [&] {
            return Database(database.Location()).Value<std::string>("SELECT current_setting(:1)", setting) == value;
        },
        "PostgreSQL's settings");
}

/// The server's output when it refuses to start, or nothing when it starts.
std::string RefusalOf(const TestDatabase& database) {
    try {
        const ServerProcess server(database);
        return {};
    } catch (const std::runtime_error& refusal) {
        return refusal.what();
    }
}

TEST(DurableSettings, TheServerRefusesAPostgresUnderWhichAnAnsweredCallCouldBeLost) {
    const TestDatabase database(DatabaseKind::PostgreSQL);
    for (const std::string setting : {"fsync", "full_page_writes", "synchronous_commit"}) {
        Set(database, setting, "off");
        EXPECT_NE(RefusalOf(database).find("PostgreSQL has " + setting + " = off"), std::string::npos) << setting;
        Set(database, setting, "on");
    }
    // Commits confirmed once they are on the local disk are enough.
    Set(database, "synchronous_commit", "local");
    EXPECT_EQ(RefusalOf(database), "");
}

}  // namespace
}  // namespace backend
