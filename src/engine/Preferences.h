#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

/// The key-value store of settings and saves. Reads and writes touch only memory; the platform collects the changes
/// between frames, so whatever one frame wrote reaches the disk together.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// A key without a value was deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;

    explicit Preferences(Values stored = {}) : _values(std::move(stored)) {}

    bool HasKey(std::string_view key) const { return _values.contains(key) || _later.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    /// As SetString, for a value that is costly to make and may be written many times a frame: `make` runs once, when
    /// the key is next read or the changes are collected, and gives what is then current.
    void SetStringLater(std::string_view key, std::function<std::string()> make);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);

    const Values& All() const;
    /// What has changed since the last call.
    Changes TakeChanges();

    /// Returns once every change so far is on the disk, where the platform keeps the values on one. It waits for the
    /// disk: for what must be there before others are told of it.
    void Keep() {
        if (_keep) _keep();
    }
    /// The platform's, which writes the changes and waits for the disk.
    void SetKeeper(std::function<void()> keep) { _keep = std::move(keep); }

private:
    void MakeLater(std::string_view key) const;

    // What is made later is part of the values already, so reading it changes nothing that a reader could see.
    mutable Values _values;
    mutable std::map<std::string, std::function<std::string()>, std::less<>> _later;
    std::set<std::string> _changed;
    std::function<void()> _keep;
};

/// The running device's store.
Preferences& Prefs();
