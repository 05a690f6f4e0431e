/*
 * Turns the members of a JSON object into C++ values, checking type and size on the way. The
 * public readers fetch through Member, which refuses an absent key, and hand texts and integers to
 * AsText and AsInteger. A member that fails a test ends in Check, whose Refusal names the key.
 * Flag accepts an absent key; for other optional members the caller asks Has first.
 */
#include "backend/service/calls/Arguments.h"

#include <fmt/format.h>

#include "backend/service/storage/Store.h"

namespace backend {
namespace {

constexpr int64_t MaxInteger = std::numeric_limits<int64_t>::max();

void Check(bool valid, const char* key) {
    if (!valid) throw Refusal(ErrorCode::InvalidRequest, fmt::format("\"{}\" is missing, invalid or too large.", key));
}

/// PostgreSQL would silently cut a text short at a null character.
const std::string& Checked(const std::string& text, size_t maxBytes, const char* key) {
    // The size counts bytes, not characters: a three-byte UTF-8 letter uses up three of maxBytes.
    Check(text.size() <= maxBytes && text.find('\0') == std::string::npos, key);
    return text;
}

const std::string& AsText(const Json& value, size_t maxBytes, const char* key) {
    Check(value.is_string(), key);
    return Checked(value.get_ref<const std::string&>(), maxBytes, key);
}

int64_t AsInteger(const Json& value, const char* key) {
    // is_number_integer is also true for unsigned numbers, so 9223372036854775808 passes the first
    // test and is stopped by the second; as an int64_t it would turn negative. A float such as 1.0
    // is refused.
    Check(value.is_number_integer() && (!value.is_number_unsigned() || value.get<uint64_t>() <= MaxInteger), key);
    return value;
}

}  // namespace

Arguments::Arguments(const Json& object) : _object(object) { Require(object.is_object(), "Expected a JSON object."); }

const Json& Arguments::Member(const char* key) const {
    Check(Has(key), key);
    // operator[] on a const object cannot add an absent key and is undefined for one, so the check
    // has to come first.
    return _object[key];
}

std::string Arguments::Text(const char* key, size_t maxBytes) const { return AsText(Member(key), maxBytes, key); }

int64_t Arguments::Integer(const char* key, int64_t min, int64_t max) const {
    const int64_t value = AsInteger(Member(key), key);
    Check(value >= min && value <= max, key);
    return value;
}

int Arguments::Int(const char* key) const {
    return static_cast<int>(Integer(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Arguments::Flag(const char* key) const {
    // An explicit null counts as present, so it is refused below and not read as false.
    if (!Has(key)) return false;
    Check(Member(key).is_boolean(), key);
    return Member(key);
}

const Json& Arguments::Object(const char* key) const {
    Check(Member(key).is_object(), key);
    return Member(key);
}

const Json& Arguments::List(const char* key, size_t maxSize) const {
    const Json& list = Member(key);
    Check(list.is_array() && list.size() <= maxSize, key);
    return list;
}

std::vector<std::string> Arguments::TextList(const char* key, size_t maxSize, size_t maxBytes) const {
    std::vector<std::string> texts;
    for (const Json& item : List(key, maxSize)) texts.push_back(AsText(item, maxBytes, key));
    return texts;
}

std::vector<int64_t> Arguments::IntegerList(const char* key, size_t maxSize) const {
    std::vector<int64_t> integers;
    for (const Json& item : List(key, maxSize)) integers.push_back(AsInteger(item, key));
    return integers;
}

Values Arguments::TextMap(const char* key, size_t maxSize, size_t maxBytes) const {
    const Json& object = Object(key);
    Check(object.size() <= maxSize, key);
    Values values;
    for (const auto& item : object.items()) {
        // An entry's key is held to MaxKeyBytes, whatever maxBytes allows its value. A refusal
        // names the outer member, not the entry.
        values.emplace(Checked(item.key(), MaxKeyBytes, key), AsText(item.value(), maxBytes, key));
    }
    return values;
}

}  // namespace backend
