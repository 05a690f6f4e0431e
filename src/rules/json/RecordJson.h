#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

/// Strict JSON for the records that the backend stores. A record type specialises Fields to name its keys.
/// A missing key, and null for a text or a list, keeps the default; a value of any other wrong type or range fails.
namespace RecordJson {

using Json = nlohmann::ordered_json;

/// `static void Visit(auto& record, auto field)` calls `field(key, member)` for each member.
template <class Record>
struct Fields;

inline void Require(bool fits, const char* expected) {
    if (!fits) throw std::invalid_argument(fmt::format("expected {}", expected));
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::signed_integral<T>) {
        Require(json.is_number_integer(), "an integer");
        Require(
            json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>()),
            "a smaller integer");
        value = json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        Require(json.is_string() || json.is_null(), "a text");
        if (json.is_string()) value = json.get<std::string>();
    } else if constexpr (std::ranges::range<T>) {
        Require(json.is_array() || json.is_null(), "a list");
        for (const Json& element : json) Read(element, value.emplace_back());
    } else {
        Require(json.is_object(), "an object");
        Fields<T>::Visit(value, [&](const char* key, auto& member) {
            if (const auto found = json.find(key); found != json.end()) Read(*found, member);
        });
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::signed_integral<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(Write(element));
        return list;
    } else {
        Json object = Json::object();
        Fields<T>::Visit(value, [&](const char* key, const auto& member) { object[key] = Write(member); });
        return object;
    }
}

template <class T>
std::string ToText(const T& value) {
    return Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
std::optional<T> FromText(std::string_view text, std::string_view what) {
    // The library copies nested values recursively, so hostile nesting could exhaust the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int MaxDepth = 16;
        Require(depth <= MaxDepth, "less nesting");
        return true;
    };
    try {
        T value;
        Read(Json::parse(text, limitDepth), value);
        return value;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Cannot read {}: {}", what, error.what()));
        return std::nullopt;
    }
}

}  // namespace RecordJson
