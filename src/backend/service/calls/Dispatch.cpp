/*
 * Takes one request from its raw body to the text of its reply. SignIn branches off first, as it
 * has no token yet. The other calls are authenticated, charged to their account and passed through
 * Title::RequireOpen, in that order, before they run as a script or through SignedInCalls.
 * Refusals leave as exceptions, so Dispatch returns text only for a call that succeeded.
 */
#include "backend/service/calls/Dispatch.h"

#include <algorithm>

#include "backend/service/calls/CallTraits.h"
#include "backend/service/calls/Calls.h"
#include "backend/service/records/Boards.h"
#include "backend/service/records/Title.h"

namespace backend {
namespace {

// Holds the calls of kind Account; the other kinds expand to nothing. A new entry of that kind
// needs a function of the same name and signature in Calls.
const std::map<std::string_view, Json (*)(const Calls::Context&, const Arguments&)> SignedInCalls = {
#define TIRELESS_HANDLER_Open(name)
#define TIRELESS_HANDLER_Account(name) {Call::name, Calls::name},
#define TIRELESS_HANDLER_Script(name)
#define TIRELESS_CALL(name, kind, access, exit) TIRELESS_HANDLER_##kind(name)
#include "backend/protocol/CallList.inc"
#undef TIRELESS_CALL
#undef TIRELESS_HANDLER_Script
#undef TIRELESS_HANDLER_Account
#undef TIRELESS_HANDLER_Open
};

/// Whether a game that maintenance or an old version stops may still make the call (its exit in CallList.inc).
bool IsOnItsWayOut(std::string_view call, const Json& body) {
    const CallTraits* traits = TraitsOf(call);
    // A name that is not in the list is treated as a call that stops.
    switch (traits ? traits->exit : CallExit::Stops) {
        case CallExit::Stops: return false;
        case CallExit::Goes: return true;
        case CallExit::GoesUnlessSessionStamp:
            // A save with a session stamp would start a new session, so it does not count as
            // leaving. Neither does a body of the wrong shape.
            return body.is_object() && body.contains("values") && body["values"].is_object() &&
                   !body["values"].contains(DataKey::SessionStamp);
        case CallExit::GoesUnlessBoard:
            if (!body.is_object() || !body.contains("statistics") || !body["statistics"].is_array()) return false;
            // One board score, or one malformed item, is enough to stop the whole call. An empty
            // list goes through, since all_of is true for it.
            return std::ranges::all_of(body["statistics"], [](const Json& statistic) {
                return statistic.is_object() && statistic.contains("name") && statistic["name"].is_string() &&
                       !Boards::IsBoard(statistic["name"].get<std::string>());
            });
    }
    return false;
}

/// A player makes an account only on a new device, so the refusal says what the operator should look at.
void ChargeNewAccount(RateLimit& accounts, const std::string& address, int64_t now) {
    try {
        accounts.Charge(address, now);
    } catch (const Refusal& refusal) {
        // The error code stays that of the rate limit; only the message is replaced.
        throw Refusal(refusal.error.code, "Too many accounts were made from this address.");
    }
}

Json ResultOf(Store& store, const Settings& settings, const GameRules& rules, PatchTexts& patchTexts,
              RateLimits& limits, const Request& request, const std::string& address) {
    // Comes first, so that an oversized body is never parsed.
    Require(request.body.size() <= MaxBodyBytes, "The request is too large.");
    RateLimit& accountCalls = limits.accountCalls;
    if (request.call == Call::SignIn) {
        // The parsed JSON is a temporary that lives until this whole expression ends, so the
        // reference held by Arguments stays valid throughout SignIn.
        return Calls::SignIn(store, settings, Arguments(ParseJson(request.body)),
                             [&] { ChargeNewAccount(limits.addressAccounts, address, store.now); });
    }

    // A player's own position is read most often of all, so on PostgreSQL the check of its token and the title's
    // switches come in the same trip.
    if (request.call == Call::GetLeaderboardAroundPlayer && store.database.IsPostgres()) {
        // Without an answer, the request falls through and is handled as on any other database.
        if (auto answer = Calls::GetLeaderboardAroundToken(store, request.token, request.body)) {
            // The result is already at hand, but the charge and the open check still run in the
            // order of the ordinary path, and a refusal from either discards it.
            accountCalls.Charge(answer->caller.account, store.now);
            Title::RequireOpen(answer->switches, answer->caller.account, answer->caller.appVersion);
            return std::move(answer->result);
        }
    }
    const Caller caller = Tokens::Authenticate(store, request.token, Tokens::Purpose::Calls);
    // Charged before the body is parsed, so malformed requests count towards the limit too.
    accountCalls.Charge(caller.account, store.now);
    const Calls::Context context{store, settings, rules, patchTexts, caller};
    const Json body = ParseJson(request.body);
    Title::RequireOpen(store, caller.account, caller.appVersion, IsOnItsWayOut(request.call, body));
    if (request.call.starts_with(Call::ScriptPrefix)) return Calls::RunScript(context, request.call, Arguments(body));
    const auto call = SignedInCalls.find(request.call);
    Require(call != SignedInCalls.end(), "There is no such call.");
    return call->second(context, Arguments(body));
}

}  // namespace

bool OnlyReads(std::string_view call) {
    // A name that is not in the list gives false, the same as a call that writes.
    const CallTraits* traits = TraitsOf(call);
    return traits && traits->access == CallAccess::Reads;
}

std::string Dispatch(Store& store, const Settings& settings, const GameRules& rules, PatchTexts& patchTexts,
                     RateLimits& limits, const Request& request, const std::string& address) {
    return ToText({{"result", ResultOf(store, settings, rules, patchTexts, limits, request, address)}});
}

}  // namespace backend
