#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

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

/// The calls of the backend, for one signed-in player.
/// Exactly one of a call's two handlers runs, inside a later Poll() and never once the client is gone; either may be
/// empty. An answer that cannot be read is the error ConnectionFailed. What a handler throws is logged.
class Client {
public:
    template <class... Result>
    using Done = std::function<void(const Result&...)>;
    using Failed = std::function<void(const Error&)>;

    /// The connection must outlive the client.
    explicit Client(Connection& connection);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Delivers the answers that have arrived. Call it first thing in every frame.
    void Poll() { _connection.Poll(); }

    /// Keeps the token that later calls carry.
    void SignIn(const SignInRequest& request, Done<SignInResult> done, Failed failed);
    /// Lets the credential sign in to this account too; `force` takes it away from another account.
    void Link(const Credential& credential, bool force, Done<> done, Failed failed);
    void RefreshToken(Done<> done, Failed failed);
    void GetChatToken(const std::string& appId, Done<std::string> done, Failed failed);
    void SetDisplayName(const std::string& name, Done<> done, Failed failed);
    void SetAvatar(const std::string& avatar, Done<> done, Failed failed);

    void GetUserData(const std::vector<std::string>& keys, Done<Values> done, Failed failed);
    /// Of another player only the public keys are answered.
    void GetUserDataOf(const std::string& accountId, const std::vector<std::string>& keys, Done<Values> done,
                       Failed failed);
    /// Writes all of the values or none.
    void UpdateUserData(const Values& values, Done<> done, Failed failed);
    /// No keys asks for all of them.
    void GetTitleData(const std::vector<std::string>& keys, Done<Values> done, Failed failed);
    /// The newest first.
    void GetNews(Done<std::vector<NewsItem>> done, Failed failed);

    void UpdateStatistics(const std::vector<Statistic>& statistics, Done<> done, Failed failed);
    /// The best `count` (1 to 100) entries.
    void GetLeaderboard(const std::string& board, int count, Done<Leaderboard> done, Failed failed);
    /// Always includes the player; one without a score stands last, with the value 0.
    void GetLeaderboardAroundPlayer(const std::string& board, int count, Done<Leaderboard> done, Failed failed);

    void ReportPlayer(const std::string& accountId, const std::string& comment, Done<> done, Failed failed);
    /// Writes the event with the body {"Data": data}. False, and no call, when `data` is not a JSON object.
    bool WritePlayerEvent(const std::string& name, std::string_view data, Failed failed);

    // A script that failed with ConnectionFailed may have run. Called again with the same arguments, it gives that
    // run's answer and does not run twice, as long as fewer than 16 other scripts have reached the backend since.
    void AddInboxItem(const Mail& mail, Done<> done, Failed failed);
    /// Fails with MailNotFound when the inbox has no such mail.
    void RemoveInboxItem(int64_t key, Done<> done, Failed failed);
    /// Removes only the listed mails, and answers the keys of those it found.
    void ClearInbox(const std::vector<int64_t>& keys, Done<std::vector<int64_t>> done, Failed failed);
    /// Drops the expired mails.
    void RefreshInbox(Done<> done, Failed failed);
    void Coupon(const std::string& code, Done<CouponResult> done, Failed failed);
    /// In Unix milliseconds. An answer without the time counts as an error.
    void ServerTime(Done<int64_t> done, Failed failed);

    void Download(const std::string& url, DownloadHandler handler);

private:
    template <class Body, class Read>
    void Send(const char* call, const Body& body, Read read, Failed failed);
    template <class Arguments, class Read>
    void RunScript(const char* call, const Arguments& arguments, Read read, Failed failed);

    Connection& _connection;
    /// Handlers hold it weakly, which also tells them when the client is gone.
    std::shared_ptr<std::string> _token;
    /// From a script with its arguments to the request id under which it got no answer.
    std::map<std::string, std::string> _unanswered;
};

/// A client's calls in the form that a task awaits: `const auto data = co_await calls.GetUserData(keys);` gives the
/// result or the error. The client must outlive this.
class Calls {
public:
    template <class Result = std::monostate>
    using Awaited = Reply<Outcome<Result>>;

    explicit Calls(Client& client) : _client(client) {}

    Awaited<SignInResult> SignIn(const SignInRequest& request);
    Awaited<> SetDisplayName(const std::string& name);
    Awaited<Values> GetUserData(const std::vector<std::string>& keys);
    Awaited<> UpdateUserData(const Values& values);
    Awaited<Values> GetTitleData(const std::vector<std::string>& keys);
    Awaited<> UpdateStatistics(const std::vector<Statistic>& statistics);
    Awaited<int64_t> ServerTime();
    Reply<std::optional<std::string>> Download(const std::string& url);

private:
    Client& _client;
};

}  // namespace backend
