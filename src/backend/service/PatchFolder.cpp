/*
 * Maps a patch address to a file in one flat folder and decides who may read it. FetchPatch turns
 * the token into an account, asks Title whether that account may have the address, and only then
 * lets ReadPatch check the name and touch the disk.
 */
#include "backend/service/PatchFolder.h"

#include <algorithm>

#include "backend/protocol/Names.h"
#include "backend/service/records/Title.h"
#include "backend/service/records/Tokens.h"
#include "backend/service/storage/Database.h"
#include "engine/ShippedFiles.h"

namespace backend {

bool IsPatchName(std::string_view name) {
    constexpr size_t MaxLength = 100;
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    return !name.empty() && name.size() <= MaxLength && name.front() != '.' &&
           name.find_first_not_of(Allowed) == std::string_view::npos;
}

std::optional<std::string> ReadPatch(const std::filesystem::path& folder, std::string_view address) {
    if (!address.starts_with(PatchPath)) return std::nullopt;
    const std::string_view name = address.substr(std::string_view(PatchPath).size());
    std::error_code ignored;
    // The name is tested first, so an unfit one never reaches the disk. symlink_status does not
    // follow a link, so a link does not count as a regular file.
    if (!IsPatchName(name) || !is_regular_file(std::filesystem::symlink_status(folder / name, ignored))) {
        return std::nullopt;
    }
    return ReadFile(folder / name);
}

std::optional<std::string> FetchPatch(Store& store, const std::filesystem::path& folder, std::string_view address,
                                      const std::string& token) {
    std::string account;
    try {
        if (!token.empty()) account = Tokens::Authenticate(store, token, Tokens::Purpose::Calls).account;
    } catch (const Refusal&) {
        // Then it is offered what everyone is.
    }
    if (!Title::MayFetch(store, address, account)) return std::nullopt;
    return ReadPatch(folder, address);
}

std::filesystem::path DefaultPatchFolder(const std::string& database) {
    // "data/game.db" gives "data/patches", while a bare "game.db" has an empty parent and gives
    // "patches".
    return (IsPostgres(database) ? std::filesystem::path() : std::filesystem::path(database).parent_path()) / "patches";
}

}  // namespace backend
