/*
 * Checks update signatures and package digests through libsodium, and only in a build that defines
 * TALVERO_HAVE_SODIUM. UpdateCryptoAvailable starts the library once. VerifyEd25519 and Sha256Hex
 * call it first and refuse to work when it fails. The build without libsodium gives the same three
 * functions, returning "unavailable" or nothing, so any check that depends on them fails.
 */
#include "update/update_crypto.h"

#ifdef TALVERO_HAVE_SODIUM
#include <sodium.h>

#include <array>
#endif

namespace talvero {

#ifdef TALVERO_HAVE_SODIUM

namespace {

// Standard base64 with its padding, decoding to exactly `out.size()` bytes: no blanks, no
// second spelling of the same bytes.
template <size_t N>
bool DecodeBase64(std::string_view text, std::array<unsigned char, N>& out) {
    size_t length = 0;
    const char* end = nullptr;
    // Passing nullptr as the ignore set means any blank makes the decode fail. The call also fails
    // when the text decodes to more than N bytes.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length,
                          &end, sodium_base64_VARIANT_ORIGINAL) != 0)
        return false;
    // Both the byte count and the end pointer must match. Shorter data and text left unread, such
    // as trailing garbage, are both rejected.
    return length == N && end == text.data() + text.size();
}

}  // namespace

bool UpdateCryptoAvailable() {
    // The function-local static runs sodium_init once, even with concurrent first calls. Both 0
    // (started) and 1 (already started) count as ready.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

SignatureCheck VerifyEd25519(std::string_view message, std::string_view signature,
                             std::string_view publicKey) {
    if (!UpdateCryptoAvailable()) return SignatureCheck::Unavailable;
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
    // The key is decoded before the signature, so a bad key shows as BadKey even when the
    // signature is malformed too.
    if (!DecodeBase64(publicKey, key)) return SignatureCheck::BadKey;
    std::array<unsigned char, crypto_sign_BYTES> sig{};
    if (!DecodeBase64(signature, sig)) return SignatureCheck::Malformed;
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    return crypto_sign_verify_detached(sig.data(), bytes, message.size(), key.data()) == 0
               ? SignatureCheck::Valid
               : SignatureCheck::Wrong;
}

std::optional<std::string> Sha256Hex(std::string_view bytes) {
    if (!UpdateCryptoAvailable()) return std::nullopt;
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size());
    // sodium_bin2hex writes a terminating NUL, so the buffer has one extra byte. pop_back drops
    // that byte, leaving 64 characters.
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

#else  // a build without libsodium: nothing is ever trusted

bool UpdateCryptoAvailable() { return false; }

SignatureCheck VerifyEd25519(std::string_view, std::string_view, std::string_view) {
    return SignatureCheck::Unavailable;
}

std::optional<std::string> Sha256Hex(std::string_view) { return std::nullopt; }

#endif

}  // namespace talvero
