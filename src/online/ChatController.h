#pragma once

#include "backend/protocol/ChatClient.h"
#include "backend/protocol/Client.h"
#include "frame/bus/MessageListener.h"
#include "online/UserRecord.h"

/// Joins the public chat channel when the player opens the chat, and carries its lines both ways.
/// Received lines are passed on as they were sent: whoever shows them must show them literally.
class ChatController : public MessageListener, private backend::ChatListener {
public:
    static constexpr const char* Channel = backend::ChatChannel;

    ChatController(backend::Client& client, backend::Connection& connection)
        : _client(client), _connection(connection) {}

private:
    void AddMessageListener() override;
    void Update() override;
    void OnDestroyImpl() override;

    void Connect();
    void OnTokenError();
    void Disconnect();
    void SendChat(const std::string& text);

    void OnConnected() override;
    void OnDisconnected() override;
    void OnError(const backend::Error& error) override;
    void OnGetMessages(const std::string& channel, const std::vector<backend::ChatLine>& lines) override;

    backend::Client& _client;
    backend::Connection& _connection;
    /// One for each attempt to connect. The token request holds it weakly, and so knows when it is out of date.
    std::shared_ptr<backend::ChatClient> _chatClient;
    std::shared_ptr<PlayFabInfo> _playFabInfo;
    UserRecord _userData;
    bool _connecting = false;
};
