/*
 * Makes folders whose names outlast a power cut. A new folder is an entry in its parent, so after
 * making each one the code syncs the parent, not the new folder itself.
 */
#include "backend/protocol/Folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace backend {

bool SyncFolder(const std::filesystem::path& folder) {
    // A relative path of one part has an empty parent, which stands for the current folder.
    const int entries = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entries < 0) return false;
    const bool synced = fsync(entries) == 0;
    close(entries);
    return synced;
}

bool CreateFoldersDurably(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    std::vector<std::filesystem::path> missing;
    // Climbs from the folder to the nearest existing ancestor, so the missing levels are listed
    // innermost first and made in reverse.
    for (std::filesystem::path level = folder.lexically_normal();
         !level.empty() && !std::filesystem::exists(level, error); level = level.parent_path()) {
        if (error) return false;
        // A path ending in a slash first yields a level without a name, the same folder as the
        // next one up.
        if (level.has_filename()) missing.push_back(level);
        if (level == level.parent_path()) break;
    }
    bool made = false;
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        if (!std::filesystem::create_directory(*level, error)) {
            if (error) return false;
            // Something else made this folder in the meantime, which is no failure.
            continue;
        }
        made = true;
        SyncFolder(level->parent_path());
    }
    return made;
}

}  // namespace backend
