/*
 * Counts, splits and fills in UTF-8 texts byte by byte. Braces are ASCII and never occur inside a
 * multi-byte character, so FormatList cannot cut one in two.
 */
#include "frame/format/Strings.h"

#include <charconv>

#include "engine/Numbers.h"

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const unsigned char byte : text) {
        // Bytes of the form 10xxxxxx continue a character and count nothing. A lead byte from 0xF0
        // on starts a code point above U+FFFF, which takes two UTF-16 units: "é" counts 1, an
        // emoji such as U+1F600 counts 2.
        const bool continuation = (byte & 0xC0) == 0x80;
        const bool startsSurrogatePair = byte >= 0xF0;
        if (!continuation) length += startsSurrogatePair ? 2 : 1;
    }
    return length;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a||b" gives "a", "" and "b"; a separator at the very end leaves an empty last piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ToHtmlStringRGB(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end;) {
        const char character = *at++;
        if ((character == '{' || character == '}') && at != end && *at == character) {
            ++at;
        } else if (character == '{') {
            // Only a complete "{n}" with a known argument moves `at`. Otherwise the brace is
            // written below and scanning goes on right behind it, so "{x}" comes out whole.
            size_t index = 0;
            const auto [close, error] = std::from_chars(at, end, index);
            if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
                // The argument is not scanned again, so braces inside it stay as they are.
                result += arguments[index];
                at = close + 1;
                continue;
            }
        }
        result += character;
    }
    return result;
}
