#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Preferences.h"
#include "platform/storage/BackupSlots.h"
#include "platform/storage/PreferenceFile.h"

/// Keeps the preferences on the disk. A thread of its own writes whole frames' changes, one transaction at a time.
/// A write that fails is logged and tried again; until then the disk keeps the last good state. After a write it
/// keeps the backup copy that the game asked for.
class PreferenceStore {
public:
    static constexpr std::chrono::milliseconds WriteInterval{400};

    /// Moves a damaged file aside, and starts from the newest good backup or empty. Throws std::runtime_error when
    /// the file cannot be opened.
    explicit PreferenceStore(const std::filesystem::path& path);
    /// Flushes.
    ~PreferenceStore();

    Preferences& Values() { return _values; }
    StoreBackups& Backups() { return _backups; }
    /// Queues the changes made since the last call; they reach the disk together. Never waits for the disk.
    void Commit();
    /// Commits and writes now. False when the write failed.
    bool Flush();

private:
    void Open(const std::filesystem::path& path);
    void WriteUntilStopped();
    bool WriteQueued();

    Preferences _values;
    BackupSlots _backups;

    /// Guards the file and `_failing`; taken before `_queueMutex`, so that batches are written in order.
    std::mutex _fileMutex;
    std::optional<PreferenceFile> _file;
    bool _failing = false;

    std::mutex _queueMutex;
    std::condition_variable _stopRequested;
    Preferences::Changes _queued;
    bool _stopping = false;
    std::thread _writer;
};
