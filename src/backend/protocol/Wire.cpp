/*
 * Converts the protocol's records to and from JSON. The to_json and from_json overloads are found
 * by the JSON library itself, so writing an error into an object or reading a list of entries goes
 * through them without being named. The readers throw when a field is missing or of the wrong
 * type, so whoever reads an answer must be ready to catch.
 */
#include "backend/protocol/Wire.h"

#include "backend/protocol/Connection.h"

namespace backend {

// Bytes that are not valid UTF-8 are written as the replacement character; by default dump() would
// throw on them.
std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Measures the nesting in one pass before parsing. Text that is too deep or malformed gives a
// discarded value and no exception, so callers must check for it or expect later access to throw.
Json ParseJson(std::string_view text) {
    // Copying and writing a value recurse, so unbounded nesting would overflow the stack.
    constexpr int MaxDepth = 16;
    int depth = 0;
    bool inString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string. Brackets inside
            // strings do not count as nesting.
            if (character == '\\') ++index;
        } else if (character == '[' || character == '{') {
            // Sixteen open brackets pass, and the seventeenth refuses the text.
            if (++depth > MaxDepth) return Json::value_t::discarded;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return Json::parse(text, nullptr, false);
}

const char* ProviderName(Provider provider) {
    // Indexed by the enum's value, so the order must follow Provider.
    constexpr const char* Names[] = {"GameAccount", "GameCenter", "Device", "Custom"};
    return Names[static_cast<size_t>(provider)];
}

void to_json(Json& json, const Error& error) {
    json = {{"code", error.code}, {"message", error.message}, {"details", error.details}};
}

void from_json(const Json& json, Error& error) {
    error.code = IntegerOf<int>(json.at("code"));
    json.at("message").get_to(error.message);
    json.at("details").get_to(error.details);
}

void to_json(Json& json, const Statistic& statistic) { json = {{"name", statistic.name}, {"value", statistic.value}}; }

void from_json(const Json& json, Statistic& statistic) {
    json.at("name").get_to(statistic.name);
    statistic.value = IntegerOf<int>(json.at("value"));
}

void to_json(Json& json, const BoardEntry& entry) {
    json = {{"accountId", entry.accountId},
            {"position", entry.position},
            {"value", entry.value},
            {"displayName", entry.displayName},
            {"avatar", entry.avatar}};
}

// The upper limit on the position leaves room to add 1 without overflow.
void from_json(const Json& json, BoardEntry& entry) {
    json.at("accountId").get_to(entry.accountId);
    // Shown counted from 1.
    entry.position = IntegerOf<int>(json.at("position"), 0, std::numeric_limits<int>::max() - 1);
    entry.value = IntegerOf<int>(json.at("value"));
    json.at("displayName").get_to(entry.displayName);
    json.at("avatar").get_to(entry.avatar);
}

void to_json(Json& json, const ChatLine& line) { json = {{"sender", line.sender}, {"text", line.text}}; }

void from_json(const Json& json, ChatLine& line) {
    json.at("sender").get_to(line.sender);
    json.at("text").get_to(line.text);
}

// The error becomes the object under "error", with its code, message and details.
std::string ErrorAnswer(const Error& error) { return ToText({{"error", error}}); }

}  // namespace backend
