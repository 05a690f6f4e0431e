/*
 * Turns typed backend calls into requests on a Connection and their JSON answers back into typed
 * results. A public method builds the body and picks a reader; Sender wraps both in an Answer, and
 * Transmit() sends the request once that Answer is awaited. On the way back ReadAnswer() decodes
 * the text and RunLogged() runs the caller's handler. They share the token string: it goes out
 * with requests, is overwritten by SignIn() and RefreshToken(), and shows by its lifetime whether
 * the client still exists.
 */
#include "backend/protocol/Client.h"

#include <fmt/format.h>

#include "backend/protocol/Secrets.h"
#include "backend/protocol/Wire.h"
#include "engine/Log.h"

namespace backend {
namespace {

/// Reads a call's result, and returns the step that hands it to the caller.
using Reader = std::function<std::function<void()>(const Json& result)>;

std::monostate Nothing(const Json&) { return {}; }

// Reader for results that consist of one field. Integers go through IntegerOf and other types
// through the JSON library's own conversion; a missing key throws, which ReadAnswer() turns into a
// failure.
template <class Result>
std::function<Result(const Json&)> Field(const char* key) {
    return [key](const Json& result) {
        if constexpr (std::is_integral_v<Result>)
            return IntegerOf<Result>(result.at(key));
        else
            return result.at(key).get<Result>();
    };
}

DateTime TimeOf(const Json& milliseconds) { return DateTime::FromUnixMilliseconds(IntegerOf<int64_t>(milliseconds)); }

// An exception from a caller's handler ends here in the log and does not pass into the connection
// that delivered the answer.
void RunLogged(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& exception) {
        Log::Error(fmt::format("The handler of a backend answer failed: {}", exception.what()));
    }
}

// Decoding happens here, but the caller's handler is returned, not run. The catch thus covers the
// reading alone: a Json::exception thrown by a handler is not mistaken for an unreadable answer.
std::function<void()> ReadAnswer(const std::string& text, const Reader& read, const Client::Failed& failed) {
    try {
        const Json answer = ParseJson(text);
        if (answer.contains("error")) return [failed, error = answer.at("error").get<Error>()] { failed(error); };
        return read(answer.at("result"));
    } catch (const Json::exception&) {
        return [failed] { failed({ErrorCode::ConnectionFailed, "The server's answer cannot be read."}); };
    }
}

/// `token` is the client's: the answer is dropped once the client is gone.
void Transmit(Connection& connection, const std::shared_ptr<std::string>& token, Request request, Reader read,
              Client::Failed failed, bool mayRepeat) {
    // The weak pointer lets answers in flight outlast the client without keeping the token alive;
    // the request is copied because a repeat needs its call and body.
    auto handler = [&connection, alive = std::weak_ptr(token), request, read, failed,
                    mayRepeat](const std::string& answer) {
        const auto current = alive.lock();
        if (!current) return;
        // A call that crossed a token refresh, say across a long pause of the app, carried the token that the refresh
        // retired. It is sent once more with its successor.
        const Client::Failed repeatOrFail = [&](const Error& error) {
            // Example: a call leaves with token A, a refresh stores B, and the server answers
            // NotAuthenticated. A differs from B, so the call goes out again with B and with
            // mayRepeat false, which rules out a loop. Were the current token still A, or empty,
            // the error would go to the caller.
            if (mayRepeat && error.code == ErrorCode::NotAuthenticated && !current->empty() &&
                *current != request.token) {
                Transmit(connection, current, {request.call, *current, request.body}, read, failed, false);
            } else if (failed) {
                failed(error);
            }
        };
        // The lambda above refers to locals of this handler, so the step made from it has to run
        // before the handler returns, as it does here.
        RunLogged(ReadAnswer(answer, read, repeatOrFail));
    };
    connection.Send(request, std::move(handler));
}

Json CredentialBody(const Credential& credential) {
    return {{"provider", ProviderName(credential.provider)}, {"secret", credential.secret}};
}

SignInResult ReadSignIn(const Json& result) {
    SignInResult account{.accountId = result.at("accountId"),
                         .displayName = result.at("displayName"),
                         .avatar = result.at("avatar"),
                         .statistics = result.at("statistics")};
    if (result.contains("lastLoginTime")) {
        account.lastLoginTime = TimeOf(result.at("lastLoginTime"));
    }
    return account;
}

}  // namespace

// SignIn() and RefreshToken() write into this one string object and do not replace it, because a
// new object would make calls in flight look as if their client were gone.
Client::Client(Connection& connection) : _connection(connection), _token(std::make_shared<std::string>()) {}

struct Client::Sender {
    /// Sends the call when the answer is awaited; `read` takes the result from the answer.
    template <class Result, class Body>
    static Answer<Result> Ask(Client& client, const char* call, Body body, std::function<Result(const Json&)> read) {
        return Answer<Result>([&client, call, body = std::move(body), read](const auto& answer) {
            Send<Result>(client, call, body, read, answer);
        });
    }

    /// The request id lets a script whose answer was lost be repeated without running twice.
    template <class Result>
    static Answer<Result> RunScript(Client& client, const char* call, OrderedJson arguments,
                                    std::function<Result(const Json&)> read) {
        return Answer<Result>([&client, call, arguments = std::move(arguments), read](const auto& answer) {
            constexpr size_t RequestIdBytes = 12;
            // The arguments keep the order in which they are written.
            const std::string script = call + ToText(arguments);
            // Name and arguments identify a script. If AddInboxItem lost its answer under id X,
            // the next call with equal arguments sends X again. Extraction removes the entry, so a
            // further equal call in the meantime gets an id of its own.
            const auto earlier = client._unanswered.extract(script);
            const std::string id = earlier ? earlier.mapped() : RandomHex(RequestIdBytes);
            Send<Result>(client, call, OrderedJson{{"arguments", arguments}, {"record", true}, {"requestId", id}}, read,
                         [&client, script, id, answer](Outcome<Result> outcome) {
                             // After this failure it is unknown whether the script ran; an
                             // unreadable answer counts as well, since ReadAnswer() reports it
                             // with the same code. The id is stored before the caller hears of the
                             // failure, so a retry from its handler finds it.
                             if (!outcome && outcome.error().code == ErrorCode::ConnectionFailed) {
                                 client._unanswered.emplace(script, id);
                             }
                             answer(std::move(outcome));
                         });
        });
    }

    template <class Result, class Body>
    static void Send(Client& client, const char* call, const Body& body, std::function<Result(const Json&)> read,
                     std::function<void(Outcome<Result>)> answer) {
        // The read function runs while the answer is decoded, so a JSON error in it becomes a
        // failed call; the returned step hands over the finished outcome.
        const Reader reader = [read, answer](const Json& result) {
            return [answer, outcome = Outcome<Result>(read(result))] { answer(outcome); };
        };
        // The token is taken now, not when the Answer was made, so a sign-in in between is
        // respected.
        Transmit(
            client._connection, client._token, {call, *client._token, ToText(body)}, reader,
            [answer](const Error& error) { answer(error); }, true);
    }
};

Answer<SignInResult> Client::SignIn(const SignInRequest& request) {
    Json body = CredentialBody(request.credential);
    body.update({{"titleId", request.titleId},
                 {"createAccount", request.createAccount},
                 {"tags", request.tags},
                 {"appVersion", request.appVersion}});
    return Sender::Ask<SignInResult>(*this, Call::SignIn, body, [this](const Json& result) {
        // The account is read first, so an answer lacking one of its required fields leaves the
        // old token in place. The new token is stored before the caller's handler runs, and calls
        // made there already carry it.
        const SignInResult account = ReadSignIn(result);
        *_token = result.at("token");
        return account;
    });
}

Answer<> Client::Link(const Credential& credential, bool force) {
    Json body = CredentialBody(credential);
    body["force"] = force;
    return Sender::Ask<std::monostate>(*this, Call::Link, body, Nothing);
}

Answer<> Client::RefreshToken() {
    return Sender::Ask<std::monostate>(*this, Call::RefreshToken, Json::object(), [this](const Json& result) {
        *_token = result.at("token");
        return std::monostate{};
    });
}

Answer<std::string> Client::GetChatToken(const std::string& appId) {
    return Sender::Ask(*this, Call::GetChatToken, Json{{"appId", appId}}, Field<std::string>("token"));
}

Answer<> Client::SetDisplayName(const std::string& name) {
    return Sender::Ask<std::monostate>(*this, Call::SetDisplayName, Json{{"name", name}}, Nothing);
}

Answer<> Client::SetAvatar(const std::string& avatar) {
    return Sender::Ask<std::monostate>(*this, Call::SetAvatar, Json{{"avatar", avatar}}, Nothing);
}

Answer<Values> Client::GetUserData(const std::vector<std::string>& keys) {
    return Sender::Ask(*this, Call::GetUserData, Json{{"keys", keys}}, Field<Values>("values"));
}

// Same call as GetUserData(), told apart by the account id in the body.
Answer<Values> Client::GetUserDataOf(const std::string& accountId, const std::vector<std::string>& keys) {
    return Sender::Ask(*this, Call::GetUserData, Json{{"accountId", accountId}, {"keys", keys}},
                       Field<Values>("values"));
}

Answer<> Client::UpdateUserData(const Values& values) {
    return Sender::Ask<std::monostate>(*this, Call::UpdateUserData, Json{{"values", values}}, Nothing);
}

Answer<Values> Client::GetTitleData(const std::vector<std::string>& keys) {
    return Sender::Ask(*this, Call::GetTitleData, Json{{"keys", keys}}, Field<Values>("values"));
}

Answer<std::vector<NewsItem>> Client::GetNews() {
    return Sender::Ask<std::vector<NewsItem>>(*this, Call::GetNews, Json::object(), [](const Json& result) {
        std::vector<NewsItem> news;
        for (const Json& item : result.at("news")) {
            news.push_back({TimeOf(item.at("timestamp")), item.at("title"), item.at("body")});
        }
        return news;
    });
}

Answer<> Client::UpdateStatistics(const std::vector<Statistic>& statistics) {
    return Sender::Ask<std::monostate>(*this, Call::UpdateStatistics, Json{{"statistics", statistics}}, Nothing);
}

Answer<BoardEntries> Client::GetLeaderboard(const std::string& board, int count) {
    return Sender::Ask(*this, Call::GetLeaderboard, Json{{"board", board}, {"count", count}},
                       Field<BoardEntries>("entries"));
}

Answer<BoardEntries> Client::GetLeaderboardAroundPlayer(const std::string& board, int count) {
    return Sender::Ask(*this, Call::GetLeaderboardAroundPlayer, Json{{"board", board}, {"count", count}},
                       Field<BoardEntries>("entries"));
}

Answer<> Client::ReportPlayer(const std::string& accountId, const std::string& comment) {
    return Sender::Ask<std::monostate>(*this, Call::ReportPlayer, Json{{"accountId", accountId}, {"comment", comment}},
                                       Nothing);
}

// Sends at once and returns no Answer. False means that the data is not a JSON object and nothing
// was sent; true says nothing about delivery, and a later failure goes to the failed handler.
bool Client::WritePlayerEvent(const std::string& name, std::string_view data, Failed failed) {
    const Json parsed = ParseJson(data);
    if (!parsed.is_object()) return false;
    Sender::Ask<std::monostate>(*this, Call::WritePlayerEvent, Json{{"name", name}, {"body", {{"Data", parsed}}}},
                                Nothing)
        .Then({}, std::move(failed));
    return true;
}

Answer<> Client::AddInboxItem(const Mail& mail) {
    const OrderedJson arguments{
        {"N", mail.title}, {"T", mail.type}, {"I", mail.id}, {"A", mail.amount}, {"E", mail.days}};
    return Sender::RunScript<std::monostate>(*this, Call::AddInboxItem, arguments, Nothing);
}

Answer<> Client::RemoveInboxItem(int64_t key) {
    return Sender::RunScript<std::monostate>(*this, Call::RemoveInboxItem, OrderedJson{{"id", key}}, Nothing);
}

Answer<std::vector<int64_t>> Client::ClearInbox(const std::vector<int64_t>& keys) {
    return Sender::RunScript<std::vector<int64_t>>(
        *this, Call::ClearInbox, OrderedJson{{"ids", keys}}, [](const Json& result) {
            const Json& keys = result.at("removed");
            // Looping over a JSON value that is no array also works in this library: a bare 5
            // would be read as the list [5]. The exception is of the kind ReadAnswer() catches, so
            // the caller sees a failed call.
            if (!keys.is_array()) throw Json::type_error::create(302, "expected a list", &keys);
            std::vector<int64_t> removed;
            for (const Json& key : keys) removed.push_back(IntegerOf<int64_t>(key));
            return removed;
        });
}

Answer<> Client::RefreshInbox() {
    return Sender::RunScript<std::monostate>(*this, Call::RefreshInbox, OrderedJson::object(), Nothing);
}

Answer<CouponResult> Client::Coupon(const std::string& code) {
    return Sender::RunScript<CouponResult>(*this, Call::Coupon, OrderedJson{{"code", code}}, [](const Json& result) {
        // The cast would accept any number, hence the bounds passed to IntegerOf.
        return static_cast<CouponResult>(IntegerOf<int>(result.at("result"), static_cast<int>(CouponResult::Applied),
                                                        static_cast<int>(CouponResult::Unknown)));
    });
}

Answer<int64_t> Client::ServerTime() {
    return Sender::Ask(*this, Call::ServerTime, Json::object(), Field<int64_t>("servertime"));
}

Reply<std::optional<std::string>> Client::Download(const std::string& url) {
    return Reply<std::optional<std::string>>([this, url](const DownloadHandler& handler) {
        // Downloads bypass Transmit(), so the guard is repeated: the file is dropped once the
        // client is gone, and an exception from the handler is logged.
        DownloadHandler guarded = [alive = std::weak_ptr(_token), handler](std::optional<std::string> file) {
            if (!alive.expired()) RunLogged([&] { handler(std::move(file)); });
        };
        // Only the backend itself learns the token.
        if (url.starts_with('/')) return _connection.GetOwn(url, *_token, std::move(guarded));
        _connection.Get(url, std::move(guarded));
    });
}

}  // namespace backend
