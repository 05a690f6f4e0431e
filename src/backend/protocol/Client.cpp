#include "backend/protocol/Client.h"

#include <fmt/format.h>

#include "backend/protocol/Secrets.h"
#include "backend/protocol/Wire.h"
#include "engine/Log.h"

namespace backend {
namespace {

/// Reads a call's result, and returns the step that hands it to the caller.
using Reader = std::function<std::function<void()>(const Json& result)>;

template <class... Result>
std::function<void()> Bind(Client::Done<Result...> done, Result... result) {
    return [=] {
        if (done) done(result...);
    };
}

Reader Nothing(Client::Done<> done) {
    return [done](const Json&) { return Bind(done); };
}

template <class Result>
Reader Field(const char* key, Client::Done<Result> done) {
    return [key, done](const Json& result) { return Bind(done, result.at(key).get<Result>()); };
}

void RunLogged(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& exception) {
        Log::Error(fmt::format("The handler of a backend answer failed: {}", exception.what()));
    }
}

std::function<void()> ReadAnswer(const std::string& text, const Reader& read, const Client::Failed& failed) {
    try {
        const Json answer = ParseJson(text);
        if (answer.contains("error")) return Bind(failed, answer.at("error").get<Error>());
        return read(answer.at("result"));
    } catch (const Json::exception&) {
        return Bind(failed, Error{ErrorCode::ConnectionFailed, "The server's answer cannot be read."});
    }
}

/// `token` is the client's: the answer is dropped once the client is gone.
void Transmit(Connection& connection, const std::shared_ptr<std::string>& token, Request request, Reader read,
              Client::Failed failed, bool mayRepeat) {
    auto handler = [&connection, alive = std::weak_ptr(token), request, read, failed,
                    mayRepeat](const std::string& answer) {
        const auto current = alive.lock();
        if (!current) return;
        // A call that crossed a token refresh, say across a long pause of the app, carried the token that the refresh
        // retired. It is sent once more with its successor.
        const Client::Failed repeatOrFail = [&](const Error& error) {
            if (mayRepeat && error.code == ErrorCode::NotAuthenticated && !current->empty() &&
                *current != request.token) {
                Transmit(connection, current, {request.call, *current, request.body}, read, failed, false);
            } else if (failed) {
                failed(error);
            }
        };
        RunLogged(ReadAnswer(answer, read, repeatOrFail));
    };
    connection.Send(request, std::move(handler));
}

Json CredentialBody(const Credential& credential) {
    return {{"provider", ProviderName(credential.provider)}, {"secret", credential.secret}};
}

/// `call` takes the two handlers.
template <class Result, class Call>
Calls::Awaited<Result> Await(Call call) {
    return Calls::Awaited<Result>([call](const auto& answer) {
        const auto failed = [answer](const Error& error) { answer(error); };
        if constexpr (std::is_same_v<Result, std::monostate>) {
            call([answer] { answer(std::monostate{}); }, failed);
        } else {
            call([answer](const Result& result) { answer(result); }, failed);
        }
    });
}

SignInResult ReadSignIn(const Json& result) {
    SignInResult account{.accountId = result.at("accountId"),
                         .displayName = result.at("displayName"),
                         .avatar = result.at("avatar"),
                         .statistics = result.at("statistics")};
    if (result.contains("lastLoginTime")) {
        account.lastLoginTime = DateTime::FromUnixMilliseconds(result.at("lastLoginTime"));
    }
    return account;
}

}  // namespace

Client::Client(Connection& connection) : _connection(connection), _token(std::make_shared<std::string>()) {}

template <class Body, class Read>
void Client::Send(const char* call, const Body& body, Read read, Failed failed) {
    Transmit(_connection, _token, {call, *_token, ToText(body)}, Reader(read), std::move(failed), true);
}

/// The request id lets a script whose answer was lost be repeated without running twice.
template <class Arguments, class Read>
void Client::RunScript(const char* call, const Arguments& arguments, Read read, Failed failed) {
    constexpr size_t RequestIdBytes = 12;
    // The arguments keep the order in which they are written.
    static_assert(std::is_same_v<Arguments, OrderedJson>);
    const std::string script = call + ToText(arguments);
    const auto earlier = _unanswered.extract(script);
    const std::string id = earlier ? earlier.mapped() : RandomHex(RequestIdBytes);
    Send(call, OrderedJson{{"arguments", arguments}, {"record", true}, {"requestId", id}}, read,
         [this, script, id, failed](const Error& error) {
             if (error.code == ErrorCode::ConnectionFailed) _unanswered.emplace(script, id);
             if (failed) failed(error);
         });
}

void Client::SignIn(const SignInRequest& request, Done<SignInResult> done, Failed failed) {
    Json body = CredentialBody(request.credential);
    body.update({{"titleId", request.titleId},
                 {"createAccount", request.createAccount},
                 {"tags", request.tags},
                 {"appVersion", request.appVersion}});
    const Reader read = [this, done](const Json& result) {
        const SignInResult account = ReadSignIn(result);
        *_token = result.at("token");
        return Bind(done, account);
    };
    Send(Call::SignIn, body, read, failed);
}

void Client::Link(const Credential& credential, bool force, Done<> done, Failed failed) {
    Json body = CredentialBody(credential);
    body["force"] = force;
    Send(Call::Link, body, Nothing(done), failed);
}

void Client::RefreshToken(Done<> done, Failed failed) {
    const Reader read = [this, done](const Json& result) {
        *_token = result.at("token");
        return Bind(done);
    };
    Send(Call::RefreshToken, Json::object(), read, failed);
}

void Client::GetChatToken(const std::string& appId, Done<std::string> done, Failed failed) {
    Send(Call::GetChatToken, Json{{"appId", appId}}, Field("token", done), failed);
}

void Client::SetDisplayName(const std::string& name, Done<> done, Failed failed) {
    Send(Call::SetDisplayName, Json{{"name", name}}, Nothing(done), failed);
}

void Client::SetAvatar(const std::string& avatar, Done<> done, Failed failed) {
    Send(Call::SetAvatar, Json{{"avatar", avatar}}, Nothing(done), failed);
}

void Client::GetUserData(const std::vector<std::string>& keys, Done<Values> done, Failed failed) {
    Send(Call::GetUserData, Json{{"keys", keys}}, Field("values", done), failed);
}

void Client::GetUserDataOf(const std::string& accountId, const std::vector<std::string>& keys, Done<Values> done,
                           Failed failed) {
    Send(Call::GetUserData, Json{{"accountId", accountId}, {"keys", keys}}, Field("values", done), failed);
}

void Client::UpdateUserData(const Values& values, Done<> done, Failed failed) {
    Send(Call::UpdateUserData, Json{{"values", values}}, Nothing(done), failed);
}

void Client::GetTitleData(const std::vector<std::string>& keys, Done<Values> done, Failed failed) {
    Send(Call::GetTitleData, Json{{"keys", keys}}, Field("values", done), failed);
}

void Client::GetNews(Done<std::vector<NewsItem>> done, Failed failed) {
    const Reader read = [done](const Json& result) {
        std::vector<NewsItem> news;
        for (const Json& item : result.at("news")) {
            news.push_back({DateTime::FromUnixMilliseconds(item.at("timestamp")), item.at("title"), item.at("body")});
        }
        return Bind(done, news);
    };
    Send(Call::GetNews, Json::object(), read, failed);
}

void Client::UpdateStatistics(const std::vector<Statistic>& statistics, Done<> done, Failed failed) {
    Send(Call::UpdateStatistics, Json{{"statistics", statistics}}, Nothing(done), failed);
}

void Client::GetLeaderboard(const std::string& board, int count, Done<Leaderboard> done, Failed failed) {
    Send(Call::GetLeaderboard, Json{{"board", board}, {"count", count}}, Field("entries", done), failed);
}

void Client::GetLeaderboardAroundPlayer(const std::string& board, int count, Done<Leaderboard> done, Failed failed) {
    Send(Call::GetLeaderboardAroundPlayer, Json{{"board", board}, {"count", count}}, Field("entries", done), failed);
}

void Client::ReportPlayer(const std::string& accountId, const std::string& comment, Done<> done, Failed failed) {
    Send(Call::ReportPlayer, Json{{"accountId", accountId}, {"comment", comment}}, Nothing(done), failed);
}

bool Client::WritePlayerEvent(const std::string& name, std::string_view data, Failed failed) {
    const Json parsed = ParseJson(data);
    if (!parsed.is_object()) return false;
    Send(Call::WritePlayerEvent, Json{{"name", name}, {"body", {{"Data", parsed}}}}, Nothing({}), failed);
    return true;
}

void Client::AddInboxItem(const Mail& mail, Done<> done, Failed failed) {
    const OrderedJson arguments{
        {"N", mail.title}, {"T", mail.type}, {"I", mail.id}, {"A", mail.amount}, {"E", mail.days}};
    RunScript(Call::AddInboxItem, arguments, Nothing(done), failed);
}

void Client::RemoveInboxItem(int64_t key, Done<> done, Failed failed) {
    RunScript(Call::RemoveInboxItem, OrderedJson{{"id", key}}, Nothing(done), failed);
}

void Client::ClearInbox(const std::vector<int64_t>& keys, Done<std::vector<int64_t>> done, Failed failed) {
    RunScript(Call::ClearInbox, OrderedJson{{"ids", keys}}, Field("removed", done), failed);
}

void Client::RefreshInbox(Done<> done, Failed failed) {
    RunScript(Call::RefreshInbox, OrderedJson::object(), Nothing(done), failed);
}

void Client::Coupon(const std::string& code, Done<CouponResult> done, Failed failed) {
    RunScript(Call::Coupon, OrderedJson{{"code", code}}, Field("result", done), failed);
}

void Client::ServerTime(Done<int64_t> done, Failed failed) {
    Send(Call::ServerTime, Json::object(), Field("servertime", done), failed);
}

void Client::Download(const std::string& url, DownloadHandler handler) {
    DownloadHandler guarded = [alive = std::weak_ptr(_token), handler](std::optional<std::string> file) {
        if (!alive.expired()) RunLogged([&] { handler(std::move(file)); });
    };
    // Only the backend itself learns the token.
    if (url.starts_with('/')) return _connection.GetOwn(url, *_token, std::move(guarded));
    _connection.Get(url, std::move(guarded));
}

Calls::Awaited<SignInResult> Calls::SignIn(const SignInRequest& request) {
    return Await<SignInResult>([this, request](auto done, auto failed) { _client.SignIn(request, done, failed); });
}

Calls::Awaited<> Calls::SetDisplayName(const std::string& name) {
    return Await<std::monostate>([this, name](auto done, auto failed) { _client.SetDisplayName(name, done, failed); });
}

Calls::Awaited<Values> Calls::GetUserData(const std::vector<std::string>& keys) {
    return Await<Values>([this, keys](auto done, auto failed) { _client.GetUserData(keys, done, failed); });
}

Calls::Awaited<> Calls::UpdateUserData(const Values& values) {
    return Await<std::monostate>(
        [this, values](auto done, auto failed) { _client.UpdateUserData(values, done, failed); });
}

Calls::Awaited<Values> Calls::GetTitleData(const std::vector<std::string>& keys) {
    return Await<Values>([this, keys](auto done, auto failed) { _client.GetTitleData(keys, done, failed); });
}

Calls::Awaited<> Calls::UpdateStatistics(const std::vector<Statistic>& statistics) {
    return Await<std::monostate>(
        [this, statistics](auto done, auto failed) { _client.UpdateStatistics(statistics, done, failed); });
}

Calls::Awaited<int64_t> Calls::ServerTime() {
    return Await<int64_t>([this](auto done, auto failed) { _client.ServerTime(done, failed); });
}

Reply<std::optional<std::string>> Calls::Download(const std::string& url) {
    return Reply<std::optional<std::string>>([this, url](const auto& answer) { _client.Download(url, answer); });
}

}  // namespace backend
