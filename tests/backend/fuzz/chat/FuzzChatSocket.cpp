// Plays one chat connection against the server's own sessions, over loopback. An input is a list of frames, each
// written as a byte that is the frame's first (its end flag and opcode), a byte whose top bit leaves the mask out and
// whose other bits are the payload's length, and the payload. The payloads "$C" and "$P" stand for a valid connect and
// publish. Whatever the frames, the session must end once the client has hung up, and the server must go on.

#include <fmt/format.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "backend/fuzz/FuzzEntry.h"
#include "backend/protocol/Paths.h"
#include "backend/server/ChatThreads.h"
#include "backend/server/Sessions.h"
#include "backend/support/RawCalls.h"
#include "support/FakeDevice.h"

namespace backend {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto LongestSession = 10s;
/// Each asks the service for a token.
constexpr int MaxConnects = 4;

void Check(bool holds, const char* promise) {
    if (holds) return;
    fmt::print(stderr, "Broken: {}\n", promise);
    std::abort();
}

class Harness {
public:
    Harness() {
        const Json account = ResultOf(Exchange(Call::SignIn, "", SignInBody("fuzzer")));
        _account = account["accountId"];
        _token = account["token"];
        Check(ErrorCodeOf(Exchange(Call::SetDisplayName, _token, R"({"name":"Fuzzer"})")) == 0,
              "the player has a name");
        _acceptor.listen();
    }

    void Run(std::string_view input) {
        // Through the loop, as the fuzzer's alarms would interrupt a blocking call.
        tcp::socket client(_io), server(_io);
        bool connected = false, accepted = false;
        _acceptor.async_accept(server, [&](beast::error_code) { accepted = true; });
        client.async_connect(_acceptor.local_endpoint(), [&](beast::error_code) { connected = true; });
        while (!(connected && accepted)) _io.run_one();
        Admissions::Ticket ticket = _site.admissions.Admit("fuzzer");
        Check(ticket != nullptr, "the last session has ended");
        ServeHttp(_site, std::move(server), nullptr, std::move(ticket));

        std::vector<std::string> pieces{
            fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n",
                        ChatPath)};
        AppendFrames(input, pieces);

        // The server's answers are read and dropped until it hangs up.
        std::array<char, 4096> answer{};
        bool hungUp = false;
        std::function<void()> read = [&] {
            client.async_read_some(asio::buffer(answer),
                                   [&](beast::error_code error, size_t) { error ? void(hungUp = true) : read(); });
        };
        read();
        // Each frame arrives on its own, after the server has dealt with those before it.
        const auto deadline = std::chrono::steady_clock::now() + LongestSession;
        const auto before = [&] { return std::chrono::steady_clock::now() < deadline; };
        // On a slow machine a write may still be under way at the deadline, so its handler counts into this frame
        // and the frame waits for every one of them before it ends.
        size_t written = 0;
        for (size_t piece = 0; piece < pieces.size(); ++piece) {
            asio::async_write(client, asio::buffer(pieces[piece]), [&](beast::error_code, size_t) { ++written; });
            while (written <= piece && before()) _io.run_one_for(10ms);
            Settle();
        }
        beast::error_code ignored;
        client.shutdown(tcp::socket::shutdown_send, ignored);
        while (!(hungUp && Ended()) && before()) _io.run_one_for(10ms);
        Check(hungUp && Ended(), "a session ends with its connection");
        client.close(ignored);
        while (written < pieces.size()) _io.run_one();
        Check(Exchange(Call::ServerTime, _token, "{}").find("servertime") != std::string::npos, "the service goes on");
    }

private:
    /// Runs what is ready, without waiting.
    void Settle() {
        while (_io.poll() > 0) {
        }
    }

    void AppendFrames(std::string_view input, std::vector<std::string>& pieces) {
        int connects = 0;
        while (input.size() >= 2) {
            const auto head = static_cast<unsigned char>(input[0]), size = static_cast<unsigned char>(input[1]);
            const size_t length = std::min<size_t>(size & 0x7f, input.size() - 2);
            std::string payload(input.substr(2, length));
            input.remove_prefix(2 + length);
            if (payload == "$C" && connects++ < MaxConnects) payload = ConnectFrame();
            if (payload == "$P") {
                payload = ToText({{"op", "publish"}, {"channel", ChatChannel}, {"text", "[#1] Fuzzer||hi"}});
            }
            const bool masked = (size & 0x80) == 0;
            std::string& bytes = pieces.emplace_back(1, static_cast<char>(head));
            if (payload.size() < 126) {
                bytes += static_cast<char>((masked ? 0x80 : 0) | payload.size());
            } else {
                bytes += {static_cast<char>((masked ? 0x80 : 0) | 126), static_cast<char>(payload.size() >> 8),
                          static_cast<char>(payload.size())};
            }
            // A mask of zeros leaves the payload as it is.
            if (masked) bytes.append(4, '\0');
            bytes += payload;
        }
    }

    std::string ConnectFrame() {
        const Json chat = ResultOf(Exchange(Call::GetChatToken, _token, ToText({{"appId", DefaultChatAppId}})));
        return ToText({{"op", "connect"},
                       {"appId", DefaultChatAppId},
                       {"region", ChatRegion},
                       {"username", _account},
                       {"token", chat["token"]}});
    }

    /// A new session finds room only once the last one has let go of its place.
    bool Ended() { return _site.admissions.Admit("fuzzer") != nullptr; }

    std::string Exchange(const char* name, const std::string& token, const std::string& body) {
        std::optional<std::string> answer;
        _service.Call({name, token, body}, "fuzzer", [&](std::string text) { answer = std::move(text); });
        while (!answer) _io.run_one();
        return *answer;
    }

    static int ErrorCodeOf(const std::string& answer) {
        const Json json = ParseJson(answer);
        return json.contains("error") ? json["error"]["code"].get<int>() : 0;
    }

    TemporaryFolder _folder;
    asio::io_context _io{1};
    /// Without it the loop would stop whenever it ran out of work.
    asio::executor_work_guard<asio::io_context::executor_type> _working = asio::make_work_guard(_io);
    Service _service{{.database = _folder.Path() / "backend.db", .threads = 0},
                     [this](std::function<void()> step) { asio::post(_io, std::move(step)); }};
    /// The sessions run on this thread, which keeps each input's run the same.
    ChatThreads _chatThreads{_io, 0};
    Site _site{
        {_service, _folder.Path() / "patches"}, ChatHub(_service), {1, 1, 0}, _chatThreads, std::chrono::seconds(2)};
    tcp::acceptor _acceptor{_io, {asio::ip::address_v4::loopback(), 0}};
    std::string _account;
    std::string _token;
};

}  // namespace
}  // namespace backend

TIRELESS_FUZZ_WITH(backend::Harness)
