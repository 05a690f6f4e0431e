/*
 * Turns the asynchronous client and chat into blocking steps for a test. Calls and chat requests
 * only start the work; Await then runs the pump, the client and the chat in turn until a callback
 * has changed what the condition looks at. The chat's callbacks report through `lines`,
 * `chatClosed` and `error`.
 */
#include "backend/support/TestPlayer.h"

#include <algorithm>

namespace backend {

SignInResult TestPlayer::SignIn(const std::string& who) {
    const auto account = Do<SignInResult>(&Client::SignIn, SignInRequest{CredentialOf(who), DefaultTitleId});
    id = account.accountId;
    name = account.displayName;
    return account;
}

void TestPlayer::Rename(const std::string& displayName) {
    Do(&Client::SetDisplayName, displayName);
    name = displayName;
}

void TestPlayer::Submit(const std::string& board, int value) {
    Do(&Client::UpdateStatistics, std::vector<Statistic>{{board, value}});
}

ChatSignIn TestPlayer::ChatCredentials() {
    return {DefaultChatAppId, "1.0.1", ChatRegion, id, Do<std::string>(&Client::GetChatToken, DefaultChatAppId)};
}

bool TestPlayer::ConnectChat(const ChatSignIn& signIn) {
    // Cleared before connecting, so that neither an earlier closure nor earlier lines are taken
    // for this connection's.
    chatClosed = false;
    lines.clear();
    chat.Connect(signIn);
    Await([&] { return chatClosed || !chat.UserId().empty(); });
    return !chatClosed;
}

void TestPlayer::JoinChat() {
    constexpr int History = 20;
    if (!ConnectChat(ChatCredentials())) throw std::runtime_error(error.Report());
    chat.Subscribe(ChatChannel, History);
    chat.SetOnline();
}

void TestPlayer::Say(const std::string& line) {
    chat.Publish(ChatChannel, line);
    Await([&] { return std::ranges::count(lines, ChatLine{id, line}) > 0; });
}

void TestPlayer::SpeakAs(const std::string& line) {
    // From "[#1] Ann||hello" the speaker is "[#1] Ann", and the name is what follows the first
    // blank: "Ann".
    const std::string speaker = line.substr(0, line.find('|'));
    Rename(speaker.substr(speaker.find(' ') + 1));
    Say(line);
}

void TestPlayer::Await(const std::function<bool()>& condition) {
    WaitUntil(
        [&] {
            _pump();
            client.Poll();
            chat.Service();
            return condition();
        },
        "the backend");
}

void TestPlayer::OnGetMessages(const std::string&, const std::vector<ChatLine>& received) {
    lines.insert(lines.end(), received.begin(), received.end());
}

}  // namespace backend
