#include "backend/service/calls/Dispatch.h"

#include "backend/service/calls/Calls.h"

namespace backend {
namespace {

const std::map<std::string_view, Json (*)(const Calls::Context&, const Arguments&)> SignedInCalls = {
    {Call::Link, Calls::Link},
    {Call::RefreshToken, Calls::RefreshToken},
    {Call::GetChatToken, Calls::GetChatToken},
    {Call::SetDisplayName, Calls::SetDisplayName},
    {Call::SetAvatar, Calls::SetAvatar},
    {Call::GetUserData, Calls::GetUserData},
    {Call::UpdateUserData, Calls::UpdateUserData},
    {Call::GetTitleData, Calls::GetTitleData},
    {Call::GetNews, Calls::GetNews},
    {Call::UpdateStatistics, Calls::UpdateStatistics},
    {Call::GetLeaderboard, Calls::GetLeaderboard},
    {Call::GetLeaderboardAroundPlayer, Calls::GetLeaderboardAroundPlayer},
    {Call::ReportPlayer, Calls::ReportPlayer},
    {Call::WritePlayerEvent, Calls::WritePlayerEvent},
};

Json ResultOf(Store& store, const Settings& settings, RateLimit& accountCalls, const Request& request) {
    Require(request.body.size() <= MaxBodyBytes, "The request is too large.");
    if (request.call == Call::SignIn) return Calls::SignIn(store, settings, Arguments(ParseJson(request.body)));

    const Caller caller = Tokens::Authenticate(store, request.token, Tokens::Purpose::Calls);
    accountCalls.Charge(caller.account, store.now);
    const Calls::Context context{store, settings, caller};
    const Json body = ParseJson(request.body);
    if (request.call.starts_with(Call::ScriptPrefix)) return Calls::RunScript(context, request.call, Arguments(body));
    const auto call = SignedInCalls.find(request.call);
    Require(call != SignedInCalls.end(), "There is no such call.");
    return call->second(context, Arguments(body));
}

}  // namespace

bool OnlyReads(std::string_view call) {
    return call == Call::GetUserData || call == Call::GetTitleData || call == Call::GetNews ||
           call == Call::GetLeaderboard || call == Call::GetLeaderboardAroundPlayer;
}

std::string Dispatch(Store& store, const Settings& settings, RateLimit& accountCalls, const Request& request) {
    return ToText({{"result", ResultOf(store, settings, accountCalls, request)}});
}

}  // namespace backend
