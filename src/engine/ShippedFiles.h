#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// A file that ships with the game, under share/tireless beside the program's bin folder.
std::filesystem::path ShippedFile(const std::filesystem::path& relative);

/// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
