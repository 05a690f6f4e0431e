#pragma once

#include <filesystem>

/// The folder of the player's files, held for one running game. The system frees the hold when the process dies.
class DataFolder {
public:
    /// Creates it if need be. Throws std::runtime_error when it is unwritable or another game holds it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lockFile = -1;
};
