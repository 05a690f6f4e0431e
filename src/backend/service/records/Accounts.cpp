/*
 * Keeps accounts with their credentials, names, bans and consents as database rows, holding no
 * state of its own between calls. Functions that need an account to exist throw a Refusal when its
 * row is missing, while the finders return an empty optional. Lock holds the account's row for the
 * rest of the transaction, and Delete starts with it. Uniqueness of names is left to the database,
 * whose duplicate error SetName turns into a refusal.
 */
#include "backend/service/records/Accounts.h"

#include <fmt/format.h>

#include "backend/protocol/Names.h"
#include "backend/protocol/Secrets.h"
#include "backend/protocol/Wire.h"
#include "backend/service/records/Boards.h"
#include "frame/text/BadWords.h"

namespace backend::Accounts {
namespace {

Refusal NotFound() { return {ErrorCode::AccountNotFound, "There is no such account."}; }

/// Ids start with the time, so that new accounts go in beside each other in the indexes of their rows and not all over,
/// which spares the disk pages. Accounts created in one millisecond share 24 random bits, and the rare twin is refused
/// by the key and made again.
std::string NewId(int64_t now) {
    // Ten hex digits of time leave six of the 16 for chance, which are 3 random bytes.
    constexpr size_t TimeDigits = 10, RandomBytes = (IdLength - TimeDigits) / 2;
    // Keeps the low 40 bits of the milliseconds, as each hex digit holds 4. The prefix thus starts
    // over about every 35 years, and ids sort by time only within such a span.
    constexpr int64_t TimeMask = (int64_t{1} << (4 * TimeDigits)) - 1;
    return fmt::format("{:0{}x}", now & TimeMask, TimeDigits) + RandomHex(RandomBytes);
}

/// The secrets are long and random, so a fast hash without salt is enough, and can be looked up.
std::string HashOf(const Credential& credential) {
    // The provider is part of the hashed text, so the same secret from two providers gives two
    // different credentials.
    return Sha256Hex(std::string(ProviderName(credential.provider)) + ":" + credential.secret);
}

/// Names that differ only in the case of their Latin letters or in trailing blanks are taken for one another.
std::string KeyOf(std::string_view name) { return Lowered(TrimEnd(name)); }

}  // namespace

std::string Create(Store& store, const std::string& tags, int64_t lastLogin) {
    const std::string account = NewId(store.now);
    store.database.Execute("INSERT INTO accounts (id, tags, created_at, last_login_at) VALUES (:1, :2, :3, :4)",
                           account, tags, store.now, lastLogin);
    return account;
}

void Delete(Store& store, const std::string& account) {
    // Refuses a missing account before anything is removed, and holds off other changes to its row
    // until the transaction ends.
    Lock(store, account);
    // Takes the scores out through the boards, which also lowers their player totals; deleting the
    // score rows alone would leave the player counted.
    Boards::Withdraw(store, account);
    store.database.Execute("DELETE FROM reports WHERE reported = :1", account);
    store.database.Execute("DELETE FROM accounts WHERE id = :1", account);
}

void RequireExisting(Store& store, const std::string& account) {
    if (!store.database.Value<int64_t>("SELECT 1 FROM accounts WHERE id = :1", account)) throw NotFound();
}

int64_t Lock(Store& store, const std::string& account) {
    // Setting the session to itself changes no value, but as an update it takes the lock that a
    // plain SELECT would not.
    const auto session =
        store.database.Value<int64_t>("UPDATE accounts SET session = session WHERE id = :1 RETURNING session", account);
    if (!session) throw NotFound();
    return *session;
}

void RequireAdmitted(Store& store, const std::string& account) {
    const auto ban = store.database.Row<std::string, int64_t>(
        "SELECT ban_reason, banned_until FROM accounts WHERE id = :1", account);
    if (!ban) throw NotFound();
    const auto& [reason, until] = *ban;
    RequireUnbanned(store, reason, until);
}

void RequireUnbanned(const Store& store, const std::string& reason, int64_t until) {
    // A ban is over at the very millisecond it names, and a time of 0 means no ban.
    if (until <= store.now) return;
    // Forever is the largest 64-bit number and no real date, so it is given as a fixed text
    // instead of being converted.
    const std::string end = until == Forever ? IndefiniteBan : DateTime::FromUnixMilliseconds(until).ToString();
    throw Refusal(ErrorCode::AccountBanned, "The account is banned.", {{reason, {end}}});
}

void Ban(Store& store, const std::string& account, const std::string& reason, int64_t until) {
    // An UPDATE of a missing account would change no row and pass unnoticed. The new ban replaces
    // an earlier one, even a longer one. Only the row is written here; it is
    // ChatLog::NoteExclusion that makes the chat hubs check their connected members again.
    RequireExisting(store, account);
    store.database.Execute("UPDATE accounts SET ban_reason = :2, banned_until = :3 WHERE id = :1", account, reason,
                           until);
}

std::optional<std::string> FindByCredential(Store& store, const Credential& credential) {
    return store.database.Value<std::string>("SELECT account FROM credentials WHERE hash = :1", HashOf(credential));
}

void AddCredential(Store& store, const std::string& account, const Credential& credential) {
    store.database.Execute("INSERT INTO credentials VALUES (:1, :2, :3)", HashOf(credential), account,
                           ProviderName(credential.provider));
}

void Link(Store& store, const std::string& account, const Credential& credential, bool force) {
    // A link that is already in place counts as success, with or without `force`.
    if (FindByCredential(store, credential) == account) return;
    // One statement clears both obstacles: this credential on another account, and another
    // credential of the same provider on this account. Up to two rows can go.
    const auto replaced = store.database.Rows<std::string>(
        "DELETE FROM credentials WHERE hash = :1 OR (account = :2 AND provider = :3) RETURNING account",
        HashOf(credential), account, ProviderName(credential.provider));
    // The rows are already deleted at this point, so the transaction must be rolled back when this
    // is thrown for the old links to survive.
    if (!replaced.empty() && !force) throw Refusal(ErrorCode::AlreadyLinked, "Another link is in the way.");
    AddCredential(store, account, credential);
}

SignInResult RecordSignIn(Store& store, const std::string& account) {
    // Read before the update below, which overwrites the previous sign-in time that the result
    // reports.
    const auto row = store.database.Row<std::string, std::string, int64_t>(
        "SELECT name, avatar, last_login_at FROM accounts WHERE id = :1", account);
    if (!row) throw NotFound();
    store.database.Execute("UPDATE accounts SET last_login_at = :2 WHERE id = :1", account, store.now);
    const auto& [name, avatar, lastLogin] = *row;
    SignInResult result{.accountId = account, .displayName = name, .avatar = avatar};
    // On the first sign-in the stored time is 0, and the result then carries no last login instead
    // of a date in 1970.
    if (lastLogin != 0) result.lastLoginTime = DateTime::FromUnixMilliseconds(lastLogin);
    return result;
}

std::optional<std::string> FindByName(Store& store, const std::string& name) {
    // The exact spelling goes first. If that finds nothing, "ANNA " is looked up as "anna" and
    // finds the account named "Anna".
    if (auto exact = store.database.Value<std::string>("SELECT id FROM accounts WHERE name = :1", name)) return exact;
    return store.database.Value<std::string>("SELECT id FROM accounts WHERE name_key = :1", KeyOf(name));
}

std::string NameOf(Store& store, const std::string& account) {
    // A missing account also gives an empty name, not a refusal.
    return store.database.Value<std::string>("SELECT name FROM accounts WHERE id = :1", account).value_or("");
}

void SetName(Store& store, const std::string& account, const std::string& name) {
    try {
        // Name and key change together, so that FindByName agrees with the name shown. There is no
        // look-up beforehand: the database decides, so two players asking at once cannot both get
        // the name.
        store.database.Execute("UPDATE accounts SET name = :2, name_key = :3 WHERE id = :1", account, name,
                               KeyOf(name));
    } catch (const DatabaseError& error) {
        // Other database failures pass through unchanged and are not mistaken for a taken name.
        if (!error.duplicate) throw;
        throw Refusal(ErrorCode::NameNotAvailable, "The name is not available.");
    }
}

void SetAvatar(Store& store, const std::string& account, const std::string& avatar) {
    store.database.Execute("UPDATE accounts SET avatar = :2 WHERE id = :1", account, avatar);
}

void SetConsent(Store& store, const std::string& account, const Statistic& consent) {
    // The first answer inserts a row and later ones overwrite its value, so an account has one row
    // for each consent.
    store.database.Execute(
        "INSERT INTO consents VALUES (:1, :2, :3) ON CONFLICT (account, name) DO UPDATE SET value = excluded.value",
        account, consent.name, consent.value);
}

std::vector<Statistic> Consents(Store& store, const std::string& account) {
    std::vector<Statistic> consents;
    for (const auto& [name, value] : store.database.Rows<std::string, int>(
             "SELECT name, value FROM consents WHERE account = :1 ORDER BY name", account)) {
        consents.push_back({name, value});
    }
    return consents;
}

}  // namespace backend::Accounts
