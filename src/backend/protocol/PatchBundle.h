#pragma once

#include <optional>
#include <string>
#include <string_view>

// A patch bundle is the line "tireless-patch 2", a line with the version of the game that it patches, a line with the
// Ed25519 signature in hexadecimal of all the rest, and then the overrides: the text of PatchOverrides. So a bundle
// made for one version cannot be passed off as one for another. Keys are 64 hexadecimal digits.
namespace backend {

struct PatchKeys {
    std::string privateKey;
    std::string publicKey;
};

PatchKeys MakePatchKeys();

/// Throws std::invalid_argument when the key is not one, or the version holds a line break.
std::string SignPatch(std::string_view version, std::string_view overrides, std::string_view privateKey);

/// The overrides; none unless the bundle was made for this version and signed with the private half of this key.
std::optional<std::string> VerifyPatch(std::string_view bundle, std::string_view version, std::string_view publicKey);
/// The overrides without their signature, for the one who published them; none when the bundle has another form.
std::optional<std::string_view> OverridesOf(std::string_view bundle);

}  // namespace backend
