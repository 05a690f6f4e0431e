#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

/// That many bytes from the system's secure generator, as hexadecimal text.
std::string RandomHex(size_t bytes);
std::string Sha256Hex(std::string_view text);

/// Makes a file that only its user can read, whole or not at all. False when it exists or cannot be written.
bool CreatePrivateFile(const std::filesystem::path& file, std::string_view content);

/// The random secret that stands for the player's game account on this device. It is made on first use and kept in
/// the file "account.secret" of the folder. None when that file cannot be made or read, or holds something else.
std::optional<std::string> DeviceSecret(const std::filesystem::path& folder);

}  // namespace backend
