/*
 * Brings preference changes from memory to the disk in two steps: Commit moves them from `_values`
 * into `_queued`, and WriteQueued writes that queue as one transaction. The writer thread does the
 * second step at each interval, and Flush does both on the calling thread. The writer never
 * touches `_values`; the threads share the queue, the file and the backups. Construction first
 * repairs or replaces a damaged store, and starts the thread last.
 */
#include "platform/storage/PreferenceStore.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"

namespace {

/// Renames the store and SQLite's files beside it to a name that is still free, and gives that name.
std::string MoveAside(const std::string& path) {
    std::string aside;
    // Tries "<path>.damaged-1", then "-2" and so on, looking only at the name of the main file.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    // The store itself moves last, so a move cut short leaves it at its old path, where the next
    // start meets it again.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& path) : _backups(path) {
    // A power cut just as the store is first made leaves it empty with no copy beside it: a new store, not a damaged
    // one.
    if (PreferenceFile::IsEmpty(path) && !_backups.AnyKept()) std::filesystem::remove(path);
    try {
        try {
            Open(path);
        } catch (const PreferenceFile::Damaged& damage) {
            // Read can fail after the file was opened, so the connection is closed before the
            // files are renamed.
            _file.reset();
            const std::string aside = MoveAside(path.string());
            const bool restored = _backups.RestoreNewest();
            Log::Warning(fmt::format("The preference store is damaged ({}); it is now {}, and {}.", damage.what(),
                                     aside, restored ? "the newest good backup took its place" : "no backup was good"));
            _backups.SetDamage(damage.what());
            // Without a restored backup the path is now free, and this creates an empty store. A
            // second failure goes to the outer catch.
            Open(path);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}.", path.string(), error.what()));
    }
    _values.SetKeeper([this] { Flush(); });
    // Started last, since the thread uses `_file` at once, and an exception after this would
    // destroy a running thread object.
    _writer = std::thread(&PreferenceStore::WriteUntilStopped, this);
}

PreferenceStore::~PreferenceStore() {
    {
        // Setting the flag under the lock keeps the writer from missing it between its test and
        // its sleep.
        const std::lock_guard lock(_queueMutex);
        _stopping = true;
    }
    _stopRequested.notify_one();
    _writer.join();
    // After the join, this picks up uncommitted changes and any batch that the writer had to put
    // back.
    Flush();
}

void PreferenceStore::Commit() {
    Preferences::Changes changes = _values.TakeChanges();
    if (changes.empty()) return;
    const std::lock_guard lock(_queueMutex);
    // A later value replaces a queued one: a key set to 1 and then 2 between writes reaches the
    // disk only as 2.
    for (auto& [key, value] : changes) _queued[key] = std::move(value);
}

bool PreferenceStore::Flush() {
    Commit();
    return WriteQueued();
}

void PreferenceStore::Open(const std::filesystem::path& path) { _values = Preferences(_file.emplace(path).Read()); }

void PreferenceStore::WriteUntilStopped() {
    std::unique_lock lock(_queueMutex);
    while (!_stopRequested.wait_for(lock, WriteInterval, [this] { return _stopping; })) {
        // WriteQueued takes this mutex itself, and would deadlock if it were still held.
        lock.unlock();
        WriteQueued();
        lock.lock();
    }
}

bool PreferenceStore::WriteQueued() {
    const std::lock_guard fileLock(_fileMutex);
    std::unique_lock queueLock(_queueMutex);
    Preferences::Changes batch = std::exchange(_queued, {});
    queueLock.unlock();
    // With nothing to write, a requested backup waits for a later batch.
    if (batch.empty()) return true;

    try {
        _file->Write(batch);
    } catch (const std::runtime_error& error) {
        // Only the first failure of a run is logged, not each retry.
        if (!std::exchange(_failing, true)) Log::Error(fmt::format("Saving failed and is retried: {}.", error.what()));
        queueLock.lock();
        // Keys queued in the meantime are newer, and stay.
        _queued.merge(batch);
        return false;
    }
    if (std::exchange(_failing, false)) Log::Info("Saving works again.");
    _backups.TakeIfAsked(*_file);
    return true;
}
