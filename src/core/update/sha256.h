// SHA-256 (FIPS 180-4), to check a downloaded update package against the digest its control
// file names before anything is installed. Used by the update model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvero {

class Sha256 {
public:
    Sha256();
    // Feeds more bytes; may be called any number of times before Final.
    void Update(std::string_view bytes);
    // The digest of everything fed; the object must not be used afterwards.
    std::array<uint8_t, 32> Final();

private:
    void Block(const uint8_t* p);
    std::array<uint32_t, 8> h_;
    std::array<uint8_t, 64> buffer_{};
    size_t buffered_ = 0;
    uint64_t length_ = 0;  // bytes
};

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace talvero
