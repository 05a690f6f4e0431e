#pragma once

#include <chrono>
#include <memory>
#include <unordered_map>

#include "backend/server/Routes.h"
#include "backend/service/chat/ChatHub.h"

namespace backend {

class ChatThreads;

/// Counts the open connections, in all and for each address.
class Admissions {
public:
    /// Holds a connection's place for as long as it lives, and names its address.
    using Ticket = std::shared_ptr<const std::string>;

    Admissions(size_t total, size_t perAddress) : _total(total), _perAddress(perAddress) {}

    /// Null when there is no room.
    Ticket Admit(const std::string& address);

private:
    const size_t _total;
    const size_t _perAddress;
    size_t _open = 0;
    std::unordered_map<std::string, size_t> _openByAddress;
};

/// What the connections of a server share. They all run on one thread.
struct Site {
    Routes routes;
    ChatHub hub;
    Admissions admissions;
    ChatThreads& chatThreads;
    /// How long a peer may take over a handshake, a request or a response, or stay idle between requests.
    std::chrono::seconds timeout;
    /// Requests that were read and whose responses are not written yet.
    int requestsUnderWay = 0;
    bool stopping = false;
};

}  // namespace backend
