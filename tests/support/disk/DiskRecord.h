#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/disk/RecordFormat.h"

namespace disk {

/// A head of the record with the names and the bytes that follow it.
struct Event : RecordHead {
    std::string name;
    std::string other;
    std::string data;
};

std::vector<Event> ReadRecord(const std::filesystem::path& path);

/// The variables under which the recorder, preloaded, records what a program does to `folder` into `record`: for
/// `env` in front of the program's command.
std::vector<std::string> RecordingEnvironment(const std::filesystem::path& folder, const std::filesystem::path& record);

/// How much of each change that was not yet durable a power cut let through: called for each in the order of the
/// calls, with its place among them, their count and its size in bytes, it answers how many of them reached the disk.
/// A write can be torn; any other change reaches it whole or not at all.
using Reach = std::function<size_t(size_t place, size_t count, size_t bytes)>;

/// The files of a folder as the disk holds them, replayed from a record. A write is durable once a sync of its inode
/// has begun after it and ended; a name made, changed or removed once a sync of the folder has, and a folder made once
/// a sync of the folder that holds it has. SQLite's shared memory files are left out, since SQLite rebuilds them after
/// a power cut.
class Disk {
public:
    /// Starts from the files that the folder holds, as durable, or from no folder yet. A record of the folder must
    /// begin after this.
    explicit Disk(const std::filesystem::path& folder);

    void Apply(const Event& event);
    /// The changes made since the last sync that covers them.
    size_t Pending() const;
    /// Writes the files that a power cut would leave into `folder`, which is made anew; when the cut would leave no
    /// folder, there is none.
    void Leave(const std::filesystem::path& folder, const Reach& reach) const;

private:
    struct Change {
        Event event;
        uint64_t file;
    };
    using Names = std::map<std::string, uint64_t>;

    /// What is synced: a file, or the folder `level` steps out from the folder, 0 being the folder itself.
    struct Synced {
        uint64_t file = 0;
        size_t level = 0;
        size_t before = 0;
    };

    void Name(Names& names, const Change& change) const;
    void Durable(const Synced& sync);
    std::optional<size_t> LevelOf(uint64_t inode) const;

    std::vector<Change> _changes;
    /// Each file's contents as the disk holds them, and its changes that are not yet durable.
    std::map<uint64_t, std::string> _durable;
    std::map<uint64_t, std::vector<size_t>> _pending;
    std::vector<size_t> _pendingNames;
    Names _names;
    Names _durableNames;
    std::map<uint64_t, uint64_t> _inodes;
    /// The inodes of the folder and of the folders out from it, up to the first one that the disk held at the start: 0
    /// while not made.
    std::vector<uint64_t> _levels;
    /// The making of the folders that were not there, and which of those are durable.
    std::vector<size_t> _pendingFolders;
    std::vector<bool> _durableFolders;
    uint64_t _nextFile = 1;
    /// For each thread, what it syncs and the changes that the sync covers.
    std::map<uint32_t, Synced> _syncing;
};

/// The reaches that a cut may have: none of the pending changes, all of them, a prefix, and random subsets, with the
/// last change of a prefix and some of a subset torn at a sector. `seed` picks the prefix and the subset.
enum class Variant { Nothing, Everything, Prefix, Subset };
inline constexpr Variant Variants[] = {Variant::Nothing, Variant::Everything, Variant::Prefix, Variant::Subset};
Reach ReachOf(Variant variant, uint64_t seed);
std::string NameOf(Variant variant);

/// A power cut: it comes after every call that returned before `time`, and just before the sync that followed
/// `syncPoint` ended. The disk holds what that sync point had made durable and what `variant` lets through.
struct Cut {
    size_t syncPoint;
    int64_t time;
    Variant variant;
    uint64_t seed;
};

/// The number of sync points in the record.
size_t SyncPoints(const std::vector<Event>& record);
/// Replays the record on the disk as it was when the record began, writes the state of each cut into the folder, in the
/// order of the cuts' sync points, and hands it on to `check` with the folder.
void LeaveCuts(const std::vector<Event>& record, Disk disk, std::vector<Cut> cuts, const std::filesystem::path& folder,
               const std::function<void(const Cut&, const std::filesystem::path&)>& check);

}  // namespace disk
