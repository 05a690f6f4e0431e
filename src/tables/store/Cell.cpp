/*
 * Turns the text of a data file into typed field values. Cell::Assign visits the variant, and the
 * type of the pointer held there picks the Parse overload; lists call Parse again for each entry
 * and vectors for each component. Parse reports malformed text by returning false, which Assign
 * turns into an Error.
 */
#include "tables/store/Cell.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "tables/Database.h"

namespace Table {
namespace {

template <class Number>
    requires std::is_arithmetic_v<Number>
bool Parse(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12x" fails, as do an empty text and a number out of
    // range. from_chars accepts "inf" and "nan" for floats, hence the last test.
    return error == std::errc() && stop == end && std::isfinite(number);
}

bool Parse(std::string_view text, bool& flag) {
    flag = text == "true";
    return flag || text == "false";
}

bool Parse(std::string_view text, std::string& string) {
    string = text;
    return true;
}

template <class... Floats>
bool ParseComponents(std::string_view text, Floats&... components) {
    const auto parts = Split(text, ',');
    size_t next = 0;
    // The count is compared first, so parts is not read past its end. The fold then runs left to
    // right: "0,0,500" gives a Vec3 x 0, y 0 and z 500, while "0,0" fails.
    return parts.size() == sizeof...(components) && (Parse(parts[next++], components) && ...);
}

bool Parse(std::string_view text, Vec2& v) { return ParseComponents(text, v.x, v.y); }
bool Parse(std::string_view text, Vec3& v) { return ParseComponents(text, v.x, v.y, v.z); }
bool Parse(std::string_view text, Vec4& v) { return ParseComponents(text, v.x, v.y, v.z, v.w); }

template <class Entry>
bool Parse(std::string_view text, std::vector<Entry>& list) {
    for (std::string_view part : Split(text, ';')) {
        if (!Parse(part, list.emplace_back())) return false;
    }
    return true;
}

template <class List>
bool Parse(std::string_view text, std::optional<List>& list) {
    return text == "-" || Parse(text, list.emplace());
}

}  // namespace

std::string_view Cell::Type() const {
    static constexpr std::string_view Names[] = {"int",   "float",    "bool",   "string", "vec2",   "vec3",   "vec4",
                                                 "int[]", "string[]", "vec2[]", "vec3[]", "vec4[]", "vec3[]?"};
    // Names must follow the order of the variant's alternatives; this checks only that their
    // number agrees.
    static_assert(std::size(Names) == std::variant_size_v<decltype(field)>);
    return Names[field.index()];
}

void Cell::Assign(std::string_view text) const {
    std::visit(
        [&]<class Value>(Value* target) {
            // Parse can leave a value half filled when it fails, so it works on a fresh one and
            // the field changes only on success.
            Value value{};
            if (!Parse(text, value)) throw Error(fmt::format("column {}: \"{}\" is no {}", column, text, Type()));
            *target = std::move(value);
        },
        field);
}

std::function<void()> Cell::Snapshot() const {
    // Holds the field's address, not the Cell, so the row must still stand in the same place when
    // the function runs.
    return std::visit(
        [](auto* target) -> std::function<void()> { return [target, kept = *target] { *target = kept; }; }, field);
}

// The parts are views into the text, which must outlive them. Empty parts are kept: "1;;3" gives
// "1", "" and "3".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

}  // namespace Table
