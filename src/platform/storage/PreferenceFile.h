#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/Preferences.h"

struct sqlite3;

/// The preferences' SQLite file, for one thread at a time. Every failure is a std::runtime_error.
class PreferenceFile {
public:
    /// The file can be read, but is not a sound preference store.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Creates a missing file, and checks one that exists.
    explicit PreferenceFile(const std::filesystem::path& path);
    /// The values of a copy, which is only read; throws Damaged when it is not a sound store.
    static Preferences::Values ReadCopy(const std::filesystem::path& path);
    /// Whether the file is there and holds nothing, not even in its log.
    static bool IsEmpty(const std::filesystem::path& path);

    Preferences::Values Read();
    /// Durably, and either all of them or none.
    void Write(const Preferences::Changes& changes);
    /// Writes the store as it stands into a new file, which the caller syncs.
    void CopyTo(const std::filesystem::path& path);

private:
    PreferenceFile();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};
