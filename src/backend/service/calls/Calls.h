#pragma once

#include "backend/service/GameRules.h"
#include "backend/service/PatchTexts.h"
#include "backend/service/Settings.h"
#include "backend/service/calls/Arguments.h"
#include "backend/service/records/Title.h"
#include "backend/service/records/Tokens.h"

// One function for each call. It returns the call's result or throws a Refusal.
namespace backend::Calls {

struct Context {
    Store& store;
    const Settings& settings;
    const GameRules& rules;
    PatchTexts& patchTexts;
    const Caller& caller;
};

/// Calls `chargeNewAccount` before it makes an account, which may refuse it.
Json SignIn(Store& store, const Settings& settings, const Arguments& arguments,
            const std::function<void()>& chargeNewAccount);

Json Link(const Context& context, const Arguments& arguments);
Json RefreshToken(const Context& context, const Arguments& arguments);
Json GetChatToken(const Context& context, const Arguments& arguments);
Json SetDisplayName(const Context& context, const Arguments& arguments);
Json SetAvatar(const Context& context, const Arguments& arguments);

Json GetUserData(const Context& context, const Arguments& arguments);
Json UpdateUserData(const Context& context, const Arguments& arguments);
Json GetTitleData(const Context& context, const Arguments& arguments);
Json GetNews(const Context& context, const Arguments& arguments);
Json UpdateStatistics(const Context& context, const Arguments& arguments);
Json GetLeaderboard(const Context& context, const Arguments& arguments);
Json GetLeaderboardAroundPlayer(const Context& context, const Arguments& arguments);
/// GetLeaderboardAroundPlayer with the check of its token, which comes in the same trip as the player's position. Empty
/// for arguments that cannot be read, which the call refuses only after the token. Only PostgreSQL runs it.
struct AroundToken {
    Caller caller;
    /// For Title::RequireOpen, which the call passes after the caller's charge.
    Values switches;
    Json result;
};
std::optional<AroundToken> GetLeaderboardAroundToken(Store& store, const std::string& token, std::string_view body);
Json ReportPlayer(const Context& context, const Arguments& arguments);
Json WritePlayerEvent(const Context& context, const Arguments& arguments);

/// `call` is the script's name with its prefix.
Json RunScript(const Context& context, const std::string& call, const Arguments& envelope);

}  // namespace backend::Calls
