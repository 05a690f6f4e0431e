#pragma once

#include <concepts>
#include <limits>
#include <utility>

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

/// The value as a T, when it is a JSON integer from `min` to `max`. Anything else, such as 1e300 or "7", throws a
/// Json::exception, which makes the answer that holds it one that cannot be read.
template <std::integral T>
T IntegerOf(const Json& value, T min = std::numeric_limits<T>::min(), T max = std::numeric_limits<T>::max()) {
    const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<uint64_t>())
                                                 : value.is_number_integer() && std::in_range<T>(value.get<int64_t>());
    if (!fits || value.get<T>() < min || value.get<T>() > max) {
        throw Json::out_of_range::create(406, "expected an integer in range", &value);
    }
    return value.get<T>();
}

// Reading is strict: a member of the wrong type or range throws a Json::exception.
void to_json(Json& json, const Error& error);
void from_json(const Json& json, Error& error);
void to_json(Json& json, const Statistic& statistic);
void from_json(const Json& json, Statistic& statistic);
void to_json(Json& json, const BoardEntry& entry);
void from_json(const Json& json, BoardEntry& entry);
void to_json(Json& json, const ChatLine& line);
void from_json(const Json& json, ChatLine& line);

}  // namespace backend
