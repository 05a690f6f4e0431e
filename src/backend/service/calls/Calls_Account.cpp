/*
 * Signs players in and serves the calls that change an account's credentials, tokens, name and
 * avatar. SignIn runs before there is a caller: it reads the credential, finds or makes the
 * account and issues the token that later calls are authenticated by. The other calls take the
 * account from the context, never from the arguments, so a player can only change their own.
 */
#include <algorithm>

#include "backend/service/calls/Calls.h"
#include "backend/service/records/Accounts.h"
#include "backend/service/records/Boards.h"

namespace backend::Calls {
namespace {

constexpr size_t MinSecretBytes = 16;
constexpr size_t MaxSecretBytes = 256;
constexpr size_t MaxTags = 8;
constexpr size_t MaxTagBytes = 256;
constexpr size_t MaxNameBytes = 48;
constexpr size_t MaxAvatarBytes = 128;

Credential ReadCredential(const Arguments& arguments) {
    const std::string name = arguments.Text("provider", MaxKeyBytes);
    const std::string secret = arguments.Text("secret", MaxSecretBytes);
    // Both limits count bytes, so secrets of 16 to 256 bytes get through.
    Require(secret.size() >= MinSecretBytes, "The secret is short enough to be guessed.");
    for (const Provider provider : {Provider::GameAccount, Provider::GameCenter, Provider::Device, Provider::Custom}) {
        // The name must match exactly, and a provider left out of this list is refused even if
        // ProviderName has a name for it.
        if (name == ProviderName(provider)) return {provider, secret};
    }
    throw Refusal(ErrorCode::InvalidRequest, "There is no such provider.");
}

}  // namespace

Json SignIn(Store& store, const Settings& settings, const Arguments& arguments,
            const std::function<void()>& chargeNewAccount) {
    // Everything but createAccount is read before the store is touched, so malformed tags are
    // refused for an existing account too, although only Create uses them.
    const Credential credential = ReadCredential(arguments);
    const std::string titleId = arguments.Has("titleId") ? arguments.Text("titleId", MaxKeyBytes) : "";
    // An absent titleId and an empty one both pass; only a different title is refused.
    Require(titleId.empty() || titleId == settings.titleId, "This server serves another title.");
    const Values tags = arguments.Has("tags") ? arguments.TextMap("tags", MaxTags, MaxTagBytes) : Values();
    const std::string appVersion = arguments.Has("appVersion") ? arguments.Text("appVersion", MaxKeyBytes) : "";

    std::optional<std::string> id = Accounts::FindByCredential(store, credential);
    SignInResult account;
    std::vector<Statistic> statistics;
    if (id) {
        // Comes before RecordSignIn, so that an account refused here has no sign-in recorded.
        Accounts::RequireAdmitted(store, *id);
        account = Accounts::RecordSignIn(store, *id);
        statistics = Accounts::Consents(store, *id);
        // Consents and board scores go out in one list, just as UpdateStatistics takes both in
        // one.
        std::ranges::move(Boards::ScoresOf(store, *id), std::back_inserter(statistics));
    } else {
        if (!arguments.Flag("createAccount")) throw Refusal(ErrorCode::AccountNotFound, "There is no such account.");
        // Charged only when an account is about to be made: signing in to an existing one, or
        // asking without createAccount, costs nothing here. If the charge throws, Create is not
        // reached.
        chargeNewAccount();
        // A new account has no name, ban, consent or score yet.
        id = Accounts::Create(store, ToText(tags), store.now);
        Accounts::AddCredential(store, *id, credential);
    }
    Json result{{"accountId", *id},
                {"token", Tokens::Issue(store, *id, Tokens::Purpose::Calls, appVersion)},
                {"displayName", account.displayName},
                {"avatar", account.avatar},
                {"statistics", statistics}};
    // A new account keeps the default SignInResult, so its reply has no lastLoginTime member at
    // all.
    if (account.lastLoginTime) result["lastLoginTime"] = account.lastLoginTime->UnixMilliseconds();
    return result;
}

/// A replaced device must not open the account to a credential of its own choosing.
Json Link(const Context& context, const Arguments& arguments) {
    const Credential credential = ReadCredential(arguments);
    Tokens::RequireCurrentSession(context.store, context.caller);
    Accounts::Link(context.store, context.caller.account, credential, arguments.Flag("force"));
    return Json::object();
}

Json RefreshToken(const Context& context, const Arguments&) {
    return {{"token", Tokens::Refresh(context.store, context.caller)}};
}

Json GetChatToken(const Context& context, const Arguments& arguments) {
    Require(arguments.Text("appId", MaxKeyBytes) == context.settings.chatAppId, "There is no such chat application.");
    // Issued for Purpose::Chat, while Dispatch authenticates the token of a call for
    // Purpose::Calls. The app version is carried over from the caller's own token.
    return {{"token",
             Tokens::Issue(context.store, context.caller.account, Tokens::Purpose::Chat, context.caller.appVersion)}};
}

Json SetDisplayName(const Context& context, const Arguments& arguments) {
    const std::string name = arguments.Text("name", MaxNameBytes);
    Require(GameRules::IsNickname(name), "The game does not allow that name.");
    Accounts::SetName(context.store, context.caller.account, name);
    return Json::object();
}

Json SetAvatar(const Context& context, const Arguments& arguments) {
    Accounts::SetAvatar(context.store, context.caller.account, arguments.Text("avatar", MaxAvatarBytes));
    return Json::object();
}

}  // namespace backend::Calls
