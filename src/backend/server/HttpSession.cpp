#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "backend/protocol/Paths.h"
#include "backend/server/Sessions.h"
#include "backend/service/calls/Dispatch.h"

namespace backend {
namespace {

namespace http = beast::http;
using beast::error_code;

/// Beast reads only as much at a time as its buffer has room for, and a save should take one read.
constexpr size_t ReadBufferBytes = 16 * 1024;

/// A proxy in front may frame a request otherwise than this server when it names a transfer coding other than chunked,
/// or a length beside one, and would then pass on a second request hidden in the body. Such requests are refused.
bool IsFramedPlainly(const http::request_header<>& header) {
    const auto [first, end] = header.equal_range(http::field::transfer_encoding);
    if (first == end) return true;
    // HTTP/1.0 has no transfer codings, so a peer of that version may frame the request by its length or its end.
    constexpr unsigned FirstVersionWithCodings = 11;
    if (header.version() < FirstVersionWithCodings) return false;
    if (std::next(first) != end || header.count(http::field::content_length) > 0) return false;
    const http::token_list codings{first->value()};
    auto coding = codings.begin();
    return coding != codings.end() && beast::iequals(*coding, "chunked") && ++coding == codings.end();
}

template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    HttpSession(Site& site, Stream stream, Admissions::Ticket ticket)
        : _site(site), _stream(std::move(stream)), _ticket(std::move(ticket)) {}

    void Start() {
        _buffer.reserve(ReadBufferBytes);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            Tcp().expires_after(_site.timeout);
            _stream.async_handshake(asio::ssl::stream_base::server, [self = Self()](error_code error) {
                if (!error) self->Read();
            });
        } else {
            Read();
        }
    }

private:
    auto Self() { return this->shared_from_this(); }
    PlainStream& Tcp() { return beast::get_lowest_layer(_stream); }

    void Read() {
        _parser.emplace().body_limit(MaxBodyBytes);
        // One deadline for the whole request, so trickling it does not help.
        Tcp().expires_after(_site.timeout);
        http::async_read_header(_stream, _buffer, *_parser, [self = Self()](error_code error, size_t) {
            if (error) return self->OnRead(error);
            if (!IsFramedPlainly(self->_parser->get())) return self->Refuse("The request's framing is ambiguous.");
            if (!self->ReserveBody()) {
                return self->Refuse(
                    {HttpStatus::TooMany, ErrorAnswer({ErrorCode::LimitExceeded, "Too many requests."})});
            }
            http::async_read(self->_stream, self->_buffer, *self->_parser,
                             [self](error_code error, size_t) { self->OnRead(error); });
        });
    }

    /// The body is held from its header until its answer is written, and an address's bodies have a bounded share of
    /// the memory, so that holding many requests unfinished gains nothing.
    bool ReserveBody() {
        const size_t bytes = _parser->chunked() ? MaxBodyBytes : _parser->content_length().value_or(0);
        if (bytes == 0) return true;
        _bodyRoom = _site.admissions.ReserveBody(*_ticket, bytes);
        return _bodyRoom != nullptr;
    }

    void OnRead(error_code error) {
        const bool malformed = error.category() == make_error_code(http::error::bad_method).category() &&
                               error != http::error::end_of_stream;
        if (_site.stopping || (error && !malformed)) return;

        BeastRequest request = _parser->release();
        if (!error && request.target() == ChatPath && beast::websocket::is_upgrade(request)) {
            return ServeChat(_site, std::move(_stream), request, std::move(_ticket));
        }
        if (error) {
            const bool large = error == http::error::body_limit || error == http::error::header_limit;
            return Refuse(error.message(), large ? HttpStatus::TooLarge : HttpStatus::BadRequest);
        }
        ++_site.requestsUnderWay;
        _site.routes.Handle({request.method_string(), request.target(), request[http::field::authorization],
                             std::move(request.body()), *_ticket},
                            [self = Self(), keepAlive = request.keep_alive()](HttpResponse response) {
                                self->Write(std::move(response), keepAlive);
                            });
    }

    /// Answers and closes, since what follows cannot be told apart from the request.
    void Refuse(HttpResponse response) {
        if (_site.stopping) return;
        ++_site.requestsUnderWay;
        Write(std::move(response), false);
    }
    void Refuse(const std::string& message, HttpStatus status = HttpStatus::BadRequest) {
        Refuse(HttpResponse::Invalid(status, message));
    }

    void Write(HttpResponse response, bool keepAlive) {
        _response = {};
        _response.result(static_cast<unsigned>(response.status));
        _response.set(http::field::content_type, response.contentType);
        _response.keep_alive(keepAlive && !_site.stopping);
        _response.body() = std::move(response.body);
        _response.prepare_payload();
        Tcp().expires_after(_site.timeout);
        http::async_write(_stream, _response, [self = Self()](error_code error, size_t) { self->OnWritten(error); });
    }

    void OnWritten(error_code error) {
        --_site.requestsUnderWay;
        _bodyRoom.reset();
        if (error) return;
        if (_response.keep_alive()) return Read();
        Tcp().socket().shutdown(asio::socket_base::shutdown_send, error);
        Discard();
    }

    /// Closing with unread bytes would reset the connection, and the peer could lose the response.
    void Discard() {
        _buffer.clear();
        Tcp().async_read_some(_buffer.prepare(ReadBufferBytes), [self = Self()](error_code error, size_t) {
            if (!error) self->Discard();
        });
    }

    Site& _site;
    Stream _stream;
    Admissions::Ticket _ticket;
    Admissions::Room _bodyRoom;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

template <class Stream>
void Start(Site& site, Stream stream, Admissions::Ticket ticket) {
    std::make_shared<HttpSession<Stream>>(site, std::move(stream), std::move(ticket))->Start();
}

}  // namespace

void ServeHttp(Site& site, asio::ip::tcp::socket socket, asio::ssl::context* tls, Admissions::Ticket ticket) {
    PlainStream stream(std::move(socket));
    if (tls) return Start(site, TlsStream(std::move(stream), *tls), std::move(ticket));
    Start(site, std::move(stream), std::move(ticket));
}

}  // namespace backend
