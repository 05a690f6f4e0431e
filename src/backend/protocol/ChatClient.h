#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/protocol/Connection.h"
#include "backend/protocol/Records.h"

namespace backend {

/// Called only inside ChatClient::Service(). A callback may destroy the client.
class ChatListener {
public:
    virtual ~ChatListener() = default;
    virtual void OnConnected() = 0;
    /// The service or the network ended the connection.
    virtual void OnDisconnected() = 0;
    /// An attempt to connect failed (OnDisconnected follows), or a line was refused.
    virtual void OnError(const Error& error) = 0;
    virtual void OnGetMessages(const std::string& channel, const std::vector<ChatLine>& lines) = 0;
};

struct ChatSignIn {
    std::string appId;
    std::string appVersion;
    std::string region;
    /// The account id; it must be the one the token was issued to.
    std::string username;
    /// From Client::GetChatToken().
    std::string token;
};

/// One connection to the chat. Whatever is sent while it is not connected is dropped.
class ChatClient {
public:
    /// Both must outlive the client.
    ChatClient(Connection& connection, ChatListener& listener) : _connection(connection), _listener(listener) {}

    void Connect(const ChatSignIn& signIn);
    /// No callback follows.
    void Disconnect();
    /// Call once a frame.
    void Service();

    /// The channel's last `history` lines (at most 20) arrive first. The player's own lines come back too.
    void Subscribe(const std::string& channel, int history);
    void SetOnline();
    void Publish(const std::string& channel, const std::string& text);

    /// The account id with which the service stamps this player's lines; empty until connected.
    const std::string& UserId() const { return _userId; }

private:
    void Send(std::string frame);
    void Dispatch(const std::string& frame);

    Connection& _connection;
    ChatListener& _listener;
    std::shared_ptr<ChatSocket> _socket;
    std::string _userId;
    /// The attempt to connect has neither succeeded nor been refused yet.
    bool _awaitingVerdict = false;
};

}  // namespace backend
