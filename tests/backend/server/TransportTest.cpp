#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <thread>

#include "backend/server/ServerTest.h"

namespace backend {

class TransportTest : public NetworkTest {
protected:
    TestDatabase database{DatabaseKind::SQLite};
};

TEST_F(TransportTest, TheClientInsistsOnVerifiedTlsAwayFromLoopback) {
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "file:///etc", "localhost:8470"}) {
        EXPECT_THROW(NetworkConnection{url}, std::invalid_argument) << url;
    }

    const std::string certificate = database.Folder() / "certificate.pem", key = database.Folder() / "key.pem";
    Process openssl({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-addext",
                     "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key},
                    database.Folder() / "openssl.log");
    ASSERT_EQ(openssl.Wait(), 0) << openssl.Output();
    ServerProcess server(database, {"--certificate", certificate, "--key", key});

    TestPlayer& trusting = Device(server.url, certificate);
    trusting.SignIn("ann");
    trusting.JoinChat();
    trusting.Say(trusting.Line("안녕"));

    TestPlayer& unknownAuthority = Device(server.url);
    TestPlayer& wrongName = Device(fmt::format("https://localhost:{}", server.port), certificate);
    for (TestPlayer* player : {&unknownAuthority, &wrongName}) {
        EXPECT_EQ(player->ErrorOf(&Client::SignIn, SignInRequest{TestPlayer::CredentialOf("ann")}),
                  ErrorCode::ConnectionFailed);
        trusting.SignIn("ann");
        EXPECT_FALSE(player->ConnectChat(trusting.ChatCredentials()));
    }
}

TEST_F(TransportTest, AClaimWhoseAnswerIsLostIsStillPaidExactlyOnce) {
    ServerProcess server(database);
    // Passes requests on, and hangs up in place of answering the first few claims.
    int answersToLose = 3;
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    QObject::connect(&proxy, &QTcpServer::newConnection, [&] {
        QTcpSocket* near = proxy.nextPendingConnection();
        auto* far = new QTcpSocket(near);
        far->connectToHost(QHostAddress::LocalHost, server.port);
        QObject::connect(near, &QTcpSocket::readyRead, far, [=] { far->write(near->readAll()); });
        QObject::connect(far, &QTcpSocket::readyRead, near, [=, &answersToLose] {
            const QByteArray answer = far->readAll();
            if (answer.contains("removed") && answersToLose-- > 0) return near->abort();
            near->write(answer);
        });
    });

    TestPlayer& ann = Device(fmt::format("http://127.0.0.1:{}", proxy.serverPort()));
    ann.SignIn("ann");
    const std::vector keys{Operator(database.Location()).SendMail(ann.id, {"Gift", 1, 0, 5, 7})};
    EXPECT_EQ(ann.Do<std::vector<int64_t>>(&Client::ClearInbox, keys), keys);
    EXPECT_LT(answersToLose, 0);
    EXPECT_TRUE(ann.Do<std::vector<int64_t>>(&Client::ClearInbox, keys).empty());
}

TEST_F(TransportTest, AServerThatIsAwayFailsEveryWaitingCallAndADroppedConnectionAnswersNone) {
    ServerProcess server(database);
    TestPlayer& ann = Player(server, "ann");
    {
        NetworkConnection dropped(server.url);
        dropped.Send({Call::GetNews, "", "{}"}, [](const auto&) { ADD_FAILURE(); });
        dropped.Get("/health", [](const auto&) { ADD_FAILURE(); });
        dropped.OpenChat()->Send("{}");
    }
    server.process.Stop(SIGKILL);
    std::vector<int> errors;
    for (int call = 0; call < 100; ++call)
        ann.client.GetNews().Then({}, [&](const Error& error) { errors.push_back(error.code); });
    ann.Await([&] { return errors.size() == 100; });
    EXPECT_EQ(errors, std::vector(100, ErrorCode::ConnectionFailed));
    EXPECT_FALSE(ann.ConnectChat({}));
    EXPECT_EQ(ann.error.code, ErrorCode::ConnectionFailed);
}

TEST_F(TransportTest, BadRequestsGetAnErrorAnswerAndPathsStayInTheirFolder) {
    ServerProcess server(database);
    create_directory(database.Folder() / "patches");
    const std::pair<std::string, int> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", 400},
        {"POST /v1/SignIn HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST /v1/SignIn HTTP/1.1\r\nContent-Length: 300000\r\n\r\n" + std::string(300'000, ' '), 413},
        {"GET /health HTTP/1.1\r\nX: " + std::string(20'000, 'x') + "\r\n\r\n", 413},
        {"GET /v1/SignIn HTTP/1.1\r\n\r\n", 404},
        {"GET /patches/../patches/../a%20name%20with%20blanks.db HTTP/1.1\r\n\r\n", 404},
        {"GET /patches//etc/passwd HTTP/1.1\r\n\r\n", 404},
        {"GET /patches/../../../../../../etc/passwd HTTP/1.1\r\n\r\n", 404},
        {"POST /v1/SignIn HTTP/1.1\r\nContent-Length: 1\r\n\r\n{", 200},
    };
    for (const auto& [request, status] : cases) {
        RawSocket socket(server.port);
        socket.Write(request);
        const auto response = socket.ReadResponse();
        ASSERT_EQ(response.status, status) << request.substr(0, 60);
        EXPECT_EQ(ErrorCodeOf(response.body), 1000) << request.substr(0, 60);
    }

    RawSocket stranger(server.port), member(server.port);
    ASSERT_TRUE(stranger.Upgrade());
    stranger.WriteFrame(R"({"op":"publish","channel":"CH01","text":"unsigned"})");
    EXPECT_EQ(ErrorCodeOf(stranger.ReadFrame().value()), 1074);
    RawJoinChat(member, RawSignIn(member, "ann"));
    member.WriteFrame(std::string(5000, ' '));
    EXPECT_TRUE(member.AwaitClose());
}

TEST_F(TransportTest, ARequestFramedTwoWaysIsRefusedAndWhatItHidesNeverRuns) {
    ServerProcess server(database);
    const auto signIn = [](const std::string& who, bool create) {
        return ToText(
            {{"provider", "GameAccount"}, {"secret", TestPlayer::CredentialOf(who).secret}, {"createAccount", create}});
    };
    const std::string heads[] = {
        "Transfer-Encoding: chunked, identity\r\nContent-Length: 2", "Transfer-Encoding: xchunked\r\nContent-Length: 2",
        "Transfer-Encoding: identity\r\nContent-Length: 2",          "Transfer-Encoding: identity",
        "Transfer-Encoding: identity\r\nTransfer-Encoding: chunked", "Transfer-Encoding: chunked\r\nContent-Length: 2",
        "Content-Length: 2\r\nTransfer-Encoding: chunked",
    };
    for (size_t index = 0; index < std::size(heads); ++index) {
        const std::string hidden = signIn(fmt::format("smuggled {}", index), true);
        RawSocket socket(server.port);
        socket.Write(
            fmt::format("POST /v1/ServerTime HTTP/1.1\r\n{}\r\n\r\n{{}}"
                        "POST /v1/SignIn HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                        heads[index], hidden.size(), hidden));
        const auto response = socket.ReadResponse();
        EXPECT_EQ(response.status, 400) << heads[index];
        EXPECT_EQ(ErrorCodeOf(response.body), ErrorCode::InvalidRequest) << heads[index];
        EXPECT_EQ(socket.ReadResponse().status, 0) << heads[index];
    }
    RawSocket checker(server.port);
    for (size_t index = 0; index < std::size(heads); ++index) {
        EXPECT_EQ(ErrorCodeOf(checker.Call(Call::SignIn, "", signIn(fmt::format("smuggled {}", index), false))),
                  ErrorCode::AccountNotFound);
    }

    // HTTP/1.0 has no codings: such a peer may take the length, or the end of the connection, for the frame.
    const std::string hidden = signIn("smuggled in 1.0", true);
    RawSocket old(server.port);
    old.Write(fmt::format("POST /v1/SignIn HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                          hidden.size(), hidden));
    EXPECT_EQ(old.ReadResponse().status, 400);
    EXPECT_EQ(ErrorCodeOf(checker.Call(Call::SignIn, "", signIn("smuggled in 1.0", false))),
              ErrorCode::AccountNotFound);

    const std::string body = SignInBody("ann");
    checker.Write(fmt::format("POST /v1/SignIn HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                              body.size(), body));
    EXPECT_EQ(ErrorCodeOf(checker.ReadResponse().body), 0);
}

TEST_F(TransportTest, AChatClientThatBreaksTheFramingIsRefusedAndTheServerGoesOn) {
    ServerProcess server(database);
    const std::string publish = R"({"op":"publish","channel":"CH01","text":"unsigned"})";
    RawSocket stranger(server.port);
    ASSERT_TRUE(stranger.Upgrade());
    stranger.WriteFrame(publish.substr(0, 10), RawSocket::FirstBinaryFragment);
    stranger.WriteFrame(publish.substr(10), RawSocket::FinalContinuation);
    stranger.WriteFrame(publish, RawSocket::FinalBinary);
    stranger.WriteFrame(publish.substr(0, 10), RawSocket::FirstBinaryFragment);
    stranger.WriteFrame(publish, RawSocket::FinalBinary);
    EXPECT_EQ(ErrorCodeOf(stranger.ReadFrame().value_or("{}")), ErrorCode::NotAuthenticated);
    EXPECT_TRUE(stranger.AwaitClose());

    RawSocket member(server.port);
    RawJoinChat(member, RawSignIn(member, "ann"));
    EXPECT_TRUE(server.process.IsRunning());
}

TEST_F(TransportTest, EveryListenerGetsEveryLineInOrderWhileOthersComeAndGo) {
    ServerProcess server(database, ManyPlayersPerAddress);
    constexpr int Listeners = 24, Speakers = 4, LinesEach = 6;
    std::deque<RawSocket> listeners;
    for (int index = 0; index < Listeners; ++index) {
        RawSocket& socket = listeners.emplace_back(server.port);
        RawJoinChat(socket, RawSignIn(socket, fmt::format("listener {}", index)));
    }
    std::vector<std::string> said;
    for (int speaker = 0; speaker < Speakers; ++speaker) {
        RawSocket voice(server.port);
        RawJoinChat(voice, RawSignIn(voice, fmt::format("speaker {}", speaker)));
        for (int line = 0; line < LinesEach; ++line) {
            // These players have no name, and speak in it.
            said.push_back(fmt::format("[#1] ||{} {}", speaker, line));
            voice.WriteFrame(ToText({{"op", "publish"}, {"channel", ChatChannel}, {"text", said.back()}}));
            // One who comes and goes meanwhile, hanging up without a word.
            RawSocket passing(server.port);
            RawJoinChat(passing, RawSignIn(passing, "passer-by"));
        }
    }
    for (RawSocket& socket : listeners) {
        std::vector<std::string> heard;
        while (heard.size() < said.size()) {
            const std::optional<std::string> frame = socket.ReadFrame();
            ASSERT_TRUE(frame) << "after " << heard.size() << " lines";
            const Json message = ParseJson(*frame);
            for (const Json& line : message.at("lines")) heard.push_back(line.at("text"));
        }
        EXPECT_EQ(heard, said);
    }
}

TEST_F(TransportTest, IdleAndSlowConnectionsAreClosed) {
    ServerProcess server(database, {"--timeout", "1"});
    RawSocket idle(server.port), slow(server.port);
    slow.Write("POST /v1/SignIn HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");
    WaitUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return !slow.Write(" ");
        },
        "the end of a trickle");
    EXPECT_TRUE(idle.AwaitClose());
    RawSocket neverSignsIn(server.port);
    neverSignsIn.Upgrade();
    EXPECT_TRUE(neverSignsIn.AwaitClose());
}

TEST_F(TransportTest, AnAddressHasABoundedShareOfConnectionsAndSignIns) {
    ServerProcess server(database, {"--players-per-address", "1", "--timeout", "600"});
    std::deque<RawSocket> held;
    for (int index = 0; index < 4; ++index) EXPECT_EQ(held.emplace_back(server.port).Get("/health").status, 200);
    EXPECT_EQ(RawSocket(server.port).Get("/health").status, 0);
    held.pop_back();
    WaitUntil([&] { return RawSocket(server.port).Get("/health").status == 200; }, "a free place");

    RawSignIn(held.front(), "ann");
    EXPECT_EQ(ErrorCodeOf(held.front().Call(Call::SignIn, "", SignInBody("bob"))), 1130);
}

TEST_F(TransportTest, AnAddressHoldsOnlyItsShareOfUnfinishedBodies) {
    ServerProcess server(database, {"--players-per-address", "1", "--timeout", "600"});
    constexpr size_t Largest = 256 * 1024;
    const auto post = [](size_t bytes) {
        return fmt::format("POST /v1/ServerTime HTTP/1.1\r\nContent-Length: {}\r\n\r\n", bytes);
    };
    RawSocket slow(server.port);
    slow.Write(post(Largest) + std::string(Largest - 1, ' '));
    WaitUntil(
        [&] {
            RawSocket other(server.port);
            other.Write(post(2) + "{}");
            const auto response = other.ReadResponse();
            return response.status == 429 && ErrorCodeOf(response.body) == ErrorCode::LimitExceeded;
        },
        "a refusal while the body is held");

    slow.Write(" ");
    EXPECT_EQ(slow.ReadResponse().status, 200);
    RawSocket after(server.port);
    after.Write(post(2) + "{}");
    EXPECT_EQ(ErrorCodeOf(after.ReadResponse().body), ErrorCode::NotAuthenticated);
}

TEST_F(TransportTest, AFloodIsLimitedButNeitherAStartUpNorOtherPlayers) {
    ServerProcess server(database);
    TestPlayer &flooder = Player(server, "flooder"), &ann = Player(server, "ann");
    int calls = 0;
    while (calls < 2000 && flooder.ErrorOf(&Client::ServerTime) == 0) ++calls;
    EXPECT_EQ(flooder.error.code, 1130);
    EXPECT_GE(calls, 30);

    ann.JoinChat();
    for (int line = 0; line < 25; ++line) ann.chat.Publish(ChatChannel, ann.Line("spam"));
    ann.Await([&] { return ann.error.code == 1130; });
}

}  // namespace backend
