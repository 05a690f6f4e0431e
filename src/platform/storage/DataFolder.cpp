/*
 * Creates the data folder, checks that it can be written and locks a file inside it, so that a
 * second game fails at once instead of waiting. The destructor closes the descriptor, which frees
 * the lock; the file stays, since its presence alone locks nothing.
 */
#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "backend/protocol/Folders.h"

namespace {

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& path, std::error_code reason) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}.", path.string(), reason.message()));
}

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) {
    std::error_code error;
    _path = std::filesystem::absolute(path, error);
    if (!error) backend::CreateFoldersDurably(_path, error);
    if (error) ThrowUnwritable(path, error);
    if (access(_path.c_str(), W_OK) != 0) ThrowUnwritable(path, LastError());

    _lockFile = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lockFile < 0) ThrowUnwritable(path, LastError());
    if (flock(_lockFile, LOCK_EX | LOCK_NB) == 0) return;

    // Saved first, because close may change errno. The close is needed here, as no destructor runs
    // when a constructor throws.
    error = LastError();
    close(_lockFile);
    if (error != std::errc::operation_would_block) ThrowUnwritable(path, error);
    throw std::runtime_error(fmt::format("The data folder {} is in use by a running game.", path.string()));
}

DataFolder::~DataFolder() { close(_lockFile); }
