/*
 * Keeps up to three copies of the store file and can put one back. Keep only sets a flag;
 * TakeIfAsked, on the writer's thread, makes the copy, moves the older ones down a slot and
 * renames the new one into slot 1. RestoreNewest and Copies go through the slots from the newest
 * and pass over those that cannot be read.
 */
#include "platform/storage/BackupSlots.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/storage/PreferenceFile.h"

namespace {

namespace fs = std::filesystem;

/// Waits until the file's bytes, or a folder's names, are on the disk.
void Sync(const fs::path& path) {
    // Read-only, because a folder cannot be opened for writing.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || fsync(descriptor) != 0) {
        if (descriptor >= 0) close(descriptor);
        throw std::runtime_error(fmt::format("cannot sync {}", path.string()));
    }
    close(descriptor);
}

fs::path Temporary(const fs::path& path) { return path.string() + ".new"; }

/// Replaces `target` by a synced copy of `source`.
void CopyDurably(const fs::path& source, const fs::path& target) {
    const fs::path temporary = Temporary(target);
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
    Sync(temporary);
    fs::rename(temporary, target);
    // The rename itself survives a power cut only once the folder is synced.
    Sync(target.parent_path());
}

}  // namespace

fs::path BackupSlots::Slot(int number) const { return fmt::format("{}.backup-{}", _store.string(), number); }

bool BackupSlots::RestoreNewest() const {
    for (int number = 1; number <= Count; ++number) {
        try {
            // Called only for its exception, which sends a bad copy to the catch below and on to
            // the next slot.
            PreferenceFile::ReadCopy(Slot(number));
            CopyDurably(Slot(number), _store);
            return true;
        } catch (const std::exception& error) {
            if (fs::exists(Slot(number))) Log::Warning(fmt::format("Backup {} is unusable: {}.", number, error.what()));
        }
    }
    return false;
}

bool BackupSlots::AnyKept() const {
    for (int number = 1; number <= Count; ++number) {
        if (std::filesystem::exists(Slot(number))) return true;
    }
    return false;
}

std::vector<StoreBackups::Copy> BackupSlots::Copies() const {
    std::vector<Copy> copies;
    for (int number = 1; number <= Count; ++number) {
        try {
            copies.push_back(PreferenceFile::ReadCopy(Slot(number)));
        } catch (const std::exception&) {
            // A slot not yet filled, or one that a failing disk has damaged too.
        }
    }
    return copies;
}

void BackupSlots::TakeIfAsked(PreferenceFile& file) {
    const auto now = std::chrono::steady_clock::now();
    // A request that comes too early stays set: with a copy at minute 0 and Keep at minute 2, the
    // first call from minute 5 on takes it.
    if (!_asked || (_lastTaken && now - *_lastTaken < Interval)) return;
    // Cleared before copying, so that a Keep during the copy counts for the next one. A failed
    // attempt uses up the interval too.
    _asked = false;
    _lastTaken = now;
    try {
        const fs::path temporary = Temporary(Slot(1));
        fs::remove(temporary);
        file.CopyTo(temporary);
        Sync(temporary);
        // Oldest first, 2 to 3 and then 1 to 2; the other way round, a copy would overwrite one
        // not yet moved. By now the new copy is already synced.
        for (int number = Count; number > 1; --number) {
            if (fs::exists(Slot(number - 1))) fs::rename(Slot(number - 1), Slot(number));
        }
        fs::rename(temporary, Slot(1));
        Sync(_store.parent_path());
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The store's backup failed: {}.", error.what()));
    }
}
