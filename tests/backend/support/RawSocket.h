#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// A blocking connection to a port on loopback: for bytes that no real client would send, and for load.
/// After a failure it reads nothing.
class RawSocket {
public:
    explicit RawSocket(int port);
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;
    ~RawSocket();

    /// False once the connection is gone.
    bool Write(std::string_view bytes);

    struct Response {
        /// 0 when the connection ended first.
        int status = 0;
        std::string body;
    };
    Response ReadResponse();
    /// With the token, unless empty.
    Response Get(std::string_view target, std::string_view token = {});
    void SendCall(std::string_view call, std::string_view token, std::string_view body);
    /// The answer; empty when the connection ended first.
    std::string Call(std::string_view call, std::string_view token, std::string_view body);

    /// Turns the connection into the chat's WebSocket.
    bool Upgrade();
    /// The first byte of a WebSocket frame: whether it ends its message, and its kind.
    enum FrameHead : unsigned char {
        FinalText = 0x81,
        FinalBinary = 0x82,
        FirstBinaryFragment = 0x02,
        FinalContinuation = 0x80,
    };
    /// The payload must be shorter than 64 KB.
    void WriteFrame(std::string_view payload, unsigned char head = FinalText);
    /// The next text frame; none when the connection ended first.
    std::optional<std::string> ReadFrame();

    /// Waits for the other side to close; false when it does not.
    bool AwaitClose();
    int Descriptor() const { return _descriptor; }

private:
    bool Fill();
    std::optional<std::string> Take(size_t bytes);

    int _descriptor;
    std::string _unread;
};

}  // namespace backend
