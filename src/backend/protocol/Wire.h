#pragma once

#include <concepts>
#include <nlohmann/json.hpp>

#include "backend/protocol/Error.h"
#include "backend/protocol/Records.h"

// The JSON forms of the records, for both ends of the protocol. The game itself needs only Client.h.
namespace backend {

using Json = nlohmann::json;
/// Keeps its keys in the order they were written, as the scripts' arguments go out. It is not for reading what
/// others send: finding a key walks them all.
using OrderedJson = nlohmann::ordered_json;

/// Compact text; bytes that are not UTF-8 become replacement characters.
std::string ToText(const Json& json);
template <std::same_as<OrderedJson> Ordered>
std::string ToText(const Ordered& json) {
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

/// A discarded value when the text is not JSON or nests deeper than any message does.
Json ParseJson(std::string_view text);

const char* ProviderName(Provider provider);

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Error, code, message, details)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Statistic, name, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoardEntry, accountId, position, value, displayName, avatar)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChatLine, sender, text)

}  // namespace backend
