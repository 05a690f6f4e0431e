#include "backend/service/records/Tokens.h"

#include <fmt/format.h>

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
/// Every call checks its token, so the token and the account's ban come in one read. The ban is looked up by the
/// token's account: as a join, PostgreSQL could estimate from stale statistics that a merge join along the whole
/// accounts index was cheaper, and every call then read tens of thousands of accounts.
constexpr std::string_view GrantQuery =
    "SELECT account, sign_in, tokens.session, expires_at, retired, "
    "(SELECT ban_reason FROM accounts WHERE id = tokens.account) AS ban_reason, "
    "(SELECT banned_until FROM accounts WHERE id = tokens.account) AS banned_until, app_version FROM tokens "
    "WHERE hash = :1 AND purpose = :2 AND expires_at > :3";

void SetExpiry(Store& store, const std::string& hash, int64_t lifetime) {
    store.database.Execute("UPDATE tokens SET expires_at = :2 WHERE hash = :1", hash, store.now + lifetime);
}

/// `signIn` is empty for a new sign-in, whose token then names it.
std::string Add(Store& store, const std::string& account, Purpose purpose, int64_t session, std::string signIn,
                const std::string& appVersion) {
    const auto cutOff = store.database.Value<int64_t>(
        "SELECT expires_at FROM tokens WHERE account = :1 AND purpose = :2 ORDER BY expires_at DESC LIMIT 1 OFFSET :3",
        account, static_cast<int>(purpose), KeptPerAccount - 1);
    if (cutOff) {
        store.database.Execute("DELETE FROM tokens WHERE account = :1 AND purpose = :2 AND expires_at <= :3", account,
                               static_cast<int>(purpose), *cutOff);
    }
    const std::string token = RandomHex(TokenBytes);
    const std::string hash = Sha256Hex(token);
    if (signIn.empty()) signIn = hash;
    store.database.Execute(
        "INSERT INTO tokens (hash, account, purpose, session, expires_at, app_version, sign_in) "
        "VALUES (:1, :2, :3, :4, :5, :6, :7)",
        hash, account, static_cast<int>(purpose), session,
        store.now + (purpose == Purpose::Calls ? CallsLifetime : ShortLifetime), appVersion, signIn);
    return token;
}

}  // namespace

std::string Issue(Store& store, const std::string& account, Purpose purpose, const std::string& appVersion) {
    return Add(store, account, purpose, 0, "", appVersion);
}

// The successor comes first: while it is trimming, the retiring token still ranks among the account's newest, and calls
// that are on their way with it go through. A token that is refreshed again keeps its earlier end.
std::string Refresh(Store& store, const Caller& caller) {
    std::string successor =
        Add(store, caller.account, Purpose::Calls, caller.session, caller.signIn, caller.appVersion);
    store.database.Execute(
        "UPDATE tokens SET retired = 1, expires_at = CASE WHEN expires_at < :2 THEN expires_at ELSE :2 END "
        "WHERE hash = :1",
        caller.tokenHash, store.now + ShortLifetime);
    return successor;
}

Caller Authenticate(Store& store, const std::string& token, Purpose purpose) {
    const std::string hash = Sha256Hex(token);
    static const std::string statement = std::string(GrantQuery);
    return Admit(
        store, hash, purpose,
        store.database.Row<std::string, std::string, int64_t, int64_t, int64_t, std::string, int64_t, std::string>(
            statement.c_str(), hash, static_cast<int>(purpose), store.now));
}

std::string WithGrant(std::string_view read) {
    return fmt::format("WITH caller AS ({}) SELECT caller.*, more.* FROM caller CROSS JOIN LATERAL ({}) AS more",
                       GrantQuery, read);
}

Caller Admit(Store& store, const std::string& hash, Purpose purpose, const std::optional<Grant>& grant) {
    if (!grant) throw Refusal(ErrorCode::NotAuthenticated, "Please sign in again.");
    const auto& [account, signIn, session, expiry, retired, banReason, bannedUntil, appVersion] = *grant;
    Accounts::RequireUnbanned(store, banReason, bannedUntil);
    if (purpose == Purpose::Chat) {
        // A chat token opens one connection, so a copy taken on its way opens none after it.
        // Two connections racing with one token both find it, but only one takes it away.
        store.RequireWriter();
        if (!store.database.Row<std::string>("DELETE FROM tokens WHERE hash = :1 RETURNING hash", hash)) {
            throw Refusal(ErrorCode::NotAuthenticated, "Please sign in again.");
        }
    } else if (!retired && expiry < store.now + CallsLifetime - RenewalInterval) {
        // A refreshed token is not renewed: it ends a few minutes after the refresh, however much it is used.
        store.RequireWriter();
        SetExpiry(store, hash, CallsLifetime);
    }
    return {account, hash, signIn, session, appVersion};
}

// Every token of the sign-in joins the session, so that a refresh that crossed the stamp's writing does not leave the
// player with a token of no session.
void StartSession(Store& store, const Caller& caller) {
    const int64_t current = Accounts::Lock(store, caller.account);
    if (caller.session != 0 && caller.session == current) return;
    store.database.Execute("UPDATE accounts SET session = :2 WHERE id = :1", caller.account, current + 1);
    store.database.Execute("UPDATE tokens SET session = :3 WHERE account = :1 AND sign_in = :2", caller.account,
                           caller.signIn, current + 1);
}

void RequireCurrentSession(Store& store, const Caller& caller) {
    if (caller.session != Accounts::Lock(store, caller.account)) {
        throw Refusal(ErrorCode::SessionReplaced, "The account is in use on another device.");
    }
}

void DeleteExpired(Store& store) { store.database.Execute("DELETE FROM tokens WHERE expires_at <= :1", store.now); }

}  // namespace backend::Tokens
