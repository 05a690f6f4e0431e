#include <list>

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "backend/server/Sessions.h"

namespace backend {
namespace {

namespace websocket = beast::websocket;
using beast::error_code;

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
class ChatSession : public ChatPeer, public std::enable_shared_from_this<ChatSession<Stream>> {
public:
    ChatSession(Site& site, Stream stream, Admissions::Ticket ticket)
        : _site(site),
          _socket(std::move(stream)),
          _ticket(std::move(ticket)),
          _deadline(_socket.get_executor()),
          _member(site.hub.Join(*this, *_ticket)) {}
    ~ChatSession() override { _site.hub.Leave(_member); }

    void Start(const BeastRequest& upgrade) {
        beast::get_lowest_layer(_socket).expires_never();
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

private:
    auto Self() { return this->shared_from_this(); }
    void CutOff() { beast::get_lowest_layer(_socket).close(); }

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
            if (!self->_closing) self->_site.hub.Receive(self->_member, beast::buffers_to_string(self->_buffer.data()));
            self->_buffer.clear();
            if (self->_closing) return self->Finish();
            self->Read();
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
            beast::get_lowest_layer(_socket).socket().shutdown(asio::socket_base::shutdown_send, ignored);
            return;
        }
        _socket.async_close(websocket::close_code::policy_error, [self = Self()](error_code) { self->CutOff(); });
    }

    Site& _site;
    websocket::stream<Stream, false> _socket;
    Admissions::Ticket _ticket;
    /// For signing in, and then for hanging up once closed.
    asio::steady_timer _deadline;
    ChatHub::MemberId _member;
    beast::flat_buffer _buffer;
    /// The first is being written.
    std::list<std::shared_ptr<const std::string>> _unsent;
    bool _reading = false;
    bool _closing = false;
    bool _finishing = false;
};

}  // namespace

void ServeChat(Site& site, PlainStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket) {
    std::make_shared<ChatSession<PlainStream>>(site, std::move(stream), std::move(ticket))->Start(upgrade);
}

void ServeChat(Site& site, TlsStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket) {
    std::make_shared<ChatSession<TlsStream>>(site, std::move(stream), std::move(ticket))->Start(upgrade);
}

}  // namespace backend
