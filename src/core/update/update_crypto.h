// The cryptography of the update check, all of it from libsodium: the Ed25519 signature of the
// control file and the SHA-256 of the package. A build without libsodium has neither, and
// every check then fails closed. Used by the update model.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvero {

// False in a build without libsodium (or when it cannot start): no signature then counts.
bool UpdateCryptoAvailable();

enum class SignatureCheck {
    Valid,
    Unavailable,   // this build cannot check signatures
    BadKey,        // the public key is not 32 bytes of standard base64
    Malformed,     // the signature is not 64 bytes of standard base64
    Wrong,         // another key signed it, or the text changed after signing
};

// Checks an Ed25519 signature (standard base64 with padding, as scripts/sign-update-control.sh
// writes it) of `message` against `publicKey` (the same encoding).
SignatureCheck VerifyEd25519(std::string_view message, std::string_view signature,
                             std::string_view publicKey);

// The SHA-256 of `bytes` as 64 lower-case hexadecimal digits; nothing without libsodium.
std::optional<std::string> Sha256Hex(std::string_view bytes);

}  // namespace talvero
