/*
 * Serves the signed-in calls on player data, title data, news, statistics, leaderboards, reports
 * and events. They read their arguments under the limits below, work on the records with the
 * account in context.caller, and return a JSON object, which is empty when there is nothing to
 * tell. GetLeaderboardAroundToken differs: it starts from a raw token and body, authenticates in
 * the same query that reads the data, and returns the caller along with the result.
 */
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "backend/service/calls/Calls.h"
#include "backend/service/records/Accounts.h"
#include "backend/service/records/Boards.h"
#include "backend/service/records/Journal.h"
#include "backend/service/records/PlayerData.h"
#include "backend/service/records/Title.h"

namespace backend::Calls {
namespace {

constexpr size_t MaxKeys = 16;
constexpr size_t MaxValueBytes = 96 * 1024;
constexpr size_t MaxCommentBytes = 1024;
constexpr int MaxEntries = 100;

std::string ReadBoard(const Arguments& arguments) {
    const std::string board = arguments.Text("board", MaxKeyBytes);
    // Refuses an unknown board before any query is made with its name.
    Require(Boards::IsBoard(board), "There is no such leaderboard.");
    return board;
}

// The range makes the cast lossless. A count of 0 or 101 is refused, not clamped.
int ReadCount(const Arguments& arguments) { return static_cast<int>(arguments.Integer("count", 1, MaxEntries)); }

bool IsConsent(std::string_view name) {
    return name == Consent::Terms || name == Consent::Push || name == Consent::NightPush;
}

}  // namespace

Json GetUserData(const Context& context, const Arguments& arguments) {
    const std::string& own = context.caller.account;
    const std::string account = arguments.Has("accountId") ? arguments.Text("accountId", MaxKeyBytes) : own;
    // Only another player's id needs looking up; the caller's own comes from the token.
    if (account != own) Accounts::RequireExisting(context.store, account);
    Json values = Json::object();
    for (const std::string& key : arguments.TextList("keys", MaxKeys, MaxKeyBytes)) {
        // Another player's private key is skipped without an error. The reply then looks the same
        // as for a key that has no value, so it does not tell the two apart.
        if (account != own && !PlayerData::IsPublic(key)) continue;
        if (auto value = PlayerData::Read(context.store, account, key)) values[key] = std::move(*value);
    }
    return {{"values", std::move(values)}};
}

Json UpdateUserData(const Context& context, const Arguments& arguments) {
    const Values values = arguments.TextMap("values", MaxKeys, MaxValueBytes);
    // A replaced device learns of it only at its next check. Until then it must not overwrite its successor's save.
    if (values.contains(DataKey::SessionStamp)) {
        // Sending the stamp is what starts a session, so this branch does not ask whether the
        // caller already holds the current one.
        Tokens::StartSession(context.store, context.caller);
    } else {
        Tokens::RequireCurrentSession(context.store, context.caller);
    }
    for (const auto& [key, value] : values) {
        // The session stamp gets no exception: it passes through this check and Write like the
        // other keys.
        Require(PlayerData::IsWritableByPlayer(key), "A player cannot write that key.");
        PlayerData::Write(context.store, context.caller.account, key, value);
    }
    return Json::object();
}

Json GetTitleData(const Context& context, const Arguments& arguments) {
    const std::vector<std::string> keys = arguments.TextList("keys", MaxKeys, MaxKeyBytes);
    Values values = Title::SeenBy(Title::Data(context.store), context.caller.account);
    // The keys member must be present, but an empty list asks for everything. The filter only
    // narrows what SeenBy gave, and a key that is not there is left out of the reply without an
    // error.
    if (!keys.empty()) {
        std::erase_if(values, [&](const auto& entry) { return std::ranges::count(keys, entry.first) == 0; });
    }
    return {{"values", values}};
}

Json GetNews(const Context& context, const Arguments&) {
    Json news = Json::array();
    for (const NewsItem& item : Title::News(context.store)) {
        news.push_back({{"timestamp", item.timestamp.UnixMilliseconds()}, {"title", item.title}, {"body", item.body}});
    }
    return {{"news", std::move(news)}};
}

Json UpdateStatistics(const Context& context, const Arguments& arguments) {
    const std::string& account = context.caller.account;
    // Most scores sent are no better than those held, and those change nothing, so they need no lock and no write.
    bool locked = false;
    const auto lock = [&] {
        // exchange returns the old value, so the lock is taken at the first item that writes and
        // not again. For a score that is no better, a better score and a consent, that is at the
        // second item.
        if (!std::exchange(locked, true)) Accounts::Lock(context.store, account);
    };
    for (const Json& item : arguments.List("statistics", MaxKeys)) {
        const Statistic statistic{Arguments(item).Text("name", MaxKeyBytes), Arguments(item).Int("value")};
        if (Boards::IsBoard(statistic.name)) {
            // Comes before Improves, so an unreachable score is refused even where it would change
            // nothing.
            Require(context.rules.IsReachable(statistic.name, statistic.value), "The game cannot reach that score.");
            if (!Boards::Improves(context.store, statistic.name, account, statistic.value)) continue;
            lock();
            Boards::Submit(context.store, statistic.name, account, statistic.value);
        } else {
            // A name that is neither a board nor one of the three consents refuses the whole call,
            // not just this item.
            Require(IsConsent(statistic.name), "There is no such statistic.");
            lock();
            Accounts::SetConsent(context.store, account, statistic);
        }
    }
    return Json::object();
}

Json GetLeaderboard(const Context& context, const Arguments& arguments) {
    return {{"entries", Boards::Top(context.store, ReadBoard(arguments), ReadCount(arguments))}};
}

Json GetLeaderboardAroundPlayer(const Context& context, const Arguments& arguments) {
    const std::string board = ReadBoard(arguments);
    const std::string& account = context.caller.account;
    // Around needs the player's position first, which costs a read of its own here.
    // GetLeaderboardAroundToken gets the same position from its joined query.
    return {{"entries", Boards::Around(context.store, board, account, ReadCount(arguments),
                                       Boards::PositionOf(context.store, board, account))}};
}

std::optional<AroundToken> GetLeaderboardAroundToken(Store& store, const std::string& token, std::string_view body) {
    std::string board;
    int count = 0;
    try {
        const Json parsed = ParseJson(body);
        const Arguments arguments(parsed);
        board = ReadBoard(arguments);
        count = ReadCount(arguments);
    } catch (const Refusal&) {
        // The token has not been checked yet, so the error is held back: an empty answer sends
        // Dispatch down its ordinary path, which authenticates first and then meets the same bad
        // arguments.
        return std::nullopt;
    }
    // Built on the first call and reused; threads that arrive meanwhile wait for it. The comma
    // between the two reads is a cross join, so each must give exactly one row: an empty one would
    // leave no row at all.
    static const std::string statement = Tokens::WithGrant(fmt::format(
        "SELECT * FROM ({}) AS position, ({}) AS switches", Boards::CallerPositionRead(), Title::SwitchesRead()));
    // Columns are matched by place: the first four come from CallerPositionRead, the last three
    // from SwitchesRead. A change to the columns of either must be repeated in this tuple and in
    // the names bound below.
    auto [caller, row] = Tokens::AuthenticateWith<
        std::tuple<std::string, std::string, int64_t, int64_t, std::string, std::string, std::string>>(
        store, token, Tokens::Purpose::Calls, statement, board);
    // These names refer into row, so the moves below take its strings without copying them.
    auto& [name, avatar, standing, ahead, masters, maintenance, version] = row;
    Json result = {{"entries", Boards::Around(store, board, caller.account, count,
                                              {std::move(name), std::move(avatar), standing, ahead})}};
    Values switches = Title::SwitchesOf({std::move(masters), std::move(maintenance), std::move(version)});
    // The caller is moved only now, because Around above still reads its account.
    return AroundToken{std::move(caller), std::move(switches), std::move(result)};
}

Json ReportPlayer(const Context& context, const Arguments& arguments) {
    Journal::AddReport(context.store, context.caller.account, arguments.Text("accountId", MaxKeyBytes),
                       arguments.Text("comment", MaxCommentBytes));
    return Json::object();
}

Json WritePlayerEvent(const Context& context, const Arguments& arguments) {
    // The limit applies to the text written out again from the parsed JSON, which is what the
    // journal gets, not to the body as the client sent it.
    const std::string body = ToText(arguments.Object("body"));
    Require(body.size() <= MaxValueBytes, "The event is too large.");
    Journal::AddEvent(context.store, context.caller.account, arguments.Text("name", MaxKeyBytes), body);
    return Json::object();
}

}  // namespace backend::Calls
