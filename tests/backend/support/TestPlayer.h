#pragma once

#include <tuple>

#include "backend/protocol/ChatClient.h"
#include "backend/protocol/Client.h"
#include "backend/support/Process.h"

namespace backend {

/// A client whose calls wait for their answers.
class TestPlayer : private ChatListener {
public:
    /// `pump` runs whatever else the connection needs while it waits.
    explicit TestPlayer(
        std::unique_ptr<Connection> connection, std::function<void()> pump = [] {})
        : connection(std::move(connection)), _pump(std::move(pump)) {}

    /// Makes the call, e.g. Try(&Client::SetAvatar, "1#2"). None when it fails, which sets `error`.
    template <class Result = bool, class Call, class... Arguments>
    std::optional<Result> Try(Call call, const Arguments&... arguments) {
        std::optional<Result> result;
        error = {};
        (client.*call)(arguments...)
            .Then(
                [&](const auto&... answer) {
                    if constexpr (std::is_same_v<Result, bool>) {
                        result = true;
                    } else {
                        result.emplace(answer...);
                    }
                },
                [&](const Error& failure) { error = failure; });
        Await([&] { return result || error.code != 0; });
        return result;
    }

    /// Throws when the call fails.
    template <class Result = bool, class Call, class... Arguments>
    Result Do(Call call, const Arguments&... arguments) {
        const std::optional<Result> result = Try<Result>(call, arguments...);
        if (!result) throw std::runtime_error(error.Report());
        return *result;
    }

    /// 0 when the call succeeds.
    template <class Call, class... Arguments>
    int ErrorOf(Call call, const Arguments&... arguments) {
        Try(call, arguments...);
        return error.code;
    }

    static Credential CredentialOf(const std::string& who) {
        return {Provider::GameAccount, "a long secret of " + who};
    }
    /// Signs in to the account of that person, which is made when missing.
    SignInResult SignIn(const std::string& who);
    Values Read(const std::vector<std::string>& keys) { return Do<Values>(&Client::GetUserData, keys); }
    void Submit(const std::string& board, int value);

    void Rename(const std::string& displayName);
    /// A line as the game writes it, in the player's own name.
    std::string Line(const std::string& text) const { return "[#1] " + name + "||" + text; }

    /// Connects and asks for the history. Lines gather in `lines`.
    void JoinChat();
    /// Returns whether it connected.
    bool ConnectChat(const ChatSignIn& signIn);
    ChatSignIn ChatCredentials();
    /// Waits for the line to come back. The service takes only lines in the player's own name.
    void Say(const std::string& line);
    /// Says the line after taking the name in which it speaks.
    void SpeakAs(const std::string& line);

    /// Polls the connection and the chat until the condition holds.
    void Await(const std::function<bool()>& condition);

    std::unique_ptr<Connection> connection;
    Client client{*connection};
    ChatClient chat{*connection, *this};
    std::string id;
    /// The display name.
    std::string name;
    Error error;
    std::vector<ChatLine> lines;
    bool chatClosed = false;

private:
    void OnConnected() override {}
    void OnDisconnected() override { chatClosed = true; }
    void OnError(const Error& failure) override { error = failure; }
    void OnGetMessages(const std::string& channel, const std::vector<ChatLine>& received) override;

    std::function<void()> _pump;
};

}  // namespace backend
