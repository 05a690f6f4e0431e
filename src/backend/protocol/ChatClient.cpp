/*
 * Speaks the chat protocol as JSON frames over a ChatSocket and reports to a ChatListener.
 * Connect() sends the sign-in; the verdict and later messages arrive when Service() polls the
 * socket and passes each frame to Dispatch(). A user id is held from the "connected" frame until
 * Disconnect(), and Send() takes it as the sign that frames may go out.
 */
#include "backend/protocol/ChatClient.h"

#include "backend/protocol/Wire.h"
#include "engine/Log.h"

namespace backend {

void ChatClient::Connect(const ChatSignIn& signIn) {
    Disconnect();
    _socket = _connection.OpenChat();
    _awaitingVerdict = true;
    _socket->Send(ToText({{"op", "connect"},
                          {"appId", signIn.appId},
                          {"appVersion", signIn.appVersion},
                          {"region", signIn.region},
                          {"username", signIn.username},
                          {"token", signIn.token}}));
}

void ChatClient::Disconnect() {
    _socket.reset();
    _userId.clear();
}

void ChatClient::Service() {
    if (!_socket) return;
    // Expires when a callback disconnects or destroys this client.
    const std::weak_ptr current = _socket;
    const ChatSocket::Received received = _socket->Receive();
    for (const std::string& frame : received.frames) {
        Dispatch(frame);
        if (current.expired()) return;
    }
    if (!received.closed) return;
    if (_awaitingVerdict) {
        _listener.OnError({ErrorCode::ConnectionFailed, "The chat server cannot be reached."});
        if (current.expired()) return;
    }
    // The state is cleared before the last callback, which may connect anew or destroy the client;
    // nothing is touched after it.
    Disconnect();
    _listener.OnDisconnected();
}

void ChatClient::Dispatch(const std::string& frame) {
    try {
        const Json message = ParseJson(frame);
        const std::string operation = message.at("op");
        if (operation == "connected") {
            // Set before OnConnected(), so that the callback can already subscribe: Send() drops
            // frames while the id is empty.
            _userId = message.at("userId");
            _awaitingVerdict = false;
            _listener.OnConnected();
        } else if (operation == "messages") {
            _listener.OnGetMessages(message.at("channel"), message.at("lines"));
        } else if (operation == "error") {
            // The refusal is reported below, so a close that follows must not raise a second
            // error.
            _awaitingVerdict = false;
            _listener.OnError(message.at("error"));
        }
    } catch (const Json::exception&) {
        Log::Warning("Ignored a chat frame that cannot be read.");
    }
}

void ChatClient::Subscribe(const std::string& channel, int history) {
    Send(ToText({{"op", "subscribe"}, {"channel", channel}, {"history", history}}));
}

void ChatClient::SetOnline() { Send(ToText({{"op", "online"}})); }

void ChatClient::Publish(const std::string& channel, const std::string& text) {
    Send(ToText({{"op", "publish"}, {"channel", channel}, {"text", text}}));
}

void ChatClient::Send(std::string frame) {
    // An id implies a socket, since Disconnect() clears both.
    if (!_userId.empty()) _socket->Send(std::move(frame));
}

}  // namespace backend
