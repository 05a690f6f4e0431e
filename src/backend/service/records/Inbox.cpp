/*
 * Holds a player's mails as one JSON array under a single player-data key. A change loads the
 * whole array, edits it in memory and writes it back, so the account lock taken while loading has
 * to cover the save too. A mail's key doubles as the millisecond at which it expires.
 */
#include "backend/service/records/Inbox.h"

#include <algorithm>

#include "backend/protocol/Names.h"
#include "backend/protocol/Wire.h"
#include "backend/service/records/Accounts.h"
#include "backend/service/records/PlayerData.h"

namespace backend::Inbox {
namespace {

constexpr size_t MaxTitleBytes = 200;
constexpr int MaxDays = 3650;
constexpr int64_t Day = Milliseconds(std::chrono::days(1));

using Mails = std::vector<Json>;

int64_t KeyOf(const Json& mail) { return mail.at("E"); }

Mails Load(Store& store, const std::string& account) {
    Accounts::Lock(store, account);
    const auto text = PlayerData::Read(store, account, DataKey::Inbox);
    return text ? Json::parse(*text).get<Mails>() : Mails();
}

void Save(Store& store, const std::string& account, const Mails& mails) {
    PlayerData::Write(store, account, DataKey::Inbox, ToText(mails));
}

size_t DropExpired(Mails& mails, int64_t now) {
    return std::erase_if(mails, [now](const Json& mail) { return KeyOf(mail) < now; });
}

/// Keys differ by whole days from their times of sending. So two mails could share a key only if those times were
/// the same, which this rules out, or whole days apart to the millisecond, which the caller checks.
int64_t NextSendingTime(Store& store, const std::string& account) {
    // Takes the present time, or one millisecond past the last sending when the clock is not
    // beyond that: 1000 after 1000 gives 1001. The account's row must exist, as the result is
    // dereferenced unchecked.
    return *store.database.Value<int64_t>(
        "UPDATE accounts SET last_mail_at = CASE WHEN last_mail_at < :2 THEN :2 ELSE last_mail_at + 1 END "
        "WHERE id = :1 RETURNING last_mail_at",
        account, store.now);
}

}  // namespace

void Validate(const Mail& mail) {
    Require(mail.title.size() <= MaxTitleBytes, "The mail's title is too long.");
    Require(mail.type >= 0 && mail.id >= 0 && mail.amount > 0, "The mail holds no item.");
    Require(mail.days >= 1 && mail.days <= MaxDays, "A mail lasts from one day to ten years.");
}

int64_t Add(Store& store, const std::string& account, const Mail& mail) {
    Validate(mail);
    Mails mails = Load(store, account);
    // Expired mails make room only once the inbox is full: of 200 mails with 3 expired, 197 stay
    // and the new one fits. With none expired the mail is refused.
    if (mails.size() >= MaxMails && DropExpired(mails, store.now) == 0) {
        throw Refusal(ErrorCode::InboxFull, "The inbox is full.");
    }
    int64_t key = 0;
    do {
        // A two-day mail and a one-day mail sent exactly a day later would both expire at the same
        // millisecond. Another turn takes a later sending time, so the loop moves off the taken
        // key.
        key = NextSendingTime(store, account) + mail.days * Day;
    } while (std::ranges::find(mails, key, KeyOf) != mails.end());
    mails.push_back({{"N", mail.title}, {"T", mail.type}, {"I", mail.id}, {"A", mail.amount}, {"E", key}});
    Save(store, account, mails);
    return key;
}

std::vector<int64_t> Remove(Store& store, const std::string& account, const std::vector<int64_t>& keys) {
    Mails mails = Load(store, account);
    std::vector<int64_t> removed;
    for (const int64_t key : keys) {
        // A key listed twice is returned once, since its mail is gone by the second turn.
        if (std::erase_if(mails, [key](const Json& mail) { return KeyOf(mail) == key; })) removed.push_back(key);
    }
    if (!removed.empty()) Save(store, account, mails);
    return removed;
}

void RemoveExpired(Store& store, const std::string& account) {
    Mails mails = Load(store, account);
    if (DropExpired(mails, store.now) > 0) Save(store, account, mails);
}

}  // namespace backend::Inbox
