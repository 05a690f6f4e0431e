#pragma once

#include "backend/service/storage/Store.h"

namespace backend {

/// Who holds a valid token.
struct Caller {
    std::string account;
    std::string tokenHash;
    /// The account's session that this sign-in started by writing its stamp; 0 until it has.
    int64_t session = 0;
    /// The version of the game that signed in; empty when it did not say.
    std::string appVersion;
};

namespace Tokens {

enum class Purpose { Calls, Chat };

/// Returns the token; only its hash is kept. An account that holds too many loses those that would expire first.
std::string Issue(Store& store, const std::string& account, Purpose purpose, int64_t session = 0,
                  const std::string& appVersion = {});
/// Issues the token that follows the caller's, which stays valid for a short while for calls under way.
std::string Refresh(Store& store, const Caller& caller);
/// Refuses with NotAuthenticated or AccountBanned. Use keeps a token for calls alive, and uses a chat token up.
Caller Authenticate(Store& store, const std::string& token, Purpose purpose);

/// Locks the account, and makes the caller's sign-in the one that plays on it.
void StartSession(Store& store, const Caller& caller);
/// Locks the account. Refuses with SessionReplaced when another sign-in has started a session since the caller's.
void RequireCurrentSession(Store& store, const Caller& caller);

void DeleteExpired(Store& store);

}  // namespace Tokens
}  // namespace backend
