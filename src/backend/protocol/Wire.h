#pragma once

#include <nlohmann/json.hpp>

#include "backend/protocol/Error.h"
#include "backend/protocol/Records.h"

// The JSON forms of the records, for both ends of the protocol. The game itself needs only Client.h.
namespace backend {

using Json = nlohmann::json;

/// Compact text; bytes that are not UTF-8 become replacement characters.
std::string ToText(const Json& json);

/// A discarded value when the text is not JSON or nests deeper than any message does.
Json ParseJson(std::string_view text);

const char* ProviderName(Provider provider);

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Error, code, message, details)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Statistic, name, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeaderboardEntry, accountId, position, value, displayName, avatar)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChatLine, sender, text)

}  // namespace backend
