/*
 * Tests the limits that a server sets on accounts per address and on stored events per account,
 * its refusal of an unknown schema, and the permissions of its SQLite files. The calls go over raw
 * sockets, so that refusals can be read as the server words them.
 */
#include <sys/stat.h>

#include <fmt/format.h>

#include "backend/server/ServerTest.h"

namespace backend {
namespace {

// Gives an empty text for an answer without an error, so it can be compared without a check first.
std::string MessageOf(const std::string& answer) {
    return Json::parse(answer).value("/error/message"_json_pointer, "");
}

}  // namespace

TEST_P(ServerTest, AnAddressMakesOnlyItsShareOfAccountsAndSignsInToThemStill) {
    // A sign-in a second, and 60 accounts at once.
    const ServerProcess server(database, {"--players-per-address", "60"});
    RawSocket socket(server.port);
    for (int player = 0; player < 60; ++player) RawSignIn(socket, std::to_string(player));
    std::string answer;
    // The 60 sign-ins also use up the allowance of requests, whose refusal would hide the one for
    // accounts. Trying on until that one is past leaves the answer that counts.
    WaitUntil(
        [&] {
            answer = socket.Call(Call::SignIn, "", SignInBody("one too many"));
            return MessageOf(answer) != "Too many requests.";
        },
        "a sign-in");
    EXPECT_EQ(ErrorCodeOf(answer), ErrorCode::LimitExceeded);
    EXPECT_EQ(MessageOf(answer), "Too many accounts were made from this address.");
    WaitUntil([&] { return ErrorCodeOf(socket.Call(Call::SignIn, "", SignInBody("7"))) == 0; }, "a sign-in");
}

TEST_P(ServerTest, AnAccountKeepsItsLatestEventsWithinTheirShare) {
    const ServerProcess server(database);
    RawPlayer ann(server, "ann");
    for (int event = 0; event < 20; ++event) {
        const Json body{{"Data", fmt::format("{:02}", event) + std::string(90 * 1024, ' ')}};
        ASSERT_EQ(ann.ErrorOf(Call::WritePlayerEvent, {{"name", "player_saveinfo"}, {"body", body}}), 0);
    }
    // As many of the latest as fit in a megabyte.
    const std::vector<PlayerEvent> events = Operator(database.Location()).EventsOf(ann.account.id);
    // Each event holds 92,160 bytes of padding: 11 of them make 1,013,760 and fit into 1,048,576,
    // while 12 would make 1,105,920. Of events 00 to 19 that leaves 09 to 19, oldest first.
    ASSERT_EQ(events.size(), 11u);
    for (size_t kept = 0; kept < events.size(); ++kept) {
        EXPECT_EQ(Json::parse(events[kept].body)["Data"].get<std::string>().substr(0, 2),
                  fmt::format("{:02}", 9 + kept));
    }
}

TEST_P(ServerTest, ASchemaThatNoVersionMadeIsRefused) {
    // The temporary creates the schema and is gone before its migrations are replaced.
    Operator{database.Location()};
    Database old(database.Location());
    old.Execute("DELETE FROM migrations");
    old.Execute("INSERT INTO migrations VALUES (-1)");
    try {
        const ServerProcess server(database);
        ADD_FAILURE() << "The server started.";
    } catch (const std::runtime_error& refused) {
        EXPECT_NE(std::string(refused.what()).find("schema -1"), std::string::npos) << refused.what();
    }
}

TEST(ServerFiles, ANewDatabaseAndItsLogAreTheOwnersAlone) {
    TestDatabase database(DatabaseKind::SQLite);
    const ServerProcess server(database);
    RawSocket socket(server.port);
    RawSignIn(socket, "ann");
    // The server must still be running, as SQLite removes the log and its index when the last
    // connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat file = {};
        ASSERT_EQ(::stat((database.Location() + suffix).c_str(), &file), 0) << suffix;
        EXPECT_EQ(file.st_mode & 0777, 0600u) << suffix;
    }
}

}  // namespace backend
