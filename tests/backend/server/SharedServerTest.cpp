/*
 * Runs one or two real server processes on one database and tests what must hold while they race,
 * are killed or stopped, or lose the database. Savers supplies the load for the kill and stop
 * tests: its threads save rising numbers until the connection ends, and a new server on the same
 * database is then asked what was stored. The race tests send requests on many sockets before they
 * read any answer, and split them between two instances, so a lock within one process could not
 * make them pass.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include "backend/server/ServerTest.h"

namespace backend {
namespace {

/// Players who save ever higher numbers until the server is gone, and remember the last that it acknowledged.
class Savers {
public:
    explicit Savers(const ServerProcess& server) {
        RawSocket socket(server.port);
        // The account's name is its index in the array, worked out from the saver's address.
        for (Saver& saver : _savers) saver.account = RawSignIn(socket, std::to_string(&saver - _savers.data()));
    }

    /// Sends the signal once that many saves were acknowledged, and returns the server's exit code.
    int SaveUntil(ServerProcess& server, int saves, int signal) {
        // Declared before the threads, so it is destroyed after they have been joined. It is the
        // only value they share, as each thread writes to its own saver.
        std::atomic acknowledged = 0;
        std::vector<std::jthread> threads;
        for (Saver& saver : _savers) {
            threads.emplace_back([&] {
                RawSocket socket(server.port);
                // Starts with a text that is not empty so that the first save is sent. An empty
                // answer means that the connection is gone and ends the loop.
                for (std::string answer = "not empty"; !answer.empty();) {
                    // The number is raised before sending and carries on over later calls of
                    // SaveUntil, so a restarted server gets higher numbers than any sent before.
                    const std::string number = std::to_string(++saver.sent);
                    const Json values{{"Save", number + std::string(8000, ' ')}, {"SaveTime", number}};
                    answer = socket.Call(Call::UpdateUserData, saver.account.token, ToText({{"values", values}}));
                    // An error answer is not counted, but the player goes on with the next number.
                    // An empty answer also comes here and ends the loop at its condition.
                    if (!answer.starts_with(R"({"result")")) continue;
                    saver.acknowledged = saver.sent;
                    ++acknowledged;
                }
            });
        }
        WaitUntil([&] { return acknowledged >= saves; }, "saves");
        // The threads are joined as the function returns, after the server has gone, so the
        // savers' numbers are final for ExpectStored.
        return server.process.Stop(signal);
    }

    /// `exact` allows no save that was stored without being acknowledged.
    void ExpectStored(const ServerProcess& server, bool exact) const {
        RawSocket socket(server.port);
        for (const Saver& saver : _savers) {
            const Values values = ResultOf(
                socket.Call(Call::GetUserData, saver.account.token, R"({"keys":["Save","SaveTime"]})"))["values"];
            // An account without any save yet counts as 0.
            const int stored = values.empty() ? 0 : std::stoi(values.at("SaveTime"));
            EXPECT_GE(stored, saver.acknowledged);
            EXPECT_TRUE(!exact || stored == saver.acknowledged);
            // Both values were sent in one call, so different numbers would mean that it was
            // stored in part. The conversion stops at the padding after the number.
            EXPECT_TRUE(values.empty() || std::stoi(values.at("Save")) == stored);
        }
    }

private:
    struct Saver {
        RawAccount account;
        int sent = 0;
        int acknowledged = 0;
    };

    std::array<Saver, 8> _savers;
};

}  // namespace

// Runs the parameterized tests of ServerTest once for each database. GoogleTest applies this to
// the suite across the whole test program, so tests in other source files need no instantiation of
// their own.
INSTANTIATE_TEST_SUITE_P(On, ServerTest, testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         testing::PrintToStringParamName());

TEST_P(ServerTest, PlayersMeetAndTheLogKeepsTheirSecrets) {
    ServerProcess server(database);
    TestPlayer &ann = Player(server, "ann"), &bob = Player(server, "bob");
    // The saves are sent without waiting for their answers. Reading "20" below shows that they
    // took effect in the order sent.
    for (int save = 1; save <= 20; ++save) ann.client.UpdateUserData({{"PvPData", std::to_string(save)}}).Then({}, {});
    ann.Submit(Board::PvP, 100);
    EXPECT_EQ(bob.Do<BoardEntries>(&Client::GetLeaderboardAroundPlayer, Board::PvP, 10).at(0).accountId, ann.id);
    EXPECT_EQ(bob.Do<Values>(&Client::GetUserDataOf, ann.id, Keys{"PvPData"}), (Values{{"PvPData", "20"}}));
    ann.Rename("Ann");
    bob.Rename("Bob");
    ann.JoinChat();
    ann.Say(ann.Line("누구 있나요?"));
    bob.JoinChat();
    bob.Say(bob.Line("here"));
    ann.Await([&] { return ann.lines.size() == 2; });
    EXPECT_EQ(ann.lines, bob.lines);

    // A failing statement is logged, but not what it was given.
    Database(database.Location()).Execute("ALTER TABLE player_data RENAME TO broken");
    RawSocket socket(server.port);
    const std::string token = RawSignIn(socket, "ann").token;
    EXPECT_EQ(ErrorCodeOf(socket.Call(Call::UpdateUserData, token, R"({"values":{"Save":"private"}})")), 1200);

    EXPECT_EQ(server.process.Stop(SIGTERM), 0) << server.process.Output();
    ann.Await([&] { return ann.chatClosed; });
    // Read after the stop, so that the log is complete, shutdown included.
    const std::string log = server.process.Output();
    EXPECT_NE(log.find("player_data"), std::string::npos) << log;
    for (const char* secret : {token.c_str(), "secret of", "private", TestDatabase::Password}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << log;
    }
}

TEST_P(ServerTest, OfFiftySimultaneousClaimsOverTwoInstancesExactlyOneSucceeds) {
    constexpr int Claims = 50;
    const ServerProcess servers[] = {ServerProcess(database, ManyPlayersPerAddress),
                                     ServerProcess(database, ManyPlayersPerAddress)};
    std::deque<RawSocket> sockets;
    // An answered request on each socket makes sure that the connections stand, so that the race
    // is between the calls and not between connects.
    for (int index = 0; index < Claims; ++index) sockets.emplace_back(servers[index % 2].port).Get("/health");
    // Every request is out before the first answer is read.
    const auto race = [&](const char* call, const std::function<std::string(int)>& token, const std::string& body) {
        for (int index = 0; index < Claims; ++index) sockets[index].SendCall(call, token(index), body);
        // Which socket wins is open, so only the number of equal answers matters.
        std::multiset<std::string> answers;
        for (RawSocket& socket : sockets) answers.insert(socket.ReadResponse().body);
        return answers;
    };
    const auto countOf = [](const std::multiset<std::string>& answers, int code) {
        return std::ranges::count(answers, code, ErrorCodeOf);
    };

    std::set<std::string> ids;
    // All fifty sign in as the same new player, and the set shrinks to one id only if a single
    // account was made.
    for (const std::string& answer : race(
             Call::SignIn, [](int) { return ""; }, SignInBody("0"))) {
        ids.insert(ResultOf(answer).at("accountId"));
    }
    EXPECT_EQ(ids.size(), 1u);
    std::vector<RawAccount> accounts;
    for (int index = 0; index < Claims; ++index) accounts.push_back(RawSignIn(sockets[index], std::to_string(index)));
    const auto everyone = [&](int index) { return accounts[index].token; };

    Operator admin(database.Location());
    const Mail gift{"Gift", 1, 0, 5, 7};
    // The claims carry no request id, so the losers cannot be given the winner's answer as a
    // repeat.
    const Json claim{{"arguments", {{"id", admin.SendMail(accounts[0].id, gift)}}}};
    const auto mails = race(
        Call::RemoveInboxItem, [&](int) { return everyone(0); }, claim.dump());
    EXPECT_EQ(countOf(mails, 0), 1);
    EXPECT_EQ(countOf(mails, ErrorCode::MailNotFound), Claims - 1);

    admin.SetCoupon("once", gift);
    const auto coupons = race(
        Call::Coupon, [&](int) { return everyone(1); }, R"({"arguments":{"code":"ONCE"}})");
    // Being too late for a coupon is a result and not an error, so the answers are told apart by
    // their text. The code was set in small letters and is redeemed in capitals, so case must not
    // matter.
    EXPECT_EQ(coupons.count(R"({"result":{"result":0}})"), 1u);
    EXPECT_EQ(coupons.count(R"({"result":{"result":1}})"), Claims - 1u);
    EXPECT_EQ(Json::parse(admin.PlayerDataOf(accounts[1].id).at("Inbox")).size(), 1u);

    const auto names = race(Call::SetDisplayName, everyone, R"({"name":"Hero"})");
    EXPECT_EQ(countOf(names, 0), 1);
    EXPECT_EQ(countOf(names, 1058), Claims - 1);

    // Everyone gets the same score, so the positions asked for next depend on how ties are broken.
    // Positions count from 0: fifty different ones with 49 as the highest leave neither a gap nor
    // a repeat.
    EXPECT_EQ(countOf(race(Call::UpdateStatistics, everyone, R"({"statistics":[{"name":"Stage","value":3}]})"), 0),
              Claims);
    std::set<int> positions;
    for (const std::string& answer :
         race(Call::GetLeaderboardAroundPlayer, everyone, R"({"board":"Stage","count":1})")) {
        positions.insert(ResultOf(answer)["entries"][0]["position"].get<int>());
    }
    EXPECT_EQ(std::ssize(positions), Claims);
    EXPECT_EQ(*positions.rbegin(), Claims - 1);
}

TEST_P(ServerTest, ScoresRacingOverTwoInstancesKeepEveryPositionRight) {
    constexpr int Players = 40, Rounds = 4;
    const ServerProcess servers[] = {ServerProcess(database, ManyPlayersPerAddress),
                                     ServerProcess(database, ManyPlayersPerAddress)};
    std::deque<RawSocket> sockets;
    std::vector<RawAccount> accounts;
    for (int index = 0; index < Players; ++index) {
        accounts.push_back(RawSignIn(sockets.emplace_back(servers[index % 2].port), std::to_string(index)));
    }
    // Every round sends all scores before it reads an answer; some rise, some fall back, many tie.
    std::vector<int> best(Players, 0);
    for (int round = 0; round < Rounds; ++round) {
        for (int index = 0; index < Players; ++index) {
            // Player 1 sends 7, 1, 5 and 9 over the rounds, so the best is 7 until the last round
            // makes it 9. Players whose indexes differ by 10 send the same values, which makes the
            // ties.
            const int value = (index * 7 + round * 13) % 10 + round;
            best[index] = std::max(best[index], value);
            sockets[index].SendCall(Call::UpdateStatistics, accounts[index].token,
                                    ToText({{"statistics", {Statistic{Board::Stage, value}}}}));
        }
        for (RawSocket& socket : sockets) ASSERT_EQ(ErrorCodeOf(socket.ReadResponse().body), 0);
    }
    const Json top =
        ResultOf(sockets[0].Call(Call::GetLeaderboard, accounts[0].token, R"({"board":"Stage","count":100})"));
    ASSERT_EQ(std::ssize(top["entries"]), Players);
    // Each player asks through their own instance, so the whole entry, position included, must
    // agree between the full list and the view around the player on either server.
    for (const Json& entry : top["entries"]) {
        const auto owner = std::ranges::find(accounts, entry["accountId"].get<std::string>(), &RawAccount::id);
        const auto index = owner - accounts.begin();
        const Json own = ResultOf(
            sockets[index].Call(Call::GetLeaderboardAroundPlayer, owner->token, R"({"board":"Stage","count":1})"));
        EXPECT_EQ(entry["value"], best[index]);
        EXPECT_EQ(own["entries"][0], entry);
    }
}

TEST_P(ServerTest, FiftyKillsUnderLoadLoseNoAcknowledgedSave) {
    // Optional, so that emplace can put a new process in the place of the killed one. The savers
    // sign in only once, so their tokens have to outlive every restart.
    std::optional<ServerProcess> server(std::in_place, database);
    Savers savers(*server);
    for (int kill = 0; kill < 50; ++kill) {
        // The threshold rises from 10 to 59 saves, which moves the kill to another moment each
        // time. A process ended by a signal reports the negative signal number.
        ASSERT_EQ(savers.SaveUntil(*server, 10 + kill, SIGKILL), -SIGKILL);
        savers.ExpectStored(server.emplace(database), false);
    }
}

TEST_P(ServerTest, ABanWrittenBesideTheServersClosesTheChatOfThePlayerOnEachInstance) {
    // With so long a timeout only the ban's own notice reaches the chat in time.
    std::deque<ServerProcess> servers;
    servers.emplace_back(database, std::vector<std::string>{"--timeout=3600"});
    // With PostgreSQL the banned players sit on another instance than bob, so the notice has to
    // cross between processes. With SQLite front and back are the same server.
    if (GetParam() == DatabaseKind::PostgreSQL)
        servers.emplace_back(database, std::vector<std::string>{"--timeout=3600"});
    TestPlayer& bob = Player(servers.front(), "bob");
    bob.JoinChat();
    std::deque<RawSocket> sockets;
    std::vector<RawAccount> banned;
    for (const char* who : {"ann", "cat"}) {
        RawSocket& socket = sockets.emplace_back(servers.back().port);
        RawJoinChat(socket, banned.emplace_back(RawSignIn(socket, who)));
    }
    Operator admin(database.Location());

    // The first frame read must be the error and the next read must find the chat closed. A chat
    // line that still reached the player would come first and fail the check.
    const auto expectClosed = [](RawSocket& socket, int code) {
        const std::string frame = socket.ReadFrame().value_or("");
        EXPECT_NE(frame.find(R"("op":"error")"), std::string::npos) << frame;
        EXPECT_NE(frame.find(fmt::format(R"("code":{})", code)), std::string::npos) << frame;
        EXPECT_EQ(socket.ReadFrame(), std::nullopt);
    };
    admin.Ban(banned[0].id, "Rude");
    bob.Say(bob.Line("after the ban"));
    expectClosed(sockets[0], ErrorCode::AccountBanned);
    // With nobody speaking, after a line said before.
    EXPECT_NE(sockets[1].ReadFrame().value_or("").find("after the ban"), std::string::npos);
    // No line follows this until the check is done, so the closing cannot depend on somebody
    // speaking.
    admin.DeleteAccount(banned[1].id);
    expectClosed(sockets[1], ErrorCode::AccountNotFound);
    bob.Say(bob.Line("still here"));
}

TEST_P(ServerTest, AStopUnderLoadAnswersEverySaveThatItStores) {
    ServerProcess server(database);
    Savers savers(server);
    EXPECT_EQ(savers.SaveUntil(server, 40, SIGTERM), 0) << server.process.Output();
    // A regular stop has to finish and answer the saves that it has begun, so here the stored
    // number must equal the acknowledged one. The new server lives until the check returns.
    savers.ExpectStored(ServerProcess(database), true);
}

TEST_F(NetworkTest, InstancesShareChatAndRecoverFromADatabaseRestart) {
    TestDatabase database(DatabaseKind::PostgreSQL);
    // With so long a timeout only a notification brings the other instance's lines in time.
    const ServerProcess first(database, {"--timeout=3600"}), second(database, {"--timeout=3600"});
    TestPlayer &ann = Player(first, "ann"), &bob = Player(second, "bob");
    ann.Do(&Client::UpdateUserData, Values{{"Save", "kept"}});
    ann.JoinChat();
    bob.JoinChat();
    ann.Say(ann.Line("before"));
    bob.Await([&] { return bob.lines.size() == 1; });

    database.Stop();
    EXPECT_EQ(RawSocket(first.port).Get("/health").status, 503);
    // The refused save must not turn up later, so the read after the restart still expects "kept".
    EXPECT_EQ(ann.ErrorOf(&Client::UpdateUserData, Values{{"Save", "refused"}}), ErrorCode::Unavailable);
    database.Start();

    EXPECT_EQ(RawSocket(second.port).Get("/health").status, 200);
    EXPECT_EQ(ann.Read({"Save"}), (Values{{"Save", "kept"}}));
    Database observer(database.Location());
    // PostgreSQL does not keep notifications for sessions that are not listening, so a line said
    // too early would never reach the other instance. The view shows the latest query of each
    // connection, one LISTEN per instance, and the observer's own query starts with SELECT and
    // does not match.
    WaitUntil(
        [&] { return observer.Value<int>("SELECT COUNT(*) FROM pg_stat_activity WHERE query LIKE 'LISTEN%'") == 2; },
        "both instances to listen again");
    // The first line went from the first instance to the second, and this one goes the other way,
    // so both directions are covered.
    bob.Say(bob.Line("after"));
    ann.Await([&] { return ann.lines.size() == 2; });
    EXPECT_EQ(ann.lines, bob.lines);
}

}  // namespace backend
