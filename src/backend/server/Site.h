#pragma once

#include <chrono>
#include <memory>
#include <unordered_map>

#include "backend/server/Routes.h"
#include "backend/service/chat/ChatHub.h"

namespace backend {

class ChatThreads;

/// Counts the open connections, in all and for each address, and the bytes of the bodies that each address's requests
/// hold while they are received and carried out.
class Admissions {
public:
    /// Holds a connection's place for as long as it lives, and names its address.
    using Ticket = std::shared_ptr<const std::string>;
    /// Holds a body's room for as long as it lives.
    using Room = std::shared_ptr<const size_t>;

    Admissions(size_t total, size_t perAddress, size_t bodyBytesPerAddress)
        : _total(total), _perAddress(perAddress), _bodyBytesPerAddress(bodyBytesPerAddress) {}

    /// Null when there is no room.
    Ticket Admit(const std::string& address);
    /// Null when the address's bodies would hold more than their share.
    Room ReserveBody(const std::string& address, size_t bytes);

private:
    const size_t _total;
    const size_t _perAddress;
    const size_t _bodyBytesPerAddress;
    size_t _open = 0;
    std::unordered_map<std::string, size_t> _openByAddress;
    std::unordered_map<std::string, size_t> _bodyBytesByAddress;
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
