/*
 * Makes, signs and checks patch bundles with Ed25519 through OpenSSL. Signing and verifying both
 * build the signed message with the same function, so the two cannot drift apart in layout. Keys
 * and signatures are raw bytes inside and hexadecimal text outside. Reading the overrides alone
 * checks only the form, while verifying also ties them to one version and one public key.
 */
#include "backend/protocol/PatchBundle.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "backend/protocol/Secrets.h"

namespace backend {
namespace {

constexpr std::string_view Header = "tireless-patch 2\n";
constexpr size_t KeyBytes = 32;
constexpr size_t SignatureBytes = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Serves both halves of a key pair: `make` is the OpenSSL function for the private or the public
// half. Text that is not 64 hexadecimal digits gives a null key, so callers must test the result
// before use.
Key ReadKey(std::string_view hex, decltype(&EVP_PKEY_new_raw_public_key) make) {
    const std::optional<std::string> raw = FromHex(hex);
    const bool valid = raw && raw->size() == KeyBytes;
    return {valid ? make(EVP_PKEY_ED25519, nullptr, Bytes(*raw), KeyBytes) : nullptr, EVP_PKEY_free};
}

/// What the signature covers: the bundle without its signature line.
std::string SignedPart(std::string_view version, std::string_view overrides) {
    return fmt::format("{}{}\n{}", Header, version, overrides);
}

}  // namespace

PatchKeys MakePatchKeys() {
    // Any 32 random bytes form an Ed25519 private key, and OpenSSL derives the public half from
    // them.
    const std::string privateKey = RandomHex(KeyBytes);
    const Key key = ReadKey(privateKey, EVP_PKEY_new_raw_private_key);
    std::string publicKey(KeyBytes, '\0');
    size_t size = KeyBytes;
    if (!key || EVP_PKEY_get_raw_public_key(key.get(), Buffer(publicKey), &size) != 1) {
        throw std::runtime_error("Cannot make a signing key.");
    }
    return {privateKey, ToHex(publicKey)};
}

std::string SignPatch(std::string_view version, std::string_view overrides, std::string_view privateKey) {
    // A line break would shift the lines after it, so the signature would no longer stand on the
    // third line.
    if (version.find('\n') != std::string_view::npos) throw std::invalid_argument("A version is one line.");
    const std::string message = SignedPart(version, overrides);
    const Key key = ReadKey(privateKey, EVP_PKEY_new_raw_private_key);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(SignatureBytes, '\0');
    size_t size = SignatureBytes;
    // Ed25519 hashes the message itself, so the digest argument must be null, and it signs in one
    // call, not piece by piece.
    if (!key || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), Buffer(signature), &size, Bytes(message), message.size()) != 1) {
        throw std::invalid_argument("The signing key must be 64 hexadecimal digits.");
    }
    return fmt::format("{}{}\n{}\n{}", Header, version, ToHex(signature), overrides);
}

// The header, the version's line and the signature's line come before them.
std::optional<std::string_view> OverridesOf(std::string_view bundle) {
    if (!bundle.starts_with(Header)) return std::nullopt;
    size_t start = Header.size();
    // Skips two line ends, that of the version and that of the signature, without looking at what
    // the lines hold. A bundle that ends right after them has empty overrides, which is still an
    // answer.
    for (int line = 0; line < 2; ++line) {
        start = bundle.find('\n', start);
        if (start == std::string_view::npos) return std::nullopt;
        ++start;
    }
    return bundle.substr(start);
}

std::optional<std::string> VerifyPatch(std::string_view bundle, std::string_view version, std::string_view publicKey) {
    const std::string versionLine = fmt::format("{}{}\n", Header, version);
    const size_t signatureEnd = versionLine.size() + 2 * SignatureBytes;
    // The size is tested before the character at that index is read. Since the expected version's
    // line must match whole, a bundle for "1.2.10" does not pass as one for "1.2.1".
    if (version.find('\n') != std::string_view::npos || !bundle.starts_with(versionLine) ||
        bundle.size() <= signatureEnd || bundle[signatureEnd] != '\n') {
        return std::nullopt;
    }
    // The slice has exactly 128 characters, so when it decodes at all it gives the 64 bytes that
    // the verification below is told to read.
    const std::optional<std::string> signature = FromHex(bundle.substr(versionLine.size(), 2 * SignatureBytes));
    const std::string_view overrides = bundle.substr(signatureEnd + 1);
    // Built from the version the caller expects, so the signature must have been made over that
    // very version.
    const std::string message = SignedPart(version, overrides);
    const Key key = ReadKey(publicKey, EVP_PKEY_new_raw_public_key);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!signature || !key || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(context.get(), Bytes(*signature), SignatureBytes, Bytes(message), message.size()) != 1) {
        return std::nullopt;
    }
    return std::string(overrides);
}

}  // namespace backend
