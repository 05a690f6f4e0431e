/*
 * Converts between bytes and hexadecimal, draws random secrets, hashes text, and keeps the
 * device's secret in a file. The file is written in full under a temporary name and only then
 * given its real one, so a reader never finds it half written.
 */
#include "backend/protocol/Secrets.h"

#include <unistd.h>

#include <charconv>
#include <fstream>

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "backend/protocol/Folders.h"

namespace backend {

std::string ToHex(std::string_view bytes) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        // The high half of the byte comes first: 0xAF becomes "af".
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xf];
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (const char* pair = hex.data(); pair != hex.data() + hex.size(); pair += 2) {
        unsigned char byte = 0;
        // The parse must use up both characters: "1g" stops after the first and is refused, as is
        // text of odd length above. Empty text gives empty bytes, not none.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// The text is twice as long as the number of bytes asked for.
std::string RandomHex(size_t bytes) {
    std::string random(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("The system has no secure random numbers.");
    }
    return ToHex(random);
}

std::string Sha256Hex(std::string_view text) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

bool CreatePrivateFile(const std::filesystem::path& file, std::string_view content) {
    // The draft lies beside the file because a hard link cannot cross file systems. mkstemp fills
    // in the X's with a unique name and opens the file for its owner alone.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    // A short write counts as a failure, so cut-off content never gets the real name.
    const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content);
    // Unlike renaming, linking never replaces a file that is already there.
    const bool made = written && fsync(descriptor) == 0 && link(draft.c_str(), file.c_str()) == 0;
    close(descriptor);
    // Removes only the draft's name; once linked, the content lives on under the real one.
    unlink(draft.c_str());
    // The new name outlasts a power cut only once its folder is synced.
    if (made) SyncFolder(file.parent_path());
    return made;
}

std::optional<std::string> DeviceSecret(const std::filesystem::path& folder) {
    constexpr size_t SecretBytes = 32;
    const std::filesystem::path file = folder / "account.secret";
    std::error_code ignored;
    CreateFoldersDurably(folder, ignored);
    // The result is not needed: if another process made the file first, the read below picks up
    // that one's secret, and if none could be made, the read finds nothing.
    if (!std::filesystem::exists(file, ignored)) CreatePrivateFile(file, RandomHex(SecretBytes) + "\n");

    std::string secret;
    // Reading a word drops the line break that was written after the digits.
    std::ifstream(file) >> secret;
    if (secret.size() != 2 * SecretBytes || !FromHex(secret)) return std::nullopt;
    // A copy brought from another device may have lost its permissions.
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
    return secret;
}

}  // namespace backend
