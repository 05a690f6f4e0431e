#pragma once

#include <filesystem>
#include <system_error>

namespace backend {

/// Waits until the names in `folder` are on the disk. As with SQLite, a folder that cannot be synced is let be: the
/// answer says whether it was.
bool SyncFolder(const std::filesystem::path& folder);

/// Makes `folder` and each missing folder that holds it, and syncs each new name into the folder that holds it, so that
/// a power cut cannot take what the folder was made for. Like std::filesystem::create_directories, answers whether it
/// made any.
bool CreateFoldersDurably(const std::filesystem::path& folder, std::error_code& error);

}  // namespace backend
