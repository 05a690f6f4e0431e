#include "backend/service/records/Tokens.h"

#include "backend/protocol/Secrets.h"
#include "backend/service/records/Accounts.h"

namespace backend::Tokens {
namespace {

constexpr size_t TokenBytes = 32;
/// A phone may hold the game in the background for weeks.
constexpr int64_t CallsLifetime = Milliseconds(std::chrono::days(30));
constexpr int64_t ShortLifetime = Milliseconds(std::chrono::minutes(5));
constexpr int64_t RenewalInterval = Milliseconds(std::chrono::days(1));
/// Of each purpose. Every sign-in and refresh adds one, and a player's devices need only the last few.
constexpr int KeptPerAccount = 64;

void SetExpiry(Store& store, const std::string& hash, int64_t lifetime) {
    store.database.Execute("UPDATE tokens SET expires_at = :2 WHERE hash = :1", hash, store.now + lifetime);
}

}  // namespace

std::string Issue(Store& store, const std::string& account, Purpose purpose, int64_t session,
                  const std::string& appVersion) {
    const auto cutOff = store.database.Value<int64_t>(
        "SELECT expires_at FROM tokens WHERE account = :1 AND purpose = :2 ORDER BY expires_at DESC LIMIT 1 OFFSET :3",
        account, static_cast<int>(purpose), KeptPerAccount - 1);
    if (cutOff) {
        store.database.Execute("DELETE FROM tokens WHERE account = :1 AND purpose = :2 AND expires_at <= :3", account,
                               static_cast<int>(purpose), *cutOff);
    }
    const std::string token = RandomHex(TokenBytes);
    store.database.Execute(
        "INSERT INTO tokens (hash, account, purpose, session, expires_at, app_version) VALUES (:1, :2, :3, :4, :5, :6)",
        Sha256Hex(token), account, static_cast<int>(purpose), session,
        store.now + (purpose == Purpose::Calls ? CallsLifetime : ShortLifetime), appVersion);
    return token;
}

// The successor comes first: while it is trimming, the retiring token still ranks among the account's newest, and calls
// that are on their way with it go through.
std::string Refresh(Store& store, const Caller& caller) {
    std::string successor = Issue(store, caller.account, Purpose::Calls, caller.session, caller.appVersion);
    SetExpiry(store, caller.tokenHash, ShortLifetime);
    return successor;
}

Caller Authenticate(Store& store, const std::string& token, Purpose purpose) {
    const std::string hash = Sha256Hex(token);
    // Every call checks its token, so the token and the account's ban come in one read.
    const auto row = store.database.Row<std::string, int64_t, int64_t, std::string, int64_t, std::string>(
        "SELECT account, tokens.session, expires_at, ban_reason, banned_until, app_version FROM tokens JOIN accounts "
        "ON id = account WHERE hash = :1 AND purpose = :2 AND expires_at > :3",
        hash, static_cast<int>(purpose), store.now);
    if (!row) throw Refusal(ErrorCode::NotAuthenticated, "Please sign in again.");
    const auto& [account, session, expiry, banReason, bannedUntil, appVersion] = *row;
    Accounts::RequireUnbanned(store, banReason, bannedUntil);
    if (purpose == Purpose::Chat) {
        // A chat token opens one connection, so a copy taken on its way opens none after it.
        store.RequireWriter();
        store.database.Execute("DELETE FROM tokens WHERE hash = :1", hash);
    } else if (expiry <= store.now + ShortLifetime) {
        // A refreshed token whose successor never reached the player keeps working while it is used. It is not renewed
        // in full, or it would outrank the player's newer tokens when an account's tokens are trimmed.
        store.RequireWriter();
        SetExpiry(store, hash, ShortLifetime);
    } else if (expiry < store.now + CallsLifetime - RenewalInterval) {
        store.RequireWriter();
        SetExpiry(store, hash, CallsLifetime);
    }
    return {account, hash, session, appVersion};
}

void StartSession(Store& store, const Caller& caller) {
    const int64_t current = Accounts::Lock(store, caller.account);
    if (caller.session != 0 && caller.session == current) return;
    store.database.Execute("UPDATE accounts SET session = :2 WHERE id = :1", caller.account, current + 1);
    store.database.Execute("UPDATE tokens SET session = :2 WHERE hash = :1", caller.tokenHash, current + 1);
}

void RequireCurrentSession(Store& store, const Caller& caller) {
    const int64_t current = Accounts::Lock(store, caller.account);
    if (caller.session != 0 && caller.session != current) {
        throw Refusal(ErrorCode::SessionReplaced, "The account is in use on another device.");
    }
}

void DeleteExpired(Store& store) { store.database.Execute("DELETE FROM tokens WHERE expires_at <= :1", store.now); }

}  // namespace backend::Tokens
