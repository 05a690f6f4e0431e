#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <fmt/format.h>

#include "backend/protocol/Names.h"
#include "backend/protocol/Paths.h"
#include "backend/protocol/Wire.h"
#include "backend/support/RawSocket.h"
#include "backend/support/ServerProcess.h"
#include "drive/SteppedConnection.h"
#include "game/GameTest.h"

namespace {

using namespace std::chrono_literals;
using backend::Json;

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

/// Passes the game's calls on to a real server over loopback, and tells the lie that is set for one call in place of
/// its answer. It hangs up on anything but a call, such as the chat.
class LyingServer {
public:
    struct Lie {
        std::string call;
        /// Where in the true answer the value goes; "" replaces the whole answer.
        std::string pointer;
        Json value;
        /// The answer comes a byte at a time, at this pace, instead.
        std::optional<std::chrono::milliseconds> trickle;
    };

    explicit LyingServer(int serverPort) : _serverPort(serverPort) {
        if (!_listener.listen(QHostAddress::LocalHost)) throw std::runtime_error("cannot listen on loopback");
        QObject::connect(&_listener, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = _listener.nextPendingConnection()) Follow(socket);
        });
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", _listener.serverPort()); }

    std::optional<Lie> lie;
    /// Of the answer that trickles: the bytes sent, of how many.
    size_t trickled = 0, trickleSize = 0;

private:
    struct Call {
        std::string name, token, body;
    };

    void Follow(QTcpSocket* socket) {
        auto buffer = std::make_shared<std::string>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll().toStdString();
            while (const auto call = Take(*buffer, *socket)) Answer(*socket, *call);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    /// The next whole request, which the buffer then no longer holds.
    static std::optional<Call> Take(std::string& buffer, QTcpSocket& socket) {
        const size_t headEnd = buffer.find("\r\n\r\n");
        if (headEnd == std::string::npos) return std::nullopt;
        const std::string head = buffer.substr(0, headEnd);
        const std::string prefix = std::string("POST ") + backend::CallPath;
        if (!head.starts_with(prefix)) {
            socket.abort();
            return std::nullopt;
        }
        const auto header = [&](const std::string& name) -> std::string {
            const size_t start = head.find("\r\n" + name + ": ");
            if (start == std::string::npos) return {};
            const size_t value = start + name.size() + 4;
            return head.substr(value, head.find("\r\n", value) - value);
        };
        const size_t length = std::stoul("0" + header("Content-Length"));
        if (buffer.size() < headEnd + 4 + length) return std::nullopt;
        Call call{head.substr(prefix.size(), head.find(' ', prefix.size()) - prefix.size()), header("Authorization"),
                  buffer.substr(headEnd + 4, length)};
        if (call.token.starts_with("Bearer ")) call.token.erase(0, 7);
        buffer.erase(0, headEnd + 4 + length);
        return call;
    }

    void Answer(QTcpSocket& socket, const Call& call) {
        std::string answer = backend::RawSocket(_serverPort).Call(call.name, call.token, call.body);
        const bool lying = lie && lie->call == call.name;
        if (lying) {
            Json told = Json::parse(answer);
            told[Json::json_pointer(lie->pointer)] = lie->value;
            answer = told.dump();
        }
        const std::string response = fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", answer.size(), answer);
        if (!lying || !lie->trickle) {
            socket.write(response.data(), static_cast<qint64>(response.size()));
            return;
        }
        trickled = 0;
        trickleSize = response.size();
        auto* pace = new QTimer(&socket);
        QObject::connect(pace, &QTimer::timeout, &socket, [this, &socket, pace, response] {
            socket.write(&response[trickled++], 1);
            if (trickled == response.size()) pace->stop();
        });
        pace->start(*lie->trickle);
    }

    int _serverPort;
    QTcpServer _listener;
};

class LyingServerTest : public GameTest {
protected:
    LyingServerTest() {
        connect = [this] { return ConnectStepped(lying.Url(), deadline); };
    }

    backend::TestDatabase database{backend::DatabaseKind::SQLite};
    backend::ServerProcess server{database, backend::ManyPlayersPerAddress};
    LyingServer lying{server.port};
    std::optional<std::chrono::milliseconds> deadline;
};

// A number that does not fit the integer that the game reads it into, or one of the wrong type, is an answer that
// cannot be read: the call's error dialog, never a crash.
TEST_F(LyingServerTest, ANumberOutOfRangeOrOfTheWrongTypeIsTheErrorOfItsCall) {
    const LyingServer::Lie lies[] = {
        {backend::Call::SignIn, "/result/lastLoginTime", 1e300},
        {backend::Call::SignIn, "/result/lastLoginTime", "1741575600000"},
        {backend::Call::SignIn, "/result/statistics", Json::parse(R"([{"name": "Terms", "value": 1e300}])")},
        {backend::Call::GetTitleData, "", Json::parse(R"({"error": {"code": 1e300, "message": "", "details": {}}})")},
        {backend::Call::GetLeaderboardAroundPlayer, "/result/entries/0/position", 2147483647},
        {backend::Call::GetLeaderboardAroundPlayer, "/result/entries/0/value", -1e300},
        {backend::Call::ServerTime, "/result/servertime", 1e300},
        {backend::Call::ServerTime, "/result/servertime", 18446744073709551615u},
    };
    for (const auto& lie : lies) {
        SCOPED_TRACE(lie.call + lie.pointer + " = " + lie.value.dump());
        lying.lie = lie;
        EXPECT_TRUE(Has(DialogAtTheTitle("거짓말"), "The server's answer cannot be read."));
        const auto errors = TakeErrors();
        EXPECT_TRUE(std::ranges::all_of(errors, [](const std::string& error) {
            return Has(error, "answer cannot be read");
        })) << testing::PrintToString(errors);
    }
}

// The bytes of an answer that trickles in never fall silent for long, so only the call's deadline ends the wait.
TEST_F(LyingServerTest, AnAnswerThatTricklesInEndsWithTheNetworkErrorAtTheCallsDeadline) {
    deadline = 3s;
    lying.lie = {backend::Call::SignIn, "/result/displayName", "", 500ms};
    EXPECT_TRUE(Has(DialogAtTheTitle("거짓말"), "The server cannot be reached."));
    EXPECT_LT(lying.trickled, lying.trickleSize);
    EXPECT_FALSE(TakeErrors().empty());
    // The title offers its sign-in again.
    Play("tap Common/ok\n until 5 shown UITtile_GoogleLoginButton");
}

}  // namespace
