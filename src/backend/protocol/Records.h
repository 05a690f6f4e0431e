#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace backend {

/// Player data or title data by key. A key without a value is absent.
using Values = std::map<std::string, std::string>;

enum class Provider { GameAccount, GameCenter, Device, Custom };

/// Whoever knows the secret owns the account, so it must be 16 to 256 bytes long. The service keeps only its hash.
struct Credential {
    Provider provider = Provider::GameAccount;
    std::string secret;
};

struct SignInRequest {
    Credential credential;
    /// Checked unless empty.
    std::string titleId;
    bool createAccount = true;
    /// Notes on the sign-in, such as the store or the device model, kept with a new account.
    Values tags;
    /// The game's own version, which the service checks against the accepted versions.
    std::string appVersion;
};

struct Statistic {
    std::string name;
    int value = 0;

    bool operator==(const Statistic&) const = default;
};

struct SignInResult {
    std::string accountId;
    /// The sign-in before this one; none for a new account.
    std::optional<DateTime> lastLoginTime;
    /// Empty until set.
    std::string displayName;
    std::string avatar;
    std::vector<Statistic> statistics;
};

struct BoardEntry {
    std::string accountId;
    /// 0 is the best.
    int position = 0;
    int value = 0;
    std::string displayName;
    std::string avatar;
};
using BoardEntries = std::vector<BoardEntry>;

struct NewsItem {
    DateTime timestamp;
    std::string title;
    std::string body;
};

/// A mail to be sent. In "Inbox" it is {"N", "T", "I", "A", "E"}, where "E", its end in Unix milliseconds, is its key.
struct Mail {
    std::string title;
    int type = 0;
    int id = 0;
    int amount = 0;
    /// How long it waits in the inbox.
    int days = 0;
};

enum class CouponResult { Applied = 0, Used = 1, Expired = 2, Unknown = 3 };

struct ChatLine {
    /// The account id, stamped by the service.
    std::string sender;
    std::string text;

    bool operator==(const ChatLine&) const = default;
};

}  // namespace backend
