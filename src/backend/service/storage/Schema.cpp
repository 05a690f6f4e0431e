#include "backend/service/storage/Schema.h"

#include <fmt/format.h>

#include "backend/service/storage/Database.h"

namespace backend {
namespace {

/// A statement of a migration, which may be for PostgreSQL alone.
struct Step {
    /// Most steps are for both, and are written as they stand.
    Step(const char* statement) : sql(statement) {}
    static Step PostgresOnly(const char* statement) {
        Step step(statement);
        step.postgresOnly = true;
        return step;
    }

    const char* sql;
    bool postgresOnly = false;
};

// Times are Unix milliseconds.
const std::vector<Step> FirstTables = {
    "CREATE TABLE counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL)",
    R"(CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        name TEXT UNIQUE,
        avatar TEXT NOT NULL DEFAULT '',
        tags TEXT NOT NULL,
        created_at BIGINT NOT NULL,
        last_login_at BIGINT NOT NULL,
        last_mail_at BIGINT NOT NULL DEFAULT 0,
        session BIGINT NOT NULL DEFAULT 0,
        ban_reason TEXT NOT NULL DEFAULT '',
        banned_until BIGINT NOT NULL DEFAULT 0,
        last_script_request TEXT NOT NULL DEFAULT '',
        last_script_result TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE credentials (
        hash TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        provider TEXT NOT NULL,
        UNIQUE (account, provider)))",
    R"(CREATE TABLE tokens (
        hash TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        purpose BIGINT NOT NULL,
        session BIGINT NOT NULL,
        expires_at BIGINT NOT NULL))",
    "CREATE INDEX tokens_by_account ON tokens (account)",
    R"(CREATE TABLE player_data (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (account, name)))",
    R"(CREATE TABLE consents (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        name TEXT NOT NULL,
        value BIGINT NOT NULL,
        PRIMARY KEY (account, name)))",
    R"(CREATE TABLE scores (
        account TEXT NOT NULL REFERENCES accounts,
        board TEXT NOT NULL,
        standing BIGINT NOT NULL,
        PRIMARY KEY (account, board)))",
    "CREATE INDEX scores_in_order ON scores (board, standing, account)",
    R"(CREATE TABLE score_counts (
        board TEXT NOT NULL,
        shift BIGINT NOT NULL,
        bucket BIGINT NOT NULL,
        players BIGINT NOT NULL,
        PRIMARY KEY (board, shift, bucket)))",
    "CREATE TABLE title_data (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE news (id BIGINT PRIMARY KEY, posted_at BIGINT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL)",
    R"(CREATE TABLE coupons (
        code TEXT PRIMARY KEY,
        expires_at BIGINT NOT NULL,
        title TEXT NOT NULL,
        item_type BIGINT NOT NULL,
        item_id BIGINT NOT NULL,
        amount BIGINT NOT NULL,
        days BIGINT NOT NULL))",
    R"(CREATE TABLE coupon_uses (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        code TEXT NOT NULL,
        PRIMARY KEY (account, code)))",
    R"(CREATE TABLE reports (
        reporter TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        number BIGINT NOT NULL,
        reported TEXT NOT NULL,
        comment TEXT NOT NULL,
        made_at BIGINT NOT NULL,
        PRIMARY KEY (reporter, number)))",
    R"(CREATE TABLE player_events (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        number BIGINT NOT NULL,
        made_at BIGINT NOT NULL,
        name TEXT NOT NULL,
        body TEXT NOT NULL,
        PRIMARY KEY (account, number)))",
    "CREATE INDEX player_events_by_age ON player_events (made_at)",
    R"(CREATE TABLE chat_lines (
        id BIGINT PRIMARY KEY,
        sender TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        line TEXT NOT NULL))",
};

/// An account keeps the answers to its last few scripts, numbered in the order they ran, and not only the last one.
const std::vector<Step> ScriptAnswers = {
    R"(CREATE TABLE script_requests (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        request TEXT NOT NULL,
        number BIGINT NOT NULL,
        result TEXT NOT NULL,
        PRIMARY KEY (account, request)))",
    "CREATE INDEX script_requests_in_order ON script_requests (account, number)",
    R"(INSERT INTO script_requests (account, request, number, result)
        SELECT id, last_script_request, 1, last_script_result FROM accounts WHERE last_script_request <> '')",
    "ALTER TABLE accounts DROP COLUMN last_script_request",
    "ALTER TABLE accounts DROP COLUMN last_script_result",
};

/// A level of the totals of a board's scores between two whose buckets were 1,024 times apart, so that a position sums
/// fewer of them.
const std::vector<Step> FinerTotals = {
    "INSERT INTO score_counts SELECT board, 37, standing >> 37, COUNT(*) FROM scores GROUP BY board, standing >> 37",
};

/// A sign-in's token remembers the version of the game, which the operator's accepted versions are checked against.
const std::vector<Step> TokenVersions = {
    "ALTER TABLE tokens ADD COLUMN app_version TEXT NOT NULL DEFAULT ''",
};

/// The tokens that one sign-in gets from its refreshes share its session, and a refreshed token is marked so that use
/// does not keep it alive. A script's answer is kept with a digest of its arguments. Names are unique in every letter
/// case and without their trailing blanks: of the names that are already twins, the earliest account keeps its own.
const std::vector<Step> SignInsAndNameKeys = {
    "ALTER TABLE tokens ADD COLUMN sign_in TEXT NOT NULL DEFAULT ''",
    "UPDATE tokens SET sign_in = hash",
    "ALTER TABLE tokens ADD COLUMN retired BIGINT NOT NULL DEFAULT 0",
    "ALTER TABLE script_requests ADD COLUMN digest TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE accounts ADD COLUMN name_key TEXT",
    R"(UPDATE accounts SET name_key = LOWER(RTRIM(name)) WHERE id IN (SELECT id FROM
        (SELECT id, ROW_NUMBER() OVER (PARTITION BY LOWER(RTRIM(name)) ORDER BY created_at, id) AS place
         FROM accounts WHERE name IS NOT NULL) AS twins WHERE place = 1))",
    "CREATE UNIQUE INDEX accounts_by_name_key ON accounts (name_key)",
};

/// A stripe of a level's totals has a column of its own, where it was a multiple of 64 added to the shift, so that a
/// position reads each level in one range of the key.
const std::vector<Step> StripeColumn = {
    R"(CREATE TABLE striped_counts (
        board TEXT NOT NULL,
        shift BIGINT NOT NULL,
        bucket BIGINT NOT NULL,
        stripe BIGINT NOT NULL,
        players BIGINT NOT NULL,
        PRIMARY KEY (board, shift, bucket, stripe)))",
    "INSERT INTO striped_counts SELECT board, shift % 64, bucket, shift / 64, players FROM score_counts",
    "DROP TABLE score_counts",
    "ALTER TABLE striped_counts RENAME TO score_counts",
    // PostgreSQL keeps the totals where their last update put them, so that the many totals of a position's sums lie
    // on as many pages. With them in the key, a sum reads only the key, except on the pages that changed since the
    // last vacuum. Updates of a total then write its key as well, which cost score writes nothing measurable.
    Step::PostgresOnly("ALTER TABLE score_counts DROP CONSTRAINT striped_counts_pkey, "
                       "ADD PRIMARY KEY (board, shift, bucket, stripe) INCLUDE (players)"),
};

struct Migration {
    std::string_view name;
    const std::vector<Step>& steps;
};

// Migration n leads from version n to version n + 1. Add to the end; never edit one that has been released.
const std::vector<Migration> Migrations = {
    {"FirstTables", FirstTables},     {"ScriptAnswers", ScriptAnswers},           {"FinerTotals", FinerTotals},
    {"TokenVersions", TokenVersions}, {"SignInsAndNameKeys", SignInsAndNameKeys}, {"StripeColumn", StripeColumn},
};

}  // namespace

std::vector<std::string_view> MigrationNames() {
    std::vector<std::string_view> names;
    for (const Migration& migration : Migrations) names.push_back(migration.name);
    return names;
}

void Migrate(Database& database) {
    database.Transaction([&] {
        // Instances that start together take turns. SQLite's transactions do so anyway.
        if (database.IsPostgres()) database.Value<std::string>("SELECT pg_advisory_xact_lock(hashtext('migrations'))");
        database.Execute("CREATE TABLE IF NOT EXISTS migrations (version BIGINT PRIMARY KEY)");
        const int64_t found = *database.Value<int64_t>("SELECT MAX(version) FROM migrations");
        if (found < 0 || found > std::ssize(Migrations)) {
            throw DatabaseError(fmt::format("The database has schema {}, but this program knows only 0 to {}.", found,
                                            Migrations.size()));
        }
        for (int64_t version = found; version < std::ssize(Migrations); ++version) {
            for (const Step& step : Migrations[version].steps) {
                if (!step.postgresOnly || database.IsPostgres()) database.Execute(step.sql);
            }
            database.Execute("INSERT INTO migrations VALUES (:1)", version + 1);
        }
        // Numbers the scores of all boards; SQLite has no sequences and needs none.
        if (database.IsPostgres()) database.Execute("CREATE SEQUENCE IF NOT EXISTS score_arrivals");
    });
}

}  // namespace backend
