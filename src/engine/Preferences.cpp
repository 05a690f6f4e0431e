/*
 * Keeps values as text by key and converts numbers on the way in and out. A value may also be
 * given as a function, which waits in _later until its key is read and then becomes an ordinary
 * entry in _values. Writes and deletions note their key in _changed, which TakeChanges empties
 * into one batch.
 */
#include "engine/Preferences.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Device.h"

namespace {

template <class Number>
Number ReadNumber(const std::string& text, Number fallback) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits: "12" reads as 12, while "12x", an empty text or
    // an overflow gives the fallback.
    return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

}  // namespace

void Preferences::MakeLater(std::string_view key) const {
    const auto later = _later.find(key);
    if (later == _later.end()) return;
    // The key may be the map's own, which goes with its entry.
    std::string name = later->first;
    const auto make = std::move(later->second);
    // Erasing before the call lets a function that reads its own key get the older stored value
    // instead of calling itself again.
    _later.erase(later);
    _values.insert_or_assign(std::move(name), make());
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    MakeLater(key);
    const auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ReadNumber(GetString(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ReadNumber(GetString(key), fallback); }

void Preferences::SetString(std::string_view key, std::string value) {
    _changed.emplace(key);
    // A function left waiting would replace this newer value at the next read.
    if (const auto later = _later.find(key); later != _later.end()) _later.erase(later);
    _values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::SetStringLater(std::string_view key, std::function<std::string()> make) {
    _changed.emplace(key);
    _later.insert_or_assign(std::string(key), std::move(make));
}

const Preferences::Values& Preferences::All() const {
    while (!_later.empty()) MakeLater(_later.begin()->first);
    return _values;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

// Gives the shortest text that reads back as the same float, such as "0.1" for 0.1f.
void Preferences::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    // A value still waiting may be absent from _values, so both maps count. Deleting an unknown
    // key records no change.
    const bool later = _later.erase(std::string(key)) > 0;
    if (_values.erase(std::string(key)) > 0 || later) _changed.emplace(key);
}

Preferences::Changes Preferences::TakeChanges() {
    Changes changes;
    for (const std::string& key : _changed) {
        // A key set three times appears once, with its last value, and a deleted key appears with
        // none. Reading here also runs a waiting function.
        changes[key] = HasKey(key) ? std::optional(GetString(key)) : std::nullopt;
    }
    _changed.clear();
    return changes;
}

Preferences& Prefs() { return Device::Current().preferences; }
