#pragma once

#include <optional>
#include <string>
#include <string_view>

// A patch bundle is the line "tireless-patch 1", a line with the Ed25519 signature of the overrides in hexadecimal,
// and then the overrides: the text of PatchOverrides. Keys are 64 hexadecimal digits.
namespace backend {

struct PatchKeys {
    std::string privateKey;
    std::string publicKey;
};

PatchKeys MakePatchKeys();

/// Throws std::invalid_argument when the key is not one.
std::string SignPatch(std::string_view overrides, std::string_view privateKey);

/// The overrides; none unless the bundle was signed with the private half of this key.
std::optional<std::string> VerifyPatch(std::string_view bundle, std::string_view publicKey);

}  // namespace backend
