#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/Error.h"

namespace backend {

struct Request {
    /// One of the names in Call.
    std::string call;
    std::string token;
    /// A JSON object.
    std::string body;
};

/// The answer that reports the error. The answer to a call that succeeded is {"result": {...}}.
std::string ErrorAnswer(const Error& error);

/// The body of an HTTP GET; none after a connection or protocol error.
using DownloadHandler = std::function<void(std::optional<std::string>)>;

/// Fetches files. Handlers run only inside Poll().
class Downloader {
public:
    virtual ~Downloader() = default;
    virtual void Get(const std::string& url, DownloadHandler handler) = 0;
    virtual void Poll() = 0;
};

/// Carries the JSON frames of one chat connection, which ends with this object.
class ChatSocket {
public:
    struct Received {
        std::vector<std::string> frames;
        /// No frame follows these.
        bool closed = false;
    };

    virtual ~ChatSocket() = default;
    virtual void Send(std::string frame) = 0;
    /// What has arrived since the last call.
    virtual Received Receive() = 0;
};

/// The way to a backend, embedded or on the network; for the main loop only.
/// Requests are carried out in the order sent. Each gets exactly one answer, inside a later Poll(): a call made by a
/// handler is never answered by the Poll() that runs the handler. An address that starts with '/' is the backend's own.
class Connection : public Downloader {
public:
    using AnswerHandler = std::function<void(std::string answer)>;

    virtual void Send(Request request, AnswerHandler handler) = 0;
    /// A file of the backend's own, as the holder of the token may have it; Get() has what is offered to everyone.
    virtual void GetOwn(const std::string& address, const std::string& token, DownloadHandler handler) = 0;
    virtual std::unique_ptr<ChatSocket> OpenChat() = 0;
    /// False for the embedded backend, which is reachable without a network.
    virtual bool NeedsNetwork() const = 0;
};

}  // namespace backend
