// Each line of an input is "<method> <target> <body>", or "CHAT <frame>". The words $TOKEN, $CHAT, $ME and $OTHER stand
// for the fuzzing player's tokens and for account ids. A method other than "ANON" carries the player's token.

#include <fmt/format.h>

#include "backend/fuzz/FuzzEntry.h"
#include "backend/server/Routes.h"
#include "backend/service/Operator.h"
#include "backend/service/chat/ChatHub.h"
#include "backend/support/RawCalls.h"
#include "support/FakeDevice.h"

namespace backend {
namespace {

// Inspect searches the raw text of an answer for this, so it must hold no character that JSON
// escapes.
constexpr char PrivateSave[] = "the bystander's private save";

// The abort makes libFuzzer stop and report the input that broke the promise.
void Check(bool holds, const char* promise, const std::string& answer) {
    if (holds) return;
    fmt::print(stderr, "Broken: {}\n{}\n", promise, answer);
    std::abort();
}

DateTime FixedTime() { return DateTime::FromCalendar({2030, 1, 1}); }

// One service, one database and two accounts last through all inputs, so what one input writes is
// there for the next. The words offer the bystander's id but not its token, so its data must stay
// as the constructor left it.
class Harness : ChatPeer {
public:
    Harness() {
        const auto call = [this](const char* name, const std::string& token, const std::string& body) {
            return ResultOf(Exchange({"POST", std::string("/v1/") + name, "Bearer " + token, body}).body);
        };
        const Json me = call(Call::SignIn, "", SignInBody("fuzzer")),
                   other = call(Call::SignIn, "", SignInBody("other"));
        call(Call::UpdateUserData, other["token"], ToText({{"values", {{"Save", PrivateSave}, {"OpenData", "{}"}}}}));
        call(Call::UpdateStatistics, other["token"], R"({"statistics":[{"name":"Stage","value":100}]})");
        _words = {{"$TOKEN", me["token"]}, {"$ME", me["accountId"]}, {"$OTHER", other["accountId"]}};
        _admin.SetCoupon("gift", {"Gift", 1, 0, 1, 7});
        // Taken after the set-up writes above, as each Run compares the bystander's data with it
        // at its end.
        _bystander = _admin.PlayerDataOf(_words["$OTHER"]);
    }

    void Run(const std::string& input) {
        // A chat token opens one connection.
        _words["$CHAT"] = ResultOf(Exchange({"POST", std::string("/v1/") + Call::GetChatToken,
                                             "Bearer " + _words["$TOKEN"], ToText({{"appId", DefaultChatAppId}})})
                                       .body)["token"];
        const ChatHub::MemberId member = _hub.Join(*this, "fuzzer");
        // The words go in once $CHAT has been renewed, so the lines carry this run's chat token
        // and not the last one's.
        std::istringstream lines(WithWords(input));
        for (std::string line; std::getline(lines, line);) {
            HttpRequest request{.authorization = "Bearer " + _words["$TOKEN"]};
            std::istringstream parts(line);
            // CHAT has no target, so the rest of its line is the frame. The body keeps the space
            // that stood before it.
            if (parts >> request.method; request.method != "CHAT") parts >> request.target;
            std::getline(parts, request.body);
            if (request.method == "CHAT") {
                _hub.Receive(member, request.body);
                Drain();
                continue;
            }
            if (request.method == "ANON") request = {"POST", request.target, "", request.body};
            // In the check below Inspect comes first and returns true for an error. A successful
            // answer may move the version; after an error it must be the same as here.
            const int64_t before = DataVersion();
            const std::string answer = Exchange(request).body;
            Check(!Inspect(answer) || DataVersion() == before, "an error changes nothing", answer);
        }
        _hub.Leave(member);
        Check(_admin.PlayerDataOf(_words["$OTHER"]) == _bystander, "a player touches only their own data", "");
    }

private:
    // An error is a valid frame, so the result is dropped; the checks inside Inspect still apply
    // to it.
    void Send(std::shared_ptr<const std::string> frame) override { Inspect(*frame); }
    void Close() override {}

    /// Returns whether the answer is an error.
    static bool Inspect(const std::string& answer) {
        const Json json = ParseJson(answer);
        Check(json.is_object(), "every answer is JSON", answer);
        Check(answer.find(PrivateSave) == std::string::npos, "private data stays private", answer);
        if (!json.contains("error")) return false;
        Check(json["error"]["code"] != ErrorCode::Unavailable, "no request makes the service fail", answer);
        return true;
    }

    std::string WithWords(std::string text) const {
        for (const auto& [word, value] : _words) {
            // The search resumes at the start of the value just put in, so a value must not
            // contain its own word, or the loop would never end.
            for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
                text.replace(at, word.size(), value);
            }
        }
        return text;
    }

    // The answer may come at once or from a queued step, so the count is taken after Drain. It
    // catches a request left unanswered as well as one answered twice.
    HttpResponse Exchange(const HttpRequest& request) {
        std::vector<HttpResponse> responses;
        _routes.Handle(request, [&](HttpResponse response) { responses.push_back(std::move(response)); });
        Drain();
        Check(responses.size() == 1, "every request is answered once", request.target);
        return responses.front();
    }

    // A step may queue more steps, which run in the same loop. Appending to a deque leaves the
    // reference to the running step valid, and the step is popped only after it returns.
    void Drain() {
        for (; !_steps.empty(); _steps.pop_front()) _steps.front()();
    }

    /// Changes whenever another connection commits a write.
    int64_t DataVersion() { return *_observer.Value<int64_t>("PRAGMA data_version"); }

    // Declared first and so destroyed last, after the members below that use a database inside it.
    TemporaryFolder _folder;
    std::string _file = _folder.Path() / "backend.db";
    // Must stand before _service, whose callback pushes into it.
    std::deque<std::function<void()>> _steps;
    Service _service{{.database = _file, .now = FixedTime, .threads = 0},
                     [this](auto step) { _steps.push_back(step); }};
    Routes _routes{_service, _folder.Path() / "patches"};
    ChatHub _hub{_service};
    Operator _admin{_file, FixedTime};
    // A connection of its own that only reads, because SQLite's data_version does not move for
    // commits made by the connection that asks.
    Database _observer{_file};
    Values _words;
    Values _bystander;
};

}  // namespace
}  // namespace backend

TIRELESS_FUZZ_WITH(backend::Harness)
