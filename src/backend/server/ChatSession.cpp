#include <deque>

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "backend/server/ChatThreads.h"
#include "backend/server/Sessions.h"

namespace backend {
namespace {

namespace websocket = beast::websocket;
using beast::error_code;

// The WebSocket keeps its own time, so a chat session needs no timer under it.
using ChatTcp = asio::ip::tcp::socket;
using ChatTls = asio::ssl::stream<ChatTcp>;

/// A peer that falls further behind is cut off.
constexpr size_t MaxUnsentFrames = 256;
/// A silent peer is pinged halfway, and dropped at the end.
constexpr int IdleTimeouts = 4;
/// How long a peer that the hub has closed may take to hang up.
constexpr std::chrono::seconds ClosingGrace(2);

// Beast allows one read, one write and one close at a time, and its close reads and writes by itself. So the session
// closes in one of two ways: with no read under way, by Beast's closing handshake; else, once its frames are written,
// by ending its half of the TCP connection, which the pending read sees when the peer hangs up.
template <class Stream>
class ChatSession : public ChatConnection, public std::enable_shared_from_this<ChatSession<Stream>> {
public:
    ChatSession(Site& site, Stream stream, Admissions::Ticket ticket)
        : _site(site), _socket(std::move(stream)), _ticket(std::move(ticket)), _deadline(_socket.get_executor()) {}

    /// Runs on the hub's thread, and sets the session going on its stream's, which the outbox delivers to.
    static void Serve(Site& site, ChatOutbox& outbox, Stream stream, const BeastRequest& upgrade,
                      Admissions::Ticket ticket) {
        const auto session = std::make_shared<ChatSession>(site, std::move(stream), std::move(ticket));
        session->_link = std::make_unique<ChatLink>(outbox, session);
        session->_member = site.hub.Join(*session->_link, *session->_ticket);
        asio::post(session->_socket.get_executor(), [session, upgrade] { session->Start(upgrade); });
    }

    ~ChatSession() override {
        // The hub, and the count of open connections, live on the hub's thread.
        asio::post(_site.chatThreads.Hub(), [&hub = _site.hub, member = _member, link = std::move(_link),
                                             ticket = std::move(_ticket)] { hub.Leave(member); });
    }

    void Start(const BeastRequest& upgrade) {
        _socket.set_option(websocket::stream_base::timeout{_site.timeout, IdleTimeouts * _site.timeout, true});
        _socket.read_message_max(ChatHub::MaxFrameBytes);
        _socket.auto_fragment(false);
        CutOffAfter(_site.timeout);
        _socket.async_accept(upgrade, [self = Self()](error_code error) {
            if (!error) self->Read();
        });
    }

    void Send(std::shared_ptr<const std::string> frame) override {
        if (_unsent.size() >= MaxUnsentFrames) return CutOff();
        _unsent.push_back(std::move(frame));
        if (_unsent.size() == 1) Write();
    }

    void Close() override {
        if (std::exchange(_closing, true)) return;
        CutOffAfter(ClosingGrace);
        Finish();
    }

    void OnSignedIn() override { _deadline.cancel(); }

    void OnHeard() override { _hearing.cancel(); }

private:
    auto Self() { return this->shared_from_this(); }

    /// Reads on once the hub has taken the frame. The link lives until the hub has heard that the session ended,
    /// which comes after this.
    void Pass(std::string frame) {
        asio::post(_site.chatThreads.Hub(),
                   [&hub = _site.hub, &link = *_link, member = _member, frame = std::move(frame)]() mutable {
                       hub.Receive(member, std::move(frame));
                       link.Heard();
                   });
        _hearing.expires_at(asio::steady_timer::time_point::max());
        _hearing.async_wait([self = Self()](error_code) {
            if (self->_closing) return self->Finish();
            self->Read();
        });
    }
    void CutOff() {
        error_code ignored;
        beast::get_lowest_layer(_socket).close(ignored);
    }

    void CutOffAfter(std::chrono::seconds delay) {
        _deadline.expires_after(delay);
        _deadline.async_wait([weak = this->weak_from_this()](error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->CutOff();
        });
    }

    void Read() {
        _reading = true;
        _socket.async_read(_buffer, [self = Self()](error_code error, size_t) {
            self->_reading = false;
            if (error) return self->CutOff();
            // Once closed, the hub has forgotten this peer, and what it still sends goes nowhere.
            if (self->_closing) return self->Finish();
            self->Pass(beast::buffers_to_string(self->_buffer.data()));
            self->_buffer.clear();
        });
    }

    void Write() {
        if (_unsent.empty()) return Finish();
        _socket.async_write(asio::buffer(*_unsent.front()), [self = Self()](error_code error, size_t) {
            if (error) return self->CutOff();
            self->_unsent.pop_front();
            self->Write();
        });
    }

    /// Ends a closed session once its frames have gone out.
    void Finish() {
        if (!_closing || !_unsent.empty() || std::exchange(_finishing, true)) return;
        if (_reading) {
            error_code ignored;
            beast::get_lowest_layer(_socket).shutdown(asio::socket_base::shutdown_send, ignored);
            return;
        }
        _socket.async_close(websocket::close_code::policy_error, [self = Self()](error_code) { self->CutOff(); });
    }

    Site& _site;
    websocket::stream<Stream, false> _socket;
    Admissions::Ticket _ticket;
    /// For signing in, and then for hanging up once closed.
    asio::steady_timer _deadline;
    /// Waits, and keeps the session, while the hub takes a frame.
    asio::steady_timer _hearing{_socket.get_executor()};
    /// What the hub knows the session by, which outlives it until the hub has heard that it ended.
    std::unique_ptr<ChatLink> _link;
    ChatHub::MemberId _member = 0;
    beast::flat_buffer _buffer;
    /// The first is being written.
    std::deque<std::shared_ptr<const std::string>> _unsent;
    bool _reading = false;
    bool _closing = false;
    bool _finishing = false;
};

/// A socket that the loop of another thread serves from now on.
std::optional<ChatTcp> MovedTo(asio::io_context& context, PlainStream& stream) {
    error_code gone;
    const auto endpoint = stream.socket().local_endpoint(gone);
    if (gone) return std::nullopt;
    const auto handle = stream.socket().release(gone);
    if (gone) return std::nullopt;
    return ChatTcp(context, endpoint.protocol(), handle);
}

/// The TLS state goes along. A peer must wait for the answer to its upgrade before it sends frames, so there is nothing
/// it sent that the old stream's buffers could hold: where there is, it is cut off.
std::optional<ChatTls> MovedTo(asio::io_context& context, TlsStream& stream) {
    SSL* const tls = stream.native_handle();
    if (SSL_pending(tls) > 0 || BIO_ctrl_pending(SSL_get_rbio(tls)) > 0) return std::nullopt;
    std::optional<ChatTcp> tcp = MovedTo(context, stream.next_layer());
    if (!tcp) return std::nullopt;
    // Both streams free the state: the old one as it ends.
    SSL_up_ref(tls);
    return std::optional<ChatTls>(std::in_place, std::move(*tcp), tls);
}

template <class Stream>
void Serve(Site& site, Stream stream, const BeastRequest& upgrade, Admissions::Ticket ticket) {
    ChatThreads::Thread& thread = site.chatThreads.Next();
    if (auto moved = MovedTo(thread.context, stream)) {
        using Session = ChatSession<typename decltype(moved)::value_type>;
        Session::Serve(site, thread.outbox, std::move(*moved), upgrade, std::move(ticket));
    }
}

}  // namespace

void ServeChat(Site& site, PlainStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket) {
    Serve(site, std::move(stream), upgrade, std::move(ticket));
}

void ServeChat(Site& site, TlsStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket) {
    Serve(site, std::move(stream), upgrade, std::move(ticket));
}

}  // namespace backend
