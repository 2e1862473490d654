/*
 * Checks Sha256Hex against standard example vectors, including a million bytes. It also checks
 * that a message fed to Sha256::Update in pieces of several sizes, then read with Final, gives the
 * same digest as hashing the whole.
 */
#include "update/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace talvero {
namespace {

// Lower-case hex with the high nibble first, so that the 32 bytes from Final compare with the text
// from Sha256Hex.
std::string Hex(const std::array<uint8_t, 32>& d) {
    static constexpr char k[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : d) s += {k[b >> 4], k[b & 15]};
    return s;
}

// FIPS 180-4 / NIST example vectors.
TEST(Sha256, StandardVectors) {
    struct Case {
        std::string in;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.in), c.digest) << c.in.size() << " bytes";
}

// Padding edges (55, 56, 63, 64, 65 bytes) and pieces fed across block boundaries give the
// digest of the whole.
TEST(Sha256, PiecesAndPaddingEdgesAgreeWithTheWhole) {
    // 55 bytes is the most that fits in one 64-byte block with the 0x80 marker and the 8-byte
    // length (55 + 1 + 8 = 64). 56 bytes need a second block, and 64 or 128 fill blocks exactly.
    for (size_t n : {55u, 56u, 57u, 63u, 64u, 65u, 127u, 128u, 1000u}) {
        std::string msg;
        // i*7+3 wraps when cast to char, so the bytes vary across all values instead of repeating
        // one.
        for (size_t i = 0; i < n; ++i) msg += static_cast<char>(i * 7 + 3);
        const std::string whole = Sha256Hex(msg);
        for (size_t piece : {1u, 3u, 63u, 64u, 100u}) {
            Sha256 sha;
            // substr stops at the end of the message, so the last piece is shorter whenever piece
            // does not divide n.
            for (size_t i = 0; i < n; i += piece) sha.Update(std::string_view(msg).substr(i, piece));
            EXPECT_EQ(Hex(sha.Final()), whole) << n << " in pieces of " << piece;
        }
    }
    // 56 'a' crosses into a second padding block; a known value pins it.
    EXPECT_EQ(Sha256Hex(std::string(56, 'a')),
              "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
}

}  // namespace
}  // namespace talvero
