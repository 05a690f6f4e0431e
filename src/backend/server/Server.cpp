#include "backend/server/Server.h"

#include <sys/resource.h>

#include <fmt/format.h>
#include <boost/asio/signal_set.hpp>

#include "backend/server/ChatThreads.h"
#include "backend/server/ChatWatch.h"
#include "backend/server/Sessions.h"
#include "backend/service/PatchFolder.h"
#include "backend/service/calls/Dispatch.h"
#include "engine/Log.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using beast::error_code;

/// One for calls and one for chat, and as many again that are still closing.
constexpr size_t ConnectionsPerPlayer = 4;
constexpr auto SweepInterval = 1h;
constexpr auto PauseAfterFailedAccept = 100ms;
constexpr auto LongestStop = 10s;
constexpr std::chrono::seconds SqliteChatPoll(1);
/// A chat line goes out to each thread's listeners at once, and each listener costs its thread a write, so a line for
/// many takes every core for the moment that it goes out; the server's own thread keeps the rest.
constexpr unsigned MaxChatThreads = 16;

size_t ChatThreadCount() { return std::clamp(std::thread::hardware_concurrency(), 1U, MaxChatThreads); }

/// Raises the limit of open files as far as allowed, and keeps some for the database and the patches.
size_t ConnectionCapacity() {
    constexpr rlim_t Reserved = 128;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit raised{limit.rlim_max, limit.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    return limit.rlim_cur - std::min(Reserved, limit.rlim_cur / 2);
}

/// A subscriber holds a whole IPv6 network of 64 bits, so that counts as one address.
std::string SubscriberOf(const asio::ip::address& address) {
    if (address.is_v4() || address.to_v6().is_v4_mapped()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string();
}

std::unique_ptr<asio::ssl::context> LoadTls(const ServerOptions& options) {
    if (options.certificate.empty()) return nullptr;
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    tls->use_certificate_chain_file(options.certificate);
    tls->use_private_key_file(options.privateKey, asio::ssl::context::pem);
    return tls;
}

class Server {
public:
    explicit Server(const ServerOptions& options)
        : _tls(LoadTls(options)), _acceptor(_io, {asio::ip::make_address(options.address), options.port}) {
        Settings settings = options.service;
        settings.patchFolder =
            options.patchFolder.empty() ? DefaultPatchFolder(settings.database) : options.patchFolder;
        _service.emplace(settings, [this](std::function<void()> step) { asio::post(_io, std::move(step)); });
        _chatThreads.emplace(_io, ChatThreadCount());
        _site.reset(new Site{{*_service, settings.patchFolder},
                             ChatHub(*_service),
                             {ConnectionCapacity(), ConnectionsPerPlayer * settings.playersPerAddress,
                              MaxBodyBytes * settings.playersPerAddress},
                             *_chatThreads,
                             std::chrono::seconds(options.timeoutSeconds)});
        if (IsPostgres(settings.database)) {
            _chatWatch.emplace(settings.database, [this] { asio::post(_io, [this] { _site->hub.Refresh(); }); });
        }
    }

    void Run() {
        _signals.async_wait([this](error_code, int) { _site->stopping = true; });
        Repeat(_sweepTimer, SweepInterval, [this] { _service->Sweep(); });
        // Catches up when a notification was lost or reading the chat log failed. SQLite notifies nobody, so there it
        // is what cuts off a player whom the operator bans.
        Repeat(_chatTimer, _chatWatch ? _site->timeout : SqliteChatPoll, [this] { _site->hub.Refresh(); });
        Accept();
        Announce();
        while (!_site->stopping) _io.run_one();

        _acceptor.close();
        const auto deadline = std::chrono::steady_clock::now() + LongestStop;
        while (_site->requestsUnderWay > 0 && _io.run_one_until(deadline) > 0) {
        }
        Log::Info("Stopped.");
    }

private:
    void Announce() const {
        const tcp::endpoint endpoint = _acceptor.local_endpoint();
        if (!_tls && !endpoint.address().is_loopback()) {
            Log::Warning(
                "Games refuse plain HTTP from another machine: give a certificate, or put a TLS proxy in front.");
        }
        std::ostringstream text;
        text << "Listening on " << (_tls ? "https://" : "http://") << endpoint;
        Log::Info(text.str());
    }

    void Accept() {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (_site->stopping) return;
            if (!error) {
                Admit(std::move(socket));
                return Accept();
            }
            Log::Warning("Cannot accept a connection: " + error.message());
            _acceptTimer.expires_after(PauseAfterFailedAccept);
            _acceptTimer.async_wait([this](error_code) { Accept(); });
        });
    }

    void Admit(tcp::socket socket) {
        error_code gone;
        const tcp::endpoint peer = socket.remote_endpoint(gone);
        if (gone) return;
        socket.set_option(tcp::no_delay(true), gone);
        if (Admissions::Ticket ticket = _site->admissions.Admit(SubscriberOf(peer.address()))) {
            ServeHttp(*_site, std::move(socket), _tls.get(), std::move(ticket));
        }
    }

    void Repeat(asio::steady_timer& timer, std::chrono::seconds interval, const std::function<void()>& task) {
        task();
        timer.expires_after(interval);
        timer.async_wait([=, this, &timer](error_code) { Repeat(timer, interval, task); });
    }

    // The sessions die with the loops, so what they use comes before them; the threads that post to them come after.
    std::unique_ptr<asio::ssl::context> _tls;
    std::unique_ptr<Site> _site;
    asio::io_context _io{1};
    std::optional<ChatThreads> _chatThreads;
    tcp::acceptor _acceptor;
    asio::signal_set _signals{_io, SIGTERM, SIGINT};
    asio::steady_timer _acceptTimer{_io};
    asio::steady_timer _sweepTimer{_io};
    asio::steady_timer _chatTimer{_io};
    std::optional<Service> _service;
    std::optional<ChatWatch> _chatWatch;
};

}  // namespace

void RunServer(const ServerOptions& options) { Server(options).Run(); }

}  // namespace backend
