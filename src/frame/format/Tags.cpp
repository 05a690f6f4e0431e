/*
 * Puts the non-character behind each '<', so in "<b>" the tag name no longer follows the bracket
 * directly.
 */
#include "frame/format/Tags.h"

std::string EscapeTags(std::string_view text) {
    constexpr char TagEscapeUtf8[] = "\uFDD0";
    std::string escaped;
    for (const char character : text) {
        escaped += character;
        if (character == '<') escaped += TagEscapeUtf8;
    }
    return escaped;
}
