#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backend/service/storage/Store.h"

namespace backend {

/// Letters, digits, '-', '_' and '.', but no '.' at the start: such a name cannot lead out of a folder.
bool IsPatchName(std::string_view name);

/// The file at an address that starts with PatchPath. None for any other address, and for links.
std::optional<std::string> ReadPatch(const std::filesystem::path& folder, std::string_view address);

/// The patch at the address, when it is offered to everyone or the token (which may be empty) is a master's.
std::optional<std::string> FetchPatch(Store& store, const std::filesystem::path& folder, std::string_view address,
                                      const std::string& token);

/// The folder "patches" beside an SQLite file, or in the working folder for PostgreSQL.
std::filesystem::path DefaultPatchFolder(const std::string& database);

}  // namespace backend
