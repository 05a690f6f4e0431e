/*
 * Speaks just enough HTTP and WebSocket over a blocking local socket to test a server byte by
 * byte. Whatever is read gathers in one buffer, from which Take cuts exact lengths. Bytes that
 * arrive early, such as a frame right behind the upgrade's answer, therefore wait there for the
 * next read.
 */
#include "backend/support/RawSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <fmt/format.h>

#include "backend/protocol/Paths.h"

namespace backend {
namespace {

// From the WebSocket framing.
constexpr unsigned char Masked = 0x80, LengthFollows = 126;

constexpr int SwitchingProtocols = 101;

}  // namespace

RawSocket::RawSocket(int port) : _descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    // A read that gets nothing for 120 seconds fails with EAGAIN, so a silent server cannot hang a
    // test.
    const timeval patience{.tv_sec = 120};
    setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A failed connection shows itself in the reads and writes that follow.
    std::ignore = connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

RawSocket::~RawSocket() { close(_descriptor); }

// MSG_NOSIGNAL turns writing to a closed connection into a plain false, where SIGPIPE would end
// the test program.
bool RawSocket::Write(std::string_view bytes) {
    return send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool RawSocket::Fill() {
    char buffer[16 * 1024];
    // At the end of the stream read() returns 0 and leaves errno alone, so an old value would
    // mislead the check below and AwaitClose.
    errno = 0;
    const ssize_t count = read(_descriptor, buffer, sizeof buffer);
    if (count > 0) _unread.append(buffer, count);
    return count > 0 || errno == EINTR;
}

// When the stream ends too early, the bytes so far stay in the buffer.
std::optional<std::string> RawSocket::Take(size_t bytes) {
    while (_unread.size() < bytes) {
        if (!Fill()) return std::nullopt;
    }
    std::string taken = _unread.substr(0, bytes);
    _unread.erase(0, bytes);
    return taken;
}

RawSocket::Response RawSocket::ReadResponse() {
    constexpr std::string_view HeadEnd = "\r\n\r\n", Length = "Content-Length: ";
    while (_unread.find(HeadEnd) == std::string::npos) {
        if (!Fill()) return {};
    }
    const std::string head = *Take(_unread.find(HeadEnd) + HeadEnd.size());
    const size_t length = head.find(Length);
    // A head without a length, like that of an upgrade, means an empty body.
    auto body = Take(length == std::string::npos ? 0 : std::stoul(head.substr(length + Length.size())));
    if (!body) return {};
    // From "HTTP/1.1 200 OK" the number is read after the first space, which gives 200.
    return {std::stoi(head.substr(head.find(' '))), std::move(*body)};
}

RawSocket::Response RawSocket::Get(std::string_view target, std::string_view token) {
    // Brings its own line end, so that without a token no empty line closes the head too soon.
    const std::string authorization = token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token);
    Write(fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\n{}\r\n", target, authorization));
    return ReadResponse();
}

void RawSocket::SendCall(std::string_view call, std::string_view token, std::string_view body) {
    Write(
        fmt::format("POST {}{} HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                    CallPath, call, token, body.size(), body));
}

std::string RawSocket::Call(std::string_view call, std::string_view token, std::string_view body) {
    SendCall(call, token, body);
    return ReadResponse().body;
}

bool RawSocket::Upgrade() {
    Write(
        fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                    "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n",
                    ChatPath));
    return ReadResponse().status == SwitchingProtocols;
}

// A payload of 5 bytes gets the second byte 0x85. One of 300 gets 0xFE and then the length as 1
// and 44. Two length bytes reach up to 65,535.
void RawSocket::WriteFrame(std::string_view payload, unsigned char head) {
    const bool brief = payload.size() < LengthFollows;
    std::string frame{static_cast<char>(head), static_cast<char>(Masked | (brief ? payload.size() : LengthFollows))};
    if (!brief) frame += {static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
    // A mask of zeros leaves the payload as it is.
    Write(frame.append(4, '\0').append(payload));
}

std::optional<std::string> RawSocket::ReadFrame() {
    while (const auto head = Take(2)) {
        // A server does not mask its frames, so this byte is the bare length.
        size_t length = static_cast<unsigned char>((*head)[1]);
        if (length == LengthFollows) {
            length = 0;
            // Highest byte first: 1 and 44 give 256 + 44 = 300.
            for (const unsigned char byte : Take(2).value_or("")) length = length << 8 | byte;
        }
        const auto payload = Take(length);
        // Other frames, such as pings, are dropped with their payload, and the loop reads on.
        if (static_cast<unsigned char>(head->front()) == FinalText) return payload;
    }
    return std::nullopt;
}

bool RawSocket::AwaitClose() {
    while (Fill()) _unread.clear();
    // EAGAIN means that the time ran out with the connection still open. An orderly end leaves 0
    // here, and a reset another error.
    return errno != EAGAIN;
}

}  // namespace backend
