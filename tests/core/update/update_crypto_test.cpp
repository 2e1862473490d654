/*
 * Tests the update cryptography: Ed25519 checks sorted into valid, wrong, malformed-signature and
 * bad-key results, the SHA-256 hex digest, and the signature on the shipped control file. Keys and
 * reference digests come from the test support helpers.
 */
#include "update/update_crypto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/update_signing.h"
#include "update/release_key.h"
#include "update/update_control.h"

namespace talvero {
namespace {

using testing::SigningKey;

TEST(UpdateCrypto, SignaturesCountOnlyForTheSignedTextAndKey) {
    // Stops here when the build has no cryptography, since none of the expected results below
    // could hold then.
    ASSERT_TRUE(UpdateCryptoAvailable());
    // The Wrong cases need the two keys to differ: one signs, the other signs or checks in its
    // place.
    const SigningKey key, other;
    const std::string text = "[update]\nversion=1.1\n";
    const std::string good = key.Signature(text);
    // A signature with one bit changed: still 64 bytes of valid base64.
    std::string flipped = good;
    // The ternary changes the character whatever it was, and index 10 lies inside the full
    // four-character groups, so length and padding stay intact.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    // A 64-byte signature is 88 base64 characters ending in "=="; 84 plus padding decode to 63
    // bytes, and a 44-character key cut to 40 plus "AA==" decodes to 30 + 1 = 31 bytes.
    struct Case {
        const char* what;
        std::string text, signature, publicKey;
        SignatureCheck expected;
    } cases[] = {
        {"signed by the key", text, good, key.PublicKey(), SignatureCheck::Valid},
        {"another key", text, other.Signature(text), key.PublicKey(), SignatureCheck::Wrong},
        {"checked with another key", text, good, other.PublicKey(), SignatureCheck::Wrong},
        {"text changed", "[update]\nversion=9.9\n", good, key.PublicKey(), SignatureCheck::Wrong},
        {"text cut", text.substr(0, text.size() - 1), good, key.PublicKey(), SignatureCheck::Wrong},
        {"signature changed", text, flipped, key.PublicKey(), SignatureCheck::Wrong},
        {"signature not base64", text, "not a signature", key.PublicKey(),
         SignatureCheck::Malformed},
        {"signature empty", text, "", key.PublicKey(), SignatureCheck::Malformed},
        {"signature short", text, good.substr(0, 84) + "==", key.PublicKey(),
         SignatureCheck::Malformed},
        {"signature without padding", text, good.substr(0, 86), key.PublicKey(),
         SignatureCheck::Malformed},
        {"signature with more after it", text, good + "AAAA", key.PublicKey(),
         SignatureCheck::Malformed},
        {"signature in url-safe base64", text, std::string(86, '_') + "==", key.PublicKey(),
         SignatureCheck::Malformed},
        {"key not base64", text, good, "release key", SignatureCheck::BadKey},
        {"key empty", text, good, "", SignatureCheck::BadKey},
        {"key of 31 bytes", text, good, key.PublicKey().substr(0, 40) + "AA==",
         SignatureCheck::BadKey},
    };
    // EXPECT_EQ lets every case run, and the streamed description names each one that fails.
    for (const Case& c : cases)
        EXPECT_EQ(VerifyEd25519(c.text, c.signature, c.publicKey), c.expected) << c.what;
}

TEST(UpdateCrypto, DigestIsTheSha256InLowerCaseHex) {
    EXPECT_EQ(Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 1 << 20 = 1 048 576 bytes of 0xA5, many 64-byte blocks, compared with the support helper's
    // own digest.
    const std::string package(1 << 20, '\xA5');
    EXPECT_EQ(Sha256Hex(package), testing::PackageDigest(package));
}

// The control file shipped in web/ carries a signature of the project's release key; the key
// of this build is that one unless it was configured otherwise.
TEST(UpdateCrypto, ShippedControlFileIsSignedWithTheReleaseKey) {
    // Binary mode keeps the bytes exactly as shipped, so no newline translation alters the signed
    // text.
    std::ifstream in(std::string(TALVERO_SOURCE_DIR) + "/web/version/analyse/talv_analyse.INF",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = text.str();
    SignedControl signedFile = SplitSignedControl(file);
    ASSERT_EQ(signedFile.fault, SignedControl::Fault::None);
    EXPECT_EQ(VerifyEd25519(signedFile.body, signedFile.signature, kProjectReleaseKey),
              SignatureCheck::Valid)
        << "sign web/version/analyse/talv_analyse.INF again: docs/releasing.md";
    // The build's update key can be configured to another key; only when it equals the project's
    // must the file pass with it too.
    if (kUpdatePublicKey == kProjectReleaseKey) {
        EXPECT_EQ(VerifyEd25519(signedFile.body, signedFile.signature, kUpdatePublicKey),
                  SignatureCheck::Valid);
    }
}

}  // namespace
}  // namespace talvero
