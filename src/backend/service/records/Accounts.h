#pragma once

#include <limits>

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

namespace backend::Accounts {

inline constexpr size_t IdLength = 16;
inline constexpr int64_t Forever = std::numeric_limits<int64_t>::max();

/// Returns the new account's id. `tags` is kept as a note; `lastLogin` is 0 for an account not signed in yet.
std::string Create(Store& store, const std::string& tags, int64_t lastLogin = 0);
void Delete(Store& store, const std::string& account);

/// Refuses with AccountNotFound.
void RequireExisting(Store& store, const std::string& account);
/// Makes other changes to the account wait for this transaction, and returns the number of its current session.
/// Refuses with AccountNotFound.
int64_t Lock(Store& store, const std::string& account);
/// Refuses with AccountNotFound or AccountBanned.
void RequireAdmitted(Store& store, const std::string& account);
/// Refuses with AccountBanned while the account's ban, read with its other columns, lasts.
void RequireUnbanned(const Store& store, const std::string& reason, int64_t until);
/// `until` is in Unix milliseconds; a time in the past lifts the ban.
void Ban(Store& store, const std::string& account, const std::string& reason, int64_t until);

std::optional<std::string> FindByCredential(Store& store, const Credential& credential);
void AddCredential(Store& store, const std::string& account, const Credential& credential);
/// An account has one credential of each provider, and a credential one account. Refuses with AlreadyLinked when
/// this would replace another link, unless forced.
void Link(Store& store, const std::string& account, const Credential& credential, bool force);

/// Notes the sign-in, and returns the account as it was before, without its statistics.
SignInResult RecordSignIn(Store& store, const std::string& account);

/// The account of that name, or else of its twin in another letter case.
std::optional<std::string> FindByName(Store& store, const std::string& name);
/// The display name; empty until one is set.
std::string NameOf(Store& store, const std::string& account);
/// Refuses with NameNotAvailable when the name or a twin in another letter case is taken.
void SetName(Store& store, const std::string& account, const std::string& name);
void SetAvatar(Store& store, const std::string& account, const std::string& avatar);

void SetConsent(Store& store, const std::string& account, const Statistic& consent);
std::vector<Statistic> Consents(Store& store, const std::string& account);

}  // namespace backend::Accounts
