#pragma once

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

/// Locks the account, and makes the caller's sign-in the one that plays on it.
void StartSession(Store& store, const Caller& caller);
/// Locks the account. Refuses with SessionReplaced once another sign-in has written its stamp since the caller's, or
/// at all when the caller has written none.
void RequireCurrentSession(Store& store, const Caller& caller);

void DeleteExpired(Store& store);

}  // namespace Tokens
}  // namespace backend
