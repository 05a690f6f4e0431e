/*
 * Signs in and joins the chat over a bare socket, for tests that need to control the connection
 * itself. The sign-in yields the account whose id and token the chat then asks for, and errors
 * become exceptions.
 */
#pragma once

#include "backend/protocol/Names.h"
#include "backend/protocol/Wire.h"
#include "backend/support/RawSocket.h"
#include "backend/support/TestPlayer.h"

namespace backend {

struct RawAccount {
    std::string id;
    std::string token;
};

/// Throws when the answer is an error.
inline Json ResultOf(const std::string& answer) {
    const Json json = ParseJson(answer);
    if (!json.contains("result")) throw std::runtime_error("The call failed: " + answer);
    return json["result"];
}

// Asks for the account to be created, so a test need not prepare one. The same name gives the same
// credential.
inline std::string SignInBody(const std::string& who, const std::string& appVersion = {}) {
    return ToText({{"provider", "GameAccount"},
                   {"secret", TestPlayer::CredentialOf(who).secret},
                   {"createAccount", true},
                   {"appVersion", appVersion}});
}

inline RawAccount RawSignIn(RawSocket& socket, const std::string& who, const std::string& appVersion = {}) {
    const Json result = ResultOf(socket.Call(Call::SignIn, "", SignInBody(who, appVersion)));
    return {result.at("accountId"), result.at("token")};
}

/// Turns the connection into that account's chat connection, subscribed without history.
inline void RawJoinChat(RawSocket& socket, const RawAccount& account) {
    // Fetched before the upgrade, after which the connection carries frames and no more HTTP
    // calls.
    const Json token = ResultOf(socket.Call(Call::GetChatToken, account.token, ToText({{"appId", DefaultChatAppId}})));
    socket.Upgrade();
    socket.WriteFrame(ToText({{"op", "connect"},
                              {"appId", DefaultChatAppId},
                              {"region", ChatRegion},
                              {"username", account.id},
                              {"token", token.at("token")}}));
    socket.WriteFrame(ToText({{"op", "subscribe"}, {"channel", ChatChannel}, {"history", 0}}));
    // Only the first text frame is read, and it must confirm the connection. Whatever follows
    // stays for the caller. No frame at all counts as a refusal.
    const std::string verdict = socket.ReadFrame().value_or("");
    if (verdict.find("\"connected\"") == std::string::npos) throw std::runtime_error("The chat refused: " + verdict);
}

}  // namespace backend
