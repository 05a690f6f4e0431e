#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "backend/protocol/Connection.h"
#include "backend/protocol/Names.h"
#include "backend/protocol/Records.h"
#include "engine/Reply.h"

namespace backend {

/// A call's answer as a task awaits it: the result, or the error.
template <class Result = std::monostate>
class Outcome {
public:
    Outcome(Result result) : _result(std::move(result)) {}
    Outcome(Error error) : _error(std::move(error)) {}

    explicit operator bool() const { return _result.has_value(); }
    const Result& operator*() const { return *_result; }
    const Result* operator->() const { return &*_result; }
    /// Only of an answer without a result.
    const Error& error() const { return _error; }

private:
    std::optional<Result> _result;
    Error _error;
};

/// A call's answer. A task awaits it, `const auto data = co_await client.GetUserData(keys);`, which gives the result or
/// the error; other code hands it two handlers, `client.GetUserData(keys).Then(done, failed)`, of which exactly one
/// runs and either may be empty. The call is sent when the answer is awaited or handed its handlers.
template <class Result = std::monostate>
class [[nodiscard]] Answer : public Reply<Outcome<Result>> {
public:
    using Done = std::conditional_t<std::is_same_v<Result, std::monostate>, std::function<void()>,
                                    std::function<void(const Result&)>>;
    using Failed = std::function<void(const Error&)>;

    using Reply<Outcome<Result>>::Reply;

    void Then(Done done, Failed failed) && {
        std::move(*this).Reply<Outcome<Result>>::Then([done, failed](const Outcome<Result>& answer) {
            if (!answer) {
                if (failed) failed(answer.error());
            } else if constexpr (std::is_same_v<Result, std::monostate>) {
                if (done) done();
            } else {
                if (done) done(*answer);
            }
        });
    }
};

/// The calls of the backend, for one signed-in player.
/// Each answer arrives inside a later Poll(), and never once the client is gone. An answer that cannot be read is the
/// error ConnectionFailed. What a handler throws is logged.
class Client {
public:
    using Failed = Answer<>::Failed;

    /// The connection must outlive the client.
    explicit Client(Connection& connection);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Delivers the answers that have arrived. Call it first thing in every frame.
    void Poll() { _connection.Poll(); }

    /// Keeps the token that later calls carry.
    Answer<SignInResult> SignIn(const SignInRequest& request);
    /// Lets the credential sign in to this account too; `force` takes it away from another account.
    Answer<> Link(const Credential& credential, bool force);
    Answer<> RefreshToken();
    Answer<std::string> GetChatToken(const std::string& appId);
    Answer<> SetDisplayName(const std::string& name);
    Answer<> SetAvatar(const std::string& avatar);

    Answer<Values> GetUserData(const std::vector<std::string>& keys);
    /// Of another player only the public keys are answered.
    Answer<Values> GetUserDataOf(const std::string& accountId, const std::vector<std::string>& keys);
    /// Writes all of the values or none.
    Answer<> UpdateUserData(const Values& values);
    /// No keys asks for all of them.
    Answer<Values> GetTitleData(const std::vector<std::string>& keys);
    /// The newest first.
    Answer<std::vector<NewsItem>> GetNews();

    Answer<> UpdateStatistics(const std::vector<Statistic>& statistics);
    /// The best `count` (1 to 100) entries.
    Answer<BoardEntries> GetLeaderboard(const std::string& board, int count);
    /// Always includes the player; one without a score stands last, with the value 0.
    Answer<BoardEntries> GetLeaderboardAroundPlayer(const std::string& board, int count);

    Answer<> ReportPlayer(const std::string& accountId, const std::string& comment);
    /// Writes the event with the body {"Data": data}, and nothing waits for it. False, and no call, when `data` is not
    /// a JSON object.
    bool WritePlayerEvent(const std::string& name, std::string_view data, Failed failed);

    // A script that failed with ConnectionFailed may have run. Called again with the same arguments, it gives that
    // run's answer and does not run twice, as long as fewer than 16 other scripts have reached the backend since.
    Answer<> AddInboxItem(const Mail& mail);
    /// Fails with MailNotFound when the inbox has no such mail.
    Answer<> RemoveInboxItem(int64_t key);
    /// Removes only the listed mails, and answers the keys of those it found.
    Answer<std::vector<int64_t>> ClearInbox(const std::vector<int64_t>& keys);
    /// Drops the expired mails.
    Answer<> RefreshInbox();
    Answer<CouponResult> Coupon(const std::string& code);
    /// In Unix milliseconds. An answer without the time counts as an error.
    Answer<int64_t> ServerTime();

    /// The file, or none after a connection or protocol error.
    Reply<std::optional<std::string>> Download(const std::string& url);

private:
    /// Sends the calls, out of sight of this header.
    struct Sender;

    Connection& _connection;
    /// Handlers hold it weakly, which also tells them when the client is gone.
    std::shared_ptr<std::string> _token;
    /// From a script with its arguments to the request id under which it got no answer.
    std::map<std::string, std::string> _unanswered;
};

}  // namespace backend
