#pragma once

#include "backend/protocol/Secrets.h"
#include "backend/service/storage/Store.h"

namespace backend {

/// Who holds a valid token.
struct Caller {
    std::string account;
    std::string tokenHash;
    /// The hash of the token that the sign-in answered, which its refreshes pass on.
    std::string signIn;
    /// The account's session that this sign-in started by writing its stamp; 0 until it has.
    int64_t session = 0;
    /// The version of the game that signed in; empty when it did not say.
    std::string appVersion;
};

namespace Tokens {

enum class Purpose { Calls, Chat };

/// Returns the token of a new sign-in; only its hash is kept. An account that holds too many loses those that would
/// expire first. `appVersion` is the game's that signs in.
std::string Issue(Store& store, const std::string& account, Purpose purpose, const std::string& appVersion = {});
/// Issues the token that follows the caller's. The caller's stays valid for a few minutes, for calls under way, and
/// use no longer renews it.
std::string Refresh(Store& store, const Caller& caller);
/// Refuses with NotAuthenticated or AccountBanned. Use keeps a token for calls alive, unless it was refreshed, and uses
/// a chat token up.
Caller Authenticate(Store& store, const std::string& token, Purpose purpose);

/// The token's account, sign-in, session, end and retirement, the account's ban and the version of the game that signed
/// in.
using Grant = std::tuple<std::string, std::string, int64_t, int64_t, int64_t, std::string, int64_t, std::string>;
/// A statement that checks a token and makes a read for its caller in the same trip. The read names the caller's
/// account as caller.account, its parameters start at :4, and it answers one row. Only PostgreSQL runs it.
std::string WithGrant(std::string_view read);
/// Refuses, or keeps the token alive, as Authenticate does.
Caller Admit(Store& store, const std::string& hash, Purpose purpose, const std::optional<Grant>& grant);

/// Authenticate with the read of a statement of WithGrant, whose row comes as Read, a tuple.
template <class Read, class... Parameters>
std::pair<Caller, Read> AuthenticateWith(Store& store, const std::string& token, Purpose purpose,
                                         const std::string& statement, const Parameters&... parameters) {
    const std::string hash = Sha256Hex(token);
    const auto run = [&]<class... Columns>(std::type_identity<std::tuple<Columns...>>) {
        return store.database
            .Row<std::string, std::string, int64_t, int64_t, int64_t, std::string, int64_t, std::string, Columns...>(
                statement.c_str(), hash, static_cast<int>(purpose), store.now, parameters...);
    };
    auto row = run(std::type_identity<Read>{});
    if (!row) return {Admit(store, hash, purpose, std::nullopt), Read{}};
    return std::apply(
        [&](auto& account, auto& signIn, auto session, auto expiry, auto retired, auto& banReason, auto bannedUntil,
            auto& appVersion, auto&... read) {
            return std::pair<Caller, Read>{Admit(store, hash, purpose,
                                                 Grant{std::move(account), std::move(signIn), session, expiry, retired,
                                                       std::move(banReason), bannedUntil, std::move(appVersion)}),
                                           Read{std::move(read)...}};
        },
        *row);
}

/// Locks the account, and makes the caller's sign-in the one that plays on it.
void StartSession(Store& store, const Caller& caller);
/// Locks the account. Refuses with SessionReplaced once another sign-in has written its stamp since the caller's, or
/// at all when the caller has written none.
void RequireCurrentSession(Store& store, const Caller& caller);

void DeleteExpired(Store& store);

}  // namespace Tokens
}  // namespace backend
