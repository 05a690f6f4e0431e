// Hands an input to the game's side of the protocol as a server's answer to every call, as a chat frame and as a
// patch's overrides. Whatever it holds, each call must end with its result or its error, and nothing else may happen.

#include <fmt/format.h>

#include "backend/fuzz/FuzzEntry.h"
#include "backend/protocol/ChatClient.h"
#include "backend/protocol/Client.h"
#include "backend/protocol/PatchOverrides.h"

namespace backend {
namespace {

void Check(bool holds, const char* promise) {
    if (holds) return;
    fmt::print(stderr, "Broken: {}\n", promise);
    std::abort();
}

/// Answers every call with the input, and hands it to the chat as a frame.
class Lying : public Connection, public ChatSocket {
public:
    std::string answer;

    void Send(Request, AnswerHandler handler) override { _waiting.push_back(std::move(handler)); }
    void GetOwn(const std::string&, const std::string&, DownloadHandler handler) override { handler(answer); }
    void Get(const std::string&, DownloadHandler handler) override { handler(answer); }
    void Poll() override {
        for (const AnswerHandler& handler : std::exchange(_waiting, {})) handler(answer);
    }
    std::unique_ptr<ChatSocket> OpenChat() override { return std::make_unique<Frames>(*this); }
    bool NeedsNetwork() const override { return true; }

    void Send(std::string) override {}
    Received Receive() override { return {{answer}, true}; }

private:
    /// The chat's socket, which passes on what the connection says.
    struct Frames : ChatSocket {
        explicit Frames(ChatSocket& source) : _source(source) {}
        void Send(std::string frame) override { _source.Send(std::move(frame)); }
        Received Receive() override { return _source.Receive(); }
        ChatSocket& _source;
    };

    std::vector<AnswerHandler> _waiting;
};

struct Quiet : ChatListener {
    void OnConnected() override {}
    void OnDisconnected() override {}
    void OnError(const Error&) override {}
    void OnGetMessages(const std::string&, const std::vector<ChatLine>&) override {}
};

class Harness {
public:
    void Run(std::string_view input) {
        _lying.answer = input;
        int asked = 0, ended = 0;
        const auto ask = [&]<class Result>(Answer<Result> answer) {
            ++asked;
            const auto end = [&ended](const auto&...) { ++ended; };
            std::move(answer).Then(end, end);
        };
        ask(_client.SignIn({.credential = {Provider::Device, std::string(16, 'x')}}));
        ask(_client.Link({Provider::Custom, std::string(16, 'y')}, false));
        ask(_client.RefreshToken());
        ask(_client.GetChatToken("chat"));
        ask(_client.GetUserData({"Save"}));
        ask(_client.GetUserDataOf("someone", {"OpenData"}));
        ask(_client.GetTitleData({}));
        ask(_client.GetNews());
        ask(_client.GetLeaderboard("Stage", 10));
        ask(_client.GetLeaderboardAroundPlayer("Stage", 3));
        ask(_client.ClearInbox({1, 2}));
        ask(_client.Coupon("CODE"));
        ask(_client.ServerTime());
        // A token refresh may send a call once more, and its answer comes a Poll() later.
        for (int round = 0; round < 3; ++round) _client.Poll();
        Check(ended == asked, "every call ends with its result or its error");

        _chat.Connect({});
        _chat.Service();
        PatchOverrides::TryParse(input);
    }

private:
    Lying _lying;
    Client _client{_lying};
    Quiet _quiet;
    ChatClient _chat{_lying, _quiet};
};

}  // namespace
}  // namespace backend

TIRELESS_FUZZ_WITH(backend::Harness)
