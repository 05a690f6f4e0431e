#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Table {

/// Design data that is missing, damaged or does not fit the game. The message says which.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The data file that ships with the game. The first table access opens it.
std::filesystem::path DataFile();

/// Replaces every table with the content of a data file, ending the life of all rows.
/// Throws Error and changes nothing when the file is damaged. A table that the file lacks, or whose columns do not
/// fit its row class, is logged and throws Error at each access.
void Load(std::string_view content);

}  // namespace Table
