#pragma once

#include <cstdint>

/// How the disk recorder writes what a program did to its folder: one head a record, then the file's name, the other
/// name and the bytes written. Names are relative to the folder; the folder itself is the empty name, and the folders
/// that hold it are "..", "../.." and so on. Calls on an open file name its inode, which may since have lost its name
/// or been given another.
namespace disk {

enum class Kind : uint32_t {
    /// A name that did not exist was made for the inode.
    Create = 1,
    /// `size` bytes at `offset`.
    Write,
    /// To `size` bytes.
    Truncate,
    /// Grows the file to `size` bytes at least.
    Extend,
    /// The thread asked for the file to be made durable...
    SyncBegin,
    /// ...and `size` is 0 once it is, or -1 when the sync failed.
    SyncEnd,
    /// From the name to the other name.
    Rename,
    Unlink,
    /// The other name is made for the inode, which keeps its name.
    Link,
    /// The folder, or one that holds it, was made as the inode.
    MakeFolder,
};

struct RecordHead {
    Kind kind;
    uint32_t thread;
    uint64_t inode;
    /// CLOCK_MONOTONIC, in nanoseconds, once the call has returned.
    int64_t time;
    int64_t offset;
    int64_t size;
    uint32_t nameLength;
    uint32_t otherLength;
};

/// The folder to watch, which holds files only and may be yet to be made, and the record to append to.
inline constexpr char FolderVariable[] = "TIRELESS_DISK_FOLDER";
inline constexpr char RecordVariable[] = "TIRELESS_DISK_RECORD";

}  // namespace disk
