#pragma once

#include "backend/protocol/Records.h"
#include "backend/service/storage/Store.h"

// Each of these locks the account.
namespace backend::Inbox {

inline constexpr size_t MaxMails = 200;

/// Refuses a mail that makes no sense.
void Validate(const Mail& mail);

/// Returns the mail's key, which is unique in the inbox. Refuses with InboxFull.
int64_t Add(Store& store, const std::string& account, const Mail& mail);
/// Returns the keys that were found.
std::vector<int64_t> Remove(Store& store, const std::string& account, const std::vector<int64_t>& keys);
void RemoveExpired(Store& store, const std::string& account);

}  // namespace backend::Inbox
