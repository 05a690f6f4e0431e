#include "backend/protocol/Wire.h"

#include "backend/protocol/Connection.h"

namespace backend {

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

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
            if (character == '\\') ++index;
        } else if (character == '[' || character == '{') {
            if (++depth > MaxDepth) return Json::value_t::discarded;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return Json::parse(text, nullptr, false);
}

const char* ProviderName(Provider provider) {
    constexpr const char* Names[] = {"GameAccount", "GameCenter", "Device", "Custom"};
    return Names[static_cast<size_t>(provider)];
}

std::string ErrorAnswer(const Error& error) { return ToText({{"error", error}}); }

}  // namespace backend
