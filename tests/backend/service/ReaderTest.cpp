/*
 * Runs the service with three threads on SQLite and on PostgreSQL, and checks that reads stay
 * right beside writes: they see answered writes, renew and check tokens, and do not block each
 * other. A test sends calls as text through Ask, which blocks until the callback delivers the
 * answer, and looks at stored rows through separate database connections. The tests sign in first,
 * because the later calls need the token. Time moves only when a test adds to the shared clock,
 * which is atomic because the service's threads may read it meanwhile.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <thread>

#include "backend/protocol/Names.h"
#include "backend/protocol/Secrets.h"
#include "backend/service/Service.h"
#include "backend/support/Process.h"
#include "backend/support/RawCalls.h"
#include "backend/support/TestDatabase.h"

namespace backend {
namespace {

/// A service with threads of its own, as the server runs it, and a clock that the test moves.
class ThreadedService : public testing::TestWithParam<DatabaseKind> {
protected:
    /// Waits for the answer.
    Json Ask(const std::string& call, const std::string& token, const std::string& body) {
        // The callback refers to these three locals, so this method must not return before the
        // callback has run.
        std::mutex mutex;
        std::condition_variable answered;
        std::optional<std::string> answer;
        service.Call({call, token, body}, "127.0.0.1", [&](std::string text) {
            const std::lock_guard lock(mutex);
            answer = std::move(text);
            // Notifying under the lock keeps the waiting thread from returning, and so destroying
            // the condition variable, before this call is through with it.
            answered.notify_one();
        });
        std::unique_lock lock(mutex);
        // The condition also covers an answer that arrived before the wait began, for which no
        // notification would come any more.
        answered.wait(lock, [&] { return answer.has_value(); });
        return ParseJson(*answer);
    }

    // Suits an account with a single token, since the query does not choose among several rows.
    // Without a row there is nothing to dereference, so sign in first.
    int64_t ExpiryOf(const std::string& account) {
        return *Database(database.Location())
                    .Value<int64_t>("SELECT expires_at FROM tokens WHERE account = :1", account);
    }

    // In milliseconds, 86,400,000, the unit of the clock and of expires_at.
    static constexpr int64_t Day = 24 * 60 * 60 * 1000;

    // The clock and the database stand before the service, so they are built before it and
    // destroyed after it, while its threads may still use them.
    std::atomic<int64_t> now = DateTime::FromCalendar({2030, 5, 1, 12}).UnixMilliseconds();
    TestDatabase database{GetParam()};
    // The second argument runs each step at once, on the thread that hands it over.
    Service service{
        {.database = database.Location(), .now = [this] { return DateTime::FromUnixMilliseconds(now); }, .threads = 3},
        [](std::function<void()> step) { step(); }};
};

INSTANTIATE_TEST_SUITE_P(On, ThreadedService, testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         testing::PrintToStringParamName());

// Each round writes a new value and reads it back at once, so a read from an outdated view of the
// database would show the value of the round before.
TEST_P(ThreadedService, ReadsSeeEveryAnsweredWriteAndStillRenewTheirTokens) {
    const Json player = Ask(Call::SignIn, "", SignInBody("ann")).at("result");
    const std::string token = player.at("token"), account = player.at("accountId");
    const int64_t issued = ExpiryOf(account);
    for (int value = 1; value <= 20; ++value) {
        const std::string score = ToText({{"statistics", {Statistic{Board::Stage, value}}}});
        ASSERT_TRUE(Ask(Call::UpdateStatistics, token, score).contains("result"));
        const Json own = Ask(Call::GetLeaderboardAroundPlayer, token, R"({"board":"Stage","count":1})");
        EXPECT_EQ(own["result"]["entries"][0]["value"], value);
    }
    // The clock has stood still until here, so the expiry must still be the one from the sign-in.
    EXPECT_EQ(ExpiryOf(account), issued);

    // A read that finds its token due for renewal renews it.
    now += 2 * Day;
    EXPECT_TRUE(Ask(Call::GetLeaderboard, token, R"({"board":"Stage","count":1})").contains("result"));
    // A renewal counts the token's whole life from the moment of the read, so a read two days
    // later moves the expiry by exactly two days.
    EXPECT_EQ(ExpiryOf(account), issued + 2 * Day);
    // The renewed token had 30 days left, so after 40 it is ten days past its end.
    now += 40 * Day;
    EXPECT_EQ(Ask(Call::GetLeaderboard, token, R"({"board":"Stage","count":1})")["error"]["code"],
              ErrorCode::NotAuthenticated);
}

TEST_P(ThreadedService, AnOwnPositionChecksItsTokenAsEveryCallDoes) {
    const Json player = Ask(Call::SignIn, "", SignInBody("ann")).at("result");
    const std::string retired = player.at("token"), account = player.at("accountId");
    const std::string token = Ask(Call::RefreshToken, retired, "{}").at("result").at("token");
    // Gives 0 for an answer without an error, so that success and failure compare alike.
    const auto errorOf = [&](const std::string& token, const std::string& body = R"({"board":"Stage","count":1})") {
        const Json answer = Ask(Call::GetLeaderboardAroundPlayer, token, body);
        return answer.contains("error") ? answer["error"]["code"].get<int>() : 0;
    };
    // Looks the token up by its hash, the form in which it is stored, because after the refresh
    // the account has more than one token.
    const auto expiryOf = [&](const std::string& token) {
        return *Database(database.Location())
                    .Value<int64_t>("SELECT expires_at FROM tokens WHERE hash = :1", Sha256Hex(token));
    };
    EXPECT_EQ(errorOf(token), 0);
    EXPECT_EQ(errorOf("no such token"), ErrorCode::NotAuthenticated);
    // The body is wrong too, yet the token's error wins: the token is checked before the body. The
    // next line shows the same board refused once the token is good.
    EXPECT_EQ(errorOf("no such token", R"({"board":"None"})"), ErrorCode::NotAuthenticated);
    EXPECT_EQ(errorOf(token, R"({"board":"None","count":1})"), ErrorCode::InvalidRequest);

    // The retired token ends five minutes after the refresh, however much it is used.
    now += 4 * 60 * 1000;
    EXPECT_EQ(errorOf(retired), 0);
    // Now six minutes after the refresh, one past the end. The successful use at four minutes has
    // not extended it.
    now += 2 * 60 * 1000;
    EXPECT_EQ(errorOf(retired), ErrorCode::NotAuthenticated);

    now += 2 * Day;
    EXPECT_EQ(errorOf(token), 0);
    EXPECT_EQ(expiryOf(token), now + 30 * Day);
    Database title(database.Location());
    // Written through another connection, and still in force for the very next call.
    title.Execute("INSERT INTO title_data VALUES (:1, 'on')", TitleKey::Maintenance);
    EXPECT_EQ(errorOf(token), ErrorCode::Unavailable);
    // An account listed here gets through the maintenance.
    title.Execute("INSERT INTO title_data VALUES (:1, :2)", TitleKey::Masters, account);
    EXPECT_EQ(errorOf(token), 0);
    // The ban holds for this account although it is exempt from the maintenance.
    title.Execute("UPDATE accounts SET ban_reason = 'Rude', banned_until = :2 WHERE id = :1", account, now + Day);
    EXPECT_EQ(errorOf(token), ErrorCode::AccountBanned);
    // The last renewal gave 30 days, so the token ended a day ago. The ban of one day is over as
    // well, and only the token's error is left.
    now += 31 * Day;
    EXPECT_EQ(errorOf(token), ErrorCode::NotAuthenticated);
}

TEST_P(ThreadedService, CopiesSqlitesLogIntoTheDatabaseBesideTheWriter) {
    if (GetParam() != DatabaseKind::SQLite) GTEST_SKIP() << "PostgreSQL has no log of SQLite's kind.";
    const std::string account = Ask(Call::SignIn, "", SignInBody("ann")).at("result").at("accountId");
    // Until a checkpoint, the account is only in the log beside the file, which a copy of the file leaves out.
    const auto copy = database.Folder() / "copy.db";
    // Gives 1 once the account has reached the database file, 0 while it has not, and nothing when
    // the copy cannot be read.
    const auto accountsInCopy = [&]() -> std::optional<int64_t> {
        try {
            // Opening an earlier copy may have left a log of its own, which must not be applied to
            // the new one.
            std::filesystem::remove(copy.string() + "-wal");
            std::filesystem::copy_file(database.Location(), copy, std::filesystem::copy_options::overwrite_existing);
            return Database(copy.string()).Value<int64_t>("SELECT COUNT(*) FROM accounts WHERE id = :1", account);
        } catch (const std::exception&) {
            // A copy taken in the middle of a checkpoint may not read.
            return std::nullopt;
        }
    };
    // However busy the machine, the copy comes.
    WaitUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // An empty result differs from 1 too, so an unreadable copy just leads to another try.
            return accountsInCopy() == 1;
        },
        "the log's copy into the database");
}

TEST_P(ThreadedService, AnswersReadsBesideWritesThatChangeNothing) {
    const std::string token = Ask(Call::SignIn, "", SignInBody("ann")).at("result").at("token");
    const std::string score = ToText({{"statistics", {Statistic{Board::Stage, 5}}}});
    ASSERT_TRUE(Ask(Call::UpdateStatistics, token, score).contains("result"));
    // Each write keeps the score as it is, so its commit has nothing to sync, while the reads that end during it
    // wait for it.
    for (int round = 0; round < 200; ++round) {
        // Both calls start on threads of their own, so that over 200 rounds the read meets the
        // write at many different points.
        auto write = std::async(std::launch::async, [&] { return Ask(Call::UpdateStatistics, token, score); });
        auto read = std::async(std::launch::async,
                               [&] { return Ask(Call::GetLeaderboard, token, R"({"board":"Stage","count":1})"); });
        // Longer than any load explains, so only a deadlock fails it.
        constexpr auto Deadlock = std::chrono::minutes(1);
        // Checked before get(), which would wait without a limit.
        ASSERT_EQ(read.wait_for(Deadlock), std::future_status::ready) << "round " << round;
        ASSERT_EQ(write.wait_for(Deadlock), std::future_status::ready) << "round " << round;
        EXPECT_TRUE(read.get().contains("result"));
        EXPECT_TRUE(write.get().contains("result"));
    }
}

}  // namespace
}  // namespace backend
