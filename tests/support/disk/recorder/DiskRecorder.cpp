// Preloaded into a program, records every change that it makes to the files of one folder, and every sync of them,
// in the order in which the calls returned. See RecordFormat.h. Without the two variables it only passes calls on.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "support/disk/RecordFormat.h"

namespace {

using disk::Kind;

// The two tables below are indexed by descriptor. A descriptor at or above this limit gets no
// entry in them, and a file made through it is recorded with inode 0.
constexpr int MaxDescriptors = 4096;
constexpr size_t MaxPath = 4096;

// The definitions that would have served the program without this library, filled in by Start. The
// interceptors go through these, since calling one of the plain names would lead back into the
// interceptor.
struct Real {
    int (*open)(const char*, int, ...);
    int (*openat)(int, const char*, int, ...);
    int (*close)(int);
    ssize_t (*write)(int, const void*, size_t);
    ssize_t (*pwrite)(int, const void*, size_t, off_t);
    int (*ftruncate)(int, off_t);
    int (*fallocate)(int, int, off_t, off_t);
    int (*posix_fallocate)(int, off_t, off_t);
    int (*fsync)(int);
    int (*fdatasync)(int);
    int (*rename)(const char*, const char*);
    int (*unlink)(const char*);
    int (*link)(const char*, const char*);
    int (*mkstemp)(char*);
    int (*mkdir)(const char*, mode_t);
};

Real real;
// Held across a real call and its Append, so that the record keeps the order of the calls; Sync
// alone lets go of it while the real call runs. It is not recursive: code that holds it must not
// call an interceptor here that takes it.
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
char folder[MaxPath];
size_t folderLength = 0;
// Stays -1 while nothing is to be recorded, which the interceptors and Absolute test to pass calls
// on. Start sets it last, once the folder and its length are in place.
int record = -1;
/// The name in the folder of each descriptor that is open on one of its files, or on the folder itself, as it was
/// opened, and its inode.
char* names[MaxDescriptors];
// Only valid where `names` has an entry: close clears the name and leaves the old number here.
uint64_t inodes[MaxDescriptors];

// The type of the pointer is deduced from the member of Real, so the cast follows its signature.
// RTLD_NEXT searches the libraries after this one; a search from the start could find the
// interceptor itself.
template <class Function>
void Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Runs when the library is loaded. The lookups come before the variables are read, because calls
// are passed on through them even when nothing is recorded.
__attribute__((constructor)) void Start() {
    Find(real.open, "open");
    Find(real.openat, "openat");
    Find(real.close, "close");
    Find(real.write, "write");
    Find(real.pwrite, "pwrite");
    Find(real.ftruncate, "ftruncate");
    Find(real.fallocate, "fallocate");
    Find(real.posix_fallocate, "posix_fallocate");
    Find(real.fsync, "fsync");
    Find(real.fdatasync, "fdatasync");
    Find(real.rename, "rename");
    Find(real.unlink, "unlink");
    Find(real.link, "link");
    Find(real.mkstemp, "mkstemp");
    Find(real.mkdir, "mkdir");
    const char* watched = getenv(disk::FolderVariable);
    const char* output = getenv(disk::RecordVariable);
    if (!watched || !output) return;
    // A folder yet to be made goes by the name it will have.
    if (!realpath(watched, folder)) {
        // A failed realpath leaves the buffer in no defined state, so the name is copied over it.
        // A relative or overlong name leaves recording off.
        if (watched[0] != '/' || strlen(watched) >= MaxPath) return;
        strcpy(folder, watched);
    }
    folderLength = strlen(folder);
    while (folderLength > 1 && folder[folderLength - 1] == '/') folder[--folderLength] = 0;
    // Appending lets several processes share one record without writing over each other. A program
    // started by exec does not inherit the descriptor, but opens the record itself when its own
    // Start runs.
    record = real.open(output, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

/// Writes the path, which may be relative to the working folder, as an absolute one without a closing slash.
bool Absolute(const char* path, char (&absolute)[MaxPath]) {
    // With recording off no path gets a name, which is how the interceptors that take paths come
    // to pass their calls on.
    if (record < 0 || !path) return false;
    if (path[0] == '/') {
        if (strlen(path) >= MaxPath) return false;
        strcpy(absolute, path);
    } else {
        // The 2 is for the slash between and the closing zero: "/tmp" and "a.db" need 4 + 4 + 2 =
        // 10 bytes.
        if (!getcwd(absolute, MaxPath) || strlen(absolute) + strlen(path) + 2 > MaxPath) return false;
        strcat(absolute, "/");
        strcat(absolute, path);
    }
    size_t length = strlen(absolute);
    while (length > 1 && absolute[length - 1] == '/') absolute[--length] = 0;
    return true;
}

/// The name in the folder, or null for a path elsewhere.
const char* NameOf(const char* path, char (&absolute)[MaxPath]) {
    if (!Absolute(path, absolute) || strncmp(absolute, folder, folderLength) != 0) return nullptr;
    const char* rest = absolute + folderLength;
    // With the folder "/tmp/db", "/tmp/db" gives the empty name, "/tmp/db/a" gives "a", and
    // "/tmp/db2" and "/tmp/db/sub/a" give null. The name points into the caller's buffer, which
    // has to outlive it.
    if (*rest == 0) return rest;
    if (*rest != '/' || strchr(rest + 1, '/')) return nullptr;
    return rest + 1;
}

/// The name of the folder or of a folder that holds it, "", "..", "../.." and so on; null for any other path.
const char* FolderName(const char* path, char (&absolute)[MaxPath]) {
    if (!Absolute(path, absolute)) return nullptr;
    const size_t length = strlen(absolute);
    if (length == folderLength && strcmp(absolute, folder) == 0) return "";
    // The path must be a beginning of the folder that stops right before a slash: for "/tmp/db",
    // "/tmp" passes and "/tm" does not. The root, of length 1, is left out.
    if (length <= 1 || length >= folderLength || strncmp(absolute, folder, length) != 0 || folder[length] != '/')
        return nullptr;
    // The path is no longer needed, so its buffer takes the answer, one step for each slash that
    // is left of the folder. For the folder "/a/b/c" and the path "/a", the rest "/b/c" has two
    // and gives "../..".
    absolute[0] = 0;
    for (const char* rest = folder + length; *rest; ++rest) {
        if (*rest == '/') strcat(absolute, absolute[0] ? "/.." : "..");
    }
    return absolute;
}

// Null also for the -1 of a failed open. The table owns the name, and close or Track may free it,
// so it may be used only while the lock is held.
const char* NameOf(int descriptor) {
    return descriptor >= 0 && descriptor < MaxDescriptors ? names[descriptor] : nullptr;
}

/// With the lock held.
void Append(Kind kind, const char* name, uint64_t inode, int64_t offset, int64_t size, const void* data = nullptr,
            const char* other = "") {
    // Taken under the lock, so the times in the record rise with its order. For all kinds but
    // SyncBegin the real call has returned by now.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const disk::RecordHead head{kind,
                                static_cast<uint32_t>(syscall(SYS_gettid)),
                                inode,
                                now.tv_sec * 1'000'000'000LL + now.tv_nsec,
                                offset,
                                size,
                                static_cast<uint32_t>(strlen(name)),
                                static_cast<uint32_t>(strlen(other))};
    // The head carries both lengths, since the names are written without a closing zero. Only a
    // Write has bytes after them; the size of a Truncate or an Extend is that of the file. Writing
    // 5 bytes to "a" gives the head, 1 byte of name, none of the other name and 5 of data.
    iovec parts[] = {{const_cast<disk::RecordHead*>(&head), sizeof head},
                     {const_cast<char*>(name), head.nameLength},
                     {const_cast<char*>(other), head.otherLength},
                     {const_cast<void*>(data), kind == Kind::Write ? static_cast<size_t>(size) : 0}};
    // Straight to the system, so that no interceptor of the program's calls it back.
    syscall(SYS_writev, record, parts, 4);
}

struct Locked {
    Locked() { pthread_mutex_lock(&lock); }
    ~Locked() { pthread_mutex_unlock(&lock); }
};

/// With the lock held.
void Track(int descriptor, const char* name) {
    struct stat opened {};
    fstat(descriptor, &opened);
    if (descriptor < MaxDescriptors) {
        // A number may come back without its last user having gone through the close below, and
        // then still holds the old name.
        free(names[descriptor]);
        names[descriptor] = strdup(name);
        inodes[descriptor] = opened.st_ino;
    }
}

int Opened(const char* path, int flags, mode_t mode, int (*open)(const char*, int, mode_t)) {
    char absolute[MaxPath];
    const char* name = NameOf(path, absolute);
    // A folder that holds the folder is opened to sync the name of the one within.
    if (!name) name = FolderName(path, absolute);
    if (!name) return open(path, flags, mode);
    const Locked locked;
    struct stat before {};
    // Has to be asked before the open, after which the file is there either way. The lock keeps
    // other threads' recorded calls from making or removing the file in between.
    const bool existed = stat(path, &before) == 0;
    const int descriptor = open(path, flags, mode);
    if (descriptor < 0) return descriptor;
    Track(descriptor, name);
    const uint64_t inode = descriptor < MaxDescriptors ? inodes[descriptor] : 0;
    if (!existed) Append(Kind::Create, name, inode, 0, 0);
    // A file that was just made is empty, so its Create says enough. Opening with O_CREAT and
    // O_TRUNC for writing thus gives a Create for a new file and a Truncate to 0 for one that
    // existed.
    if (existed && (flags & O_TRUNC) && (flags & O_ACCMODE) != O_RDONLY) Append(Kind::Truncate, name, inode, 0, 0);
    return descriptor;
}

mode_t ModeOf(int flags, va_list arguments) {
    // Callers pass a mode only with these flags, and reading an argument that was not passed is
    // undefined. O_TMPFILE contains the bit of O_DIRECTORY, so all its bits are compared; a plain
    // test would also take the opening of a folder for it.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

int Sync(int descriptor, int (*sync)(int)) {
    pthread_mutex_lock(&lock);
    const char* opened = NameOf(descriptor);
    if (!opened) {
        pthread_mutex_unlock(&lock);
        return sync(descriptor);
    }
    char name[MaxPath];
    // Copied, because another thread may close the descriptor while the lock is free, which frees
    // the name that SyncEnd still needs.
    strcpy(name, opened);
    const uint64_t inode = inodes[descriptor];
    // Writes that return while the sync runs may or may not be part of it.
    Append(Kind::SyncBegin, name, inode, 0, 0);
    // Released so that other threads can go on writing during the sync. Their writes then stand
    // between SyncBegin and SyncEnd, where a replay can tell that the sync does not vouch for
    // them.
    pthread_mutex_unlock(&lock);
    const int result = sync(descriptor);
    const int error = errno;
    const Locked locked;
    // Written for a failed sync too, with -1, so that each SyncBegin whose sync returns gets its
    // end.
    Append(Kind::SyncEnd, name, inode, 0, result == 0 ? 0 : -1);
    errno = error;
    return result;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Opened(path, flags, mode,
                  [](const char* path, int flags, mode_t mode) { return real.open(path, flags, mode); });
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));

// Programs built with glibc's fortified headers may call these two for an open without a mode.
int __open_2(const char* path, int flags) { return open(path, flags); }
int __open64_2(const char* path, int flags) { return open(path, flags); }

int openat(int folderDescriptor, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    // A path relative to another open folder is passed on unrecorded. For an absolute path the
    // system ignores the descriptor, so it can take the way of a plain open.
    if (folderDescriptor != AT_FDCWD && path[0] != '/') return real.openat(folderDescriptor, path, flags, mode);
    return open(path, flags, mode);
}

int openat64(int folderDescriptor, const char* path, int flags, ...) __attribute__((alias("openat")));

int close(int descriptor) {
    if (record >= 0 && descriptor >= 0 && descriptor < MaxDescriptors) {
        // The name goes and the descriptor closes under one lock. Otherwise another thread's open
        // could be given the same number and have its new name cleared here.
        const Locked locked;
        free(names[descriptor]);
        names[descriptor] = nullptr;
        return real.close(descriptor);
    }
    return real.close(descriptor);
}

ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset) {
    if (record < 0) return real.pwrite(descriptor, data, size, offset);
    const Locked locked;
    const ssize_t written = real.pwrite(descriptor, data, size, offset);
    // Records what was written, not what was asked for: if 3 of 10 bytes went through, the record
    // holds those 3, and a failed write leaves none.
    if (const char* name = NameOf(descriptor); name && written > 0) {
        const int error = errno;
        Append(Kind::Write, name, inodes[descriptor], offset, written, data);
        errno = error;
    }
    return written;
}

ssize_t pwrite64(int descriptor, const void* data, size_t size, off_t offset) {
    return pwrite(descriptor, data, size, offset);
}

ssize_t write(int descriptor, const void* data, size_t size) {
    if (record < 0 || !NameOf(descriptor)) return real.write(descriptor, data, size);
    const Locked locked;
    // Looked up again now that the lock is held, since another thread may have closed the
    // descriptor since the first look.
    const char* name = NameOf(descriptor);
    off_t offset = lseek(descriptor, 0, SEEK_CUR);
    // The call does not say where it writes, and it moves the position, so the offset is read
    // beforehand. With O_APPEND the bytes go to the end wherever the position is: in a file of 100
    // bytes the offset is 100, even at position 0.
    if (name && (fcntl(descriptor, F_GETFL) & O_APPEND)) offset = lseek(descriptor, 0, SEEK_END);
    const ssize_t written = real.write(descriptor, data, size);
    if (name && written > 0) {
        const int error = errno;
        Append(Kind::Write, name, inodes[descriptor], offset, written, data);
        errno = error;
    }
    return written;
}

int ftruncate(int descriptor, off_t size) {
    if (record < 0) return real.ftruncate(descriptor, size);
    const Locked locked;
    const int result = real.ftruncate(descriptor, size);
    if (const char* name = NameOf(descriptor); name && result == 0)
        Append(Kind::Truncate, name, inodes[descriptor], 0, size);
    return result;
}

int ftruncate64(int descriptor, off_t size) { return ftruncate(descriptor, size); }

int fallocate(int descriptor, int mode, off_t offset, off_t size) {
    if (record < 0) return real.fallocate(descriptor, mode, offset, size);
    const Locked locked;
    const int result = real.fallocate(descriptor, mode, offset, size);
    if (const char* name = NameOf(descriptor); name && result == 0) {
        // Mode 0 makes the file cover the range: offset 4096 and size 8192 record an Extend to
        // 12288, which changes nothing for a file already longer. Calls with another mode are
        // passed on without a record.
        if (mode == 0) Append(Kind::Extend, name, inodes[descriptor], 0, offset + size);
    }
    return result;
}

int posix_fallocate(int descriptor, off_t offset, off_t size) {
    if (record < 0) return real.posix_fallocate(descriptor, offset, size);
    const Locked locked;
    const int result = real.posix_fallocate(descriptor, offset, size);
    // This call returns the error number itself instead of -1 with errno, but 0 means success here
    // too.
    if (const char* name = NameOf(descriptor); name && result == 0) {
        Append(Kind::Extend, name, inodes[descriptor], 0, offset + size);
    }
    return result;
}

// Both leave the same two heads, so the record does not tell an fsync from an fdatasync.
int fsync(int descriptor) { return Sync(descriptor, real.fsync); }
int fdatasync(int descriptor) { return Sync(descriptor, real.fdatasync); }

int rename(const char* from, const char* to) {
    char absoluteFrom[MaxPath], absoluteTo[MaxPath];
    const char* fromName = NameOf(from, absoluteFrom);
    const char* toName = NameOf(to, absoluteTo);
    if (!fromName && !toName) return real.rename(from, to);
    const Locked locked;
    const int result = real.rename(from, to);
    if (result != 0) return result;
    if (fromName && toName) {
        // Carries no inode; the two names alone say what moved.
        Append(Kind::Rename, fromName, 0, 0, 0, nullptr, toName);
    } else if (fromName) {
        // A file that leaves the folder is, for the folder, a name removed.
        Append(Kind::Unlink, fromName, 0, 0, 0);
    } else {
        // A file from elsewhere is recorded as made here, empty.
        struct stat moved {};
        stat(to, &moved);
        Append(Kind::Create, toName, moved.st_ino, 0, 0);
    }
    return result;
}

int mkstemp(char* pattern) {
    if (record < 0) return real.mkstemp(pattern);
    const Locked locked;
    const int descriptor = real.mkstemp(pattern);
    // The name is worked out only after the real call, which replaces the closing X's of the
    // pattern with the characters it chose.
    char absolute[MaxPath];
    if (const char* name = NameOf(pattern, absolute); name && descriptor >= 0) {
        // Comes before Append, which takes the inode that Track stores.
        Track(descriptor, name);
        Append(Kind::Create, name, descriptor < MaxDescriptors ? inodes[descriptor] : 0, 0, 0);
    }
    return descriptor;
}

int mkstemp64(char* pattern) { return mkstemp(pattern); }

int mkdir(const char* path, mode_t mode) {
    char absolute[MaxPath];
    // Takes the folder and those that hold it, not what is made inside: with the folder "/a/b/c",
    // making "/a/b" is recorded as "..", while making "/a/b/c/d" is passed on.
    const char* name = FolderName(path, absolute);
    if (!name) return real.mkdir(path, mode);
    const Locked locked;
    const int result = real.mkdir(path, mode);
    const int error = errno;
    struct stat made {};
    if (result == 0 && stat(path, &made) == 0) Append(Kind::MakeFolder, name, made.st_ino, 0, 0);
    errno = error;
    return result;
}

int link(const char* from, const char* to) {
    char absoluteFrom[MaxPath], absoluteTo[MaxPath];
    const char* fromName = NameOf(from, absoluteFrom);
    const char* toName = NameOf(to, absoluteTo);
    // Only a new name inside the folder matters; a link made elsewhere leaves the folder's names
    // as they were.
    if (!toName) return real.link(from, to);
    const Locked locked;
    const int result = real.link(from, to);
    struct stat linked {};
    // A file linked in from elsewhere has no name here, so its first name is left empty and the
    // inode identifies it.
    if (result == 0 && stat(to, &linked) == 0)
        Append(Kind::Link, fromName ? fromName : "", linked.st_ino, 0, 0, nullptr, toName);
    return result;
}

int unlink(const char* path) {
    char absolute[MaxPath];
    const char* name = NameOf(path, absolute);
    if (!name) return real.unlink(path);
    const Locked locked;
    const int result = real.unlink(path);
    // Only the name is gone. Descriptors still open on the file keep their entries, so later
    // writes through them are recorded under its inode.
    if (result == 0) Append(Kind::Unlink, name, 0, 0, 0);
    return result;
}

}  // extern "C"
