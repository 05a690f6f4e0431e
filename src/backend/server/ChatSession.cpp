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

template <class Stream>
class ChatSession : public ChatPeer, public std::enable_shared_from_this<ChatSession<Stream>> {
public:
    ChatSession(Site& site, Stream stream, Admissions::Ticket ticket)
        : _site(site),
          _socket(std::move(stream)),
          _ticket(std::move(ticket)),
          _signInDeadline(_socket.get_executor(), site.timeout),
          _member(site.hub.Join(*this, *_ticket)) {}
    ~ChatSession() override { _site.hub.Leave(_member); }

    void Start(const BeastRequest& upgrade) {
        beast::get_lowest_layer(_socket).expires_never();
        _socket.set_option(websocket::stream_base::timeout{_site.timeout, IdleTimeouts * _site.timeout, true});
        _socket.read_message_max(ChatHub::MaxFrameBytes);
        _socket.auto_fragment(false);
        _signInDeadline.async_wait([weak = this->weak_from_this()](error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->CutOff();
        });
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
        _closing = true;
        if (_unsent.empty()) Write();
    }

    void OnSignedIn() override { _signInDeadline.cancel(); }

private:
    auto Self() { return this->shared_from_this(); }
    void CutOff() { beast::get_lowest_layer(_socket).close(); }

    void Read() {
        _socket.async_read(_buffer, [self = Self()](error_code error, size_t) {
            if (error) return self->CutOff();
            self->_site.hub.Receive(self->_member, beast::buffers_to_string(self->_buffer.data()));
            self->_buffer.clear();
            self->Read();
        });
    }

    void Write() {
        if (!_unsent.empty()) {
            _socket.async_write(asio::buffer(*_unsent.front()), [self = Self()](error_code error, size_t) {
                if (error) return self->CutOff();
                self->_unsent.pop_front();
                self->Write();
            });
        } else if (_closing) {
            _socket.async_close(websocket::close_code::policy_error, [self = Self()](error_code) {});
        }
    }

    Site& _site;
    websocket::stream<Stream, false> _socket;
    Admissions::Ticket _ticket;
    asio::steady_timer _signInDeadline;
    ChatHub::MemberId _member;
    beast::flat_buffer _buffer;
    /// The first is being written.
    std::list<std::shared_ptr<const std::string>> _unsent;
    bool _closing = false;
};

}  // namespace

void ServeChat(Site& site, PlainStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket) {
    std::make_shared<ChatSession<PlainStream>>(site, std::move(stream), std::move(ticket))->Start(upgrade);
}

void ServeChat(Site& site, TlsStream stream, const BeastRequest& upgrade, Admissions::Ticket ticket) {
    std::make_shared<ChatSession<TlsStream>>(site, std::move(stream), std::move(ticket))->Start(upgrade);
}

}  // namespace backend
