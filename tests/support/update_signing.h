// A signing key of the test's own, made at run time with libsodium: it signs update control
// files the way scripts/sign-update-control.sh does, so that no test needs the private half of
// the release key, and the code under test is given this key's public half.
#pragma once

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvero::testing {

inline std::string Base64(const unsigned char* bytes, size_t size) {
    std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    out.pop_back();  // the terminating zero
    return out;
}

// The SHA-256 of a package as the control file names it, computed here and not by the
// program.
inline std::string PackageDigest(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size());
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

class SigningKey {
public:
    SigningKey() {
        if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
        crypto_sign_keypair(public_.data(), secret_.data());
    }

    // As TALVERO_UPDATE_PUBLIC_KEY holds it.
    std::string PublicKey() const { return Base64(public_.data(), public_.size()); }

    // The value of the signature line for `body`.
    std::string Signature(std::string_view body) const {
        std::array<unsigned char, crypto_sign_BYTES> sig{};
        crypto_sign_detached(sig.data(), nullptr,
                             reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                             secret_.data());
        return Base64(sig.data(), sig.size());
    }

    // `body` followed by its signature line.
    std::string Sign(std::string body) const {
        if (!body.empty() && body.back() != '\n') body += '\n';
        return body + "signature=" + Signature(body) + "\n";
    }

private:
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_{};
};

}  // namespace talvero::testing
