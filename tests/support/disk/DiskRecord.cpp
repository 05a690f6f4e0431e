/*
 * Replays recorded file calls on a model of a disk, to leave a folder as a power cut could have
 * left it. ReadRecord loads the calls, and Disk::Apply takes them in their order and holds each
 * change as pending until a successful sync makes it durable. Disk::Leave writes out the durable
 * state with those pending changes that a Reach lets through. LeaveCuts drives all this and calls
 * a check after each cut.
 */
#include "support/disk/DiskRecord.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace disk {
namespace {

constexpr size_t Sector = 512;
/// A name whose file SQLite makes anew at the first start after a power cut.
bool IsLeftOut(const std::string& name) { return name.ends_with("-shm"); }

uint64_t InodeOf(const std::filesystem::path& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) != 0) throw std::runtime_error("Cannot look at " + path.string());
    return found.st_ino;
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The first `bytes` of the change, which a torn write leaves.
void Modify(std::string& contents, const Event& event, size_t bytes) {
    const auto offset = static_cast<size_t>(event.offset);
    switch (event.kind) {
        case Kind::Write:
            // A write that starts beyond the end fills the gap with zero bytes.
            if (contents.size() < offset + bytes) contents.resize(offset + bytes);
            contents.replace(offset, bytes, event.data, 0, bytes);
            break;
        case Kind::Truncate: contents.resize(static_cast<size_t>(event.size)); break;
        // Unlike Truncate, this never shortens the contents. Neither of the two looks at `bytes`,
        // since a change of size happens whole or not at all.
        case Kind::Extend: contents.resize(std::max(contents.size(), static_cast<size_t>(event.size))); break;
        default: break;
    }
}

/// How much of a write a tear at a sector's end leaves: some whole sectors, never all of them. A write of one sector
/// does not tear.
size_t Torn(size_t bytes, uint64_t roll) {
    if (bytes <= Sector) return 0;
    // 1300 bytes span 3 sectors, so a tear leaves 512 or 1024 of them; 513 bytes span 2 and leave
    // 512. Past the check above there are at least 2 sectors, so the divisor is never zero.
    const size_t sectors = (bytes + Sector - 1) / Sector;
    return (roll % (sectors - 1) + 1) * Sector;
}

// Anything but a write counts as one byte, which cannot tear: it is either kept or lost.
size_t SizeOf(const Event& event) { return event.kind == Kind::Write ? event.data.size() : 1; }

/// How many steps out from the folder a folder's name lies: "" is 0, ".." 1, "../.." 2.
size_t LevelOfName(const std::string& name) { return name.empty() ? 0 : (name.size() + 1) / 3; }

}  // namespace

std::vector<Event> ReadRecord(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<Event> events;
    // A head that cannot be read in full ends the list, while names or data that fall short of
    // what their head promises throw. Only a write is followed by data; for the other kinds `size`
    // is just a number.
    for (RecordHead head{}; file.read(reinterpret_cast<char*>(&head), sizeof head);) {
        Event& event =
            events.emplace_back(Event{head, std::string(head.nameLength, 0), std::string(head.otherLength, 0)});
        file.read(event.name.data(), head.nameLength);
        file.read(event.other.data(), head.otherLength);
        if (head.kind == Kind::Write) {
            event.data.resize(static_cast<size_t>(head.size));
            file.read(event.data.data(), head.size);
        }
        if (!file) throw std::runtime_error("The record " + path.string() + " ends within a call.");
    }
    return events;
}

std::vector<std::string> RecordingEnvironment(const std::filesystem::path& folder,
                                              const std::filesystem::path& record) {
    // Words to put in front of a command: `env` starts it with the recorder preloaded and tells it
    // the folder and the record through variables.
    return {"env", std::string("LD_PRELOAD=") + DISK_RECORDER, std::string(FolderVariable) + "=" + folder.string(),
            std::string(RecordVariable) + "=" + record.string()};
}

// _levels holds inodes from the folder outwards up to the first one that exists, with 0 for each
// that is still to be made. For a/b/c where only `a` exists it is {0, 0, inode of a}, and two
// folders wait to become durable. If the folder itself exists, its files are taken as durable from
// the start.
Disk::Disk(const std::filesystem::path& folder) {
    std::filesystem::path level = std::filesystem::absolute(folder).lexically_normal();
    if (!level.has_filename()) level = level.parent_path();
    for (; !std::filesystem::exists(level); level = level.parent_path()) _levels.push_back(0);
    _levels.push_back(InodeOf(level));
    _durableFolders.assign(_levels.size() - 1, false);
    if (_levels.size() > 1) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || IsLeftOut(name)) continue;
        // Files get numbers of their own because a file system may give a removed file's inode to
        // a new one, while the old contents can still come back after a cut.
        const uint64_t file = _nextFile++;
        _inodes[InodeOf(entry.path())] = file;
        _durable[file] = Contents(entry.path());
        _names[name] = _durableNames[name] = file;
    }
}

void Disk::Apply(const Event& event) {
    const auto file = _inodes.find(event.inode);
    switch (event.kind) {
        case Kind::Create:
            if (IsLeftOut(event.name)) return;
            _inodes[event.inode] = _nextFile;
            // Makes an empty entry: if the name survives a cut but no write does, the file is
            // there and empty.
            _durable[_nextFile];
            _changes.push_back({event, _nextFile++});
            break;
        case Kind::Rename:
        case Kind::Unlink: _changes.push_back({event, 0}); break;
        case Kind::Link:
            if (file == _inodes.end()) {
                // A file from elsewhere, taken as empty.
                _inodes[event.inode] = _nextFile;
                _durable[_nextFile];
                _changes.push_back({event, _nextFile++});
            } else {
                _changes.push_back({event, file->second});
            }
            break;
        case Kind::Write:
        case Kind::Truncate:
        case Kind::Extend:
            if (file == _inodes.end()) return;
            // The index of the change that the next line adds, so these two lines must keep their
            // order.
            _pending[file->second].push_back(_changes.size());
            _changes.push_back({event, file->second});
            return;
        case Kind::MakeFolder:
            // One of the folders that the disk held at the start, made again after a removal that was not recorded.
            if (LevelOfName(event.name) + 1 >= _levels.size()) return;
            _levels[LevelOfName(event.name)] = event.inode;
            _pendingFolders.push_back(_changes.size());
            _changes.push_back({event, 0});
            return;
        case Kind::SyncBegin:
            if (const auto level = LevelOf(event.inode)) {
                // Only changes recorded before the sync began are covered; those that other
                // threads make while it runs stay pending. The entry is kept by thread, so that
                // overlapping syncs do not mix.
                _syncing[event.thread] = {.level = *level, .before = _changes.size()};
            } else if (file != _inodes.end()) {
                _syncing[event.thread] = {.file = file->second, .before = _changes.size()};
            }
            return;
        case Kind::SyncEnd: {
            const auto sync = _syncing.find(event.thread);
            if (sync == _syncing.end()) return;
            // A sync that failed makes nothing durable, but it is over all the same.
            if (event.size == 0) Durable(sync->second);
            _syncing.erase(sync);
            return;
        }
    }
    // Only changes of names get here; the other kinds have returned above.
    Name(_names, _changes.back());
    _pendingNames.push_back(_changes.size() - 1);
}

void Disk::Name(Names& names, const Change& change) const {
    const Event& event = change.event;
    if (event.kind == Kind::Create) {
        names[event.name] = change.file;
    } else if (event.kind == Kind::Link) {
        names[event.other] = change.file;
    } else if (event.kind == Kind::Unlink) {
        names.erase(event.name);
    } else if (const auto from = names.find(event.name); from != names.end()) {
        const uint64_t file = from->second;
        names.erase(from);
        if (!IsLeftOut(event.other)) names[event.other] = file;
    }
}

std::optional<size_t> Disk::LevelOf(uint64_t inode) const {
    const auto level = std::ranges::find(_levels, inode);
    if (inode == 0 || level == _levels.end()) return std::nullopt;
    return level - _levels.begin();
}

void Disk::Durable(const Synced& sync) {
    const size_t before = sync.before;
    // A folder's entry lies in the folder around it, so syncing level 1 settles the making of
    // level 0. Syncing the folder itself settles the names in it, and syncing a file settles its
    // contents but not its name.
    if (sync.file == 0 && sync.level > 0) {
        std::erase_if(_pendingFolders, [&](size_t change) {
            if (change >= before || LevelOfName(_changes[change].event.name) + 1 != sync.level) return false;
            _durableFolders[sync.level - 1] = true;
            return true;
        });
        return;
    }
    if (sync.file == 0) {
        // The indexes are in ascending order. With 3, 5 and 9 pending and `before` at 6, changes 3
        // and 5 become durable and 9 stays.
        const auto end = std::ranges::lower_bound(_pendingNames, before);
        for (auto change = _pendingNames.begin(); change != end; ++change) Name(_durableNames, _changes[*change]);
        _pendingNames.erase(_pendingNames.begin(), end);
        return;
    }
    std::vector<size_t>& pending = _pending[sync.file];
    const auto end = std::ranges::lower_bound(pending, before);
    for (auto change = pending.begin(); change != end; ++change) {
        const Event& event = _changes[*change].event;
        Modify(_durable[sync.file], event, SizeOf(event));
    }
    pending.erase(pending.begin(), end);
}

// This is also the count that Leave passes to its reach.
size_t Disk::Pending() const {
    size_t count = _pendingNames.size() + _pendingFolders.size();
    for (const auto& [file, pending] : _pending) count += pending.size();
    return count;
}

void Disk::Leave(const std::filesystem::path& folder, const Reach& reach) const {
    std::vector<size_t> pending = _pendingNames;
    pending.insert(pending.end(), _pendingFolders.begin(), _pendingFolders.end());
    for (const auto& [file, changes] : _pending) pending.insert(pending.end(), changes.begin(), changes.end());
    // Brings names, folders and contents back into the order in which they were made, since a
    // rename or a truncation depends on what came before it.
    std::ranges::sort(pending);

    // Works on copies, so that many cuts can be made from one state of the disk.
    Names names = _durableNames;
    std::map<uint64_t, std::string> contents = _durable;
    std::vector<bool> folders = _durableFolders;
    for (size_t place = 0; place < pending.size(); ++place) {
        const Change& change = _changes[pending[place]];
        const size_t bytes = std::min(reach(place, pending.size(), SizeOf(change.event)), SizeOf(change.event));
        if (bytes == 0) continue;
        if (change.event.kind == Kind::MakeFolder) {
            folders[LevelOfName(change.event.name)] = true;
        } else if (change.file == 0 || change.event.kind == Kind::Create || change.event.kind == Kind::Link) {
            Name(names, change);
        } else {
            Modify(contents[change.file], change.event, bytes);
        }
    }
    std::filesystem::remove_all(folder);
    // Without any one of the folders made on the way, the folder is gone.
    if (std::ranges::find(folders, false) != folders.end()) return;
    std::filesystem::create_directories(folder);
    for (const auto& [name, file] : names) {
        std::ofstream(folder / name, std::ios::binary) << contents[file];
    }
}

Reach ReachOf(Variant variant, uint64_t seed) {
    switch (variant) {
        case Variant::Nothing: return [](size_t, size_t, size_t) { return size_t{0}; };
        case Variant::Everything: return [](size_t, size_t, size_t bytes) { return bytes; };
        case Variant::Prefix:
            return [seed](size_t place, size_t count, size_t bytes) -> size_t {
                // From 0 up to and including `count`, so that none and all are both possible. With
                // 3 pending and a seed of 10, 10 % 4 = 2: the first two are kept, the third is
                // torn with a roll of 10 / 4 = 2.
                const size_t length = seed % (count + 1);
                if (place < length) return bytes;
                // The one after the prefix was under way, and torn.
                return place == length ? Torn(bytes, seed / (count + 1)) : 0;
            };
        case Variant::Subset:
            // The generator is shared because a std::function may be copied, and the copies must
            // go on with one sequence. Of eight rolls four lose the change, one tears it and three
            // keep it; a change too small to tear is lost on the tearing roll as well.
            return [random = std::make_shared<std::mt19937_64>(seed)](size_t, size_t, size_t bytes) -> size_t {
                const uint64_t roll = (*random)();
                if (roll % 2 == 0) return 0;
                return roll % 8 == 1 ? Torn(bytes, roll / 8) : bytes;
            };
    }
    return {};
}

std::string NameOf(Variant variant) {
    // Indexed by the variant's number, so the texts must follow the order of the enumerators.
    constexpr const char* Names[] = {"nothing", "everything", "a prefix", "a subset"};
    return Names[static_cast<size_t>(variant)];
}

size_t SyncPoints(const std::vector<Event>& record) {
    // The one added is the end of the record. Two successful syncs thus give the points 0, 1 and
    // 2.
    return 1 + std::ranges::count_if(record,
                                     [](const Event& event) { return event.kind == Kind::SyncEnd && event.size == 0; });
}

void LeaveCuts(const std::vector<Event>& record, Disk disk, std::vector<Cut> cuts, const std::filesystem::path& folder,
               const std::function<void(const Cut&, const std::filesystem::path&)>& check) {
    // The disk only moves forward, so sorting lets one pass serve all cuts; those at the same
    // point keep their given order.
    std::ranges::stable_sort(cuts, {}, &Cut::syncPoint);
    size_t syncPoint = 0;
    int64_t time = 0;
    auto cut = cuts.begin();
    for (size_t index = 0; index <= record.size() && cut != cuts.end(); ++index) {
        const bool ends = index == record.size();
        // The cut comes before the sync's end is applied, while what it was to make durable is
        // still pending. One round past the last event serves the cuts at the end.
        if (ends || (record[index].kind == Kind::SyncEnd && record[index].size == 0)) {
            for (; cut != cuts.end() && cut->syncPoint == syncPoint; ++cut) {
                Cut made = *cut;
                made.time = time;
                // Each cut replaces the folder of the one before, so `check` has to finish with it
                // before it returns.
                disk.Leave(folder, ReachOf(made.variant, made.seed));
                check(made, folder);
            }
            ++syncPoint;
        }
        if (ends) break;
        disk.Apply(record[index]);
        time = record[index].time;
    }
}

}  // namespace disk
