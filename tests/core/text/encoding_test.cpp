#include "text/encoding.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

// A settings file read as Windows-1252 and saved again must come back byte for byte, the
// bytes Windows leaves unassigned too.
TEST(Encoding, EveryWindows1252ByteSurvivesTheWayThroughUtf8) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Windows1252ToUtf8(byte);
        EXPECT_TRUE(IsValidUtf8(utf8)) << b;
        EXPECT_EQ(Utf8ToWindows1252(utf8), byte) << b;
    }
    EXPECT_EQ(Windows1252ToUtf8("F\xE1"
                                "brica \x80"),
              "Fábrica €");
}

TEST(Encoding, Windows1252RefusesWhatItCannotHold) {
    for (const char* text : {"Łódź", "日本", "\xC3", "a\xFF"})
        EXPECT_EQ(Utf8ToWindows1252(text), std::nullopt) << text;
}

TEST(Encoding, Utf16InBothByteOrders) {
    const std::string text = "añ€😀";  // one, two, three and four UTF-8 bytes
    const std::string le("a\0\xF1\0\xAC\x20\x3D\xD8\x00\xDE", 10);
    const std::string be("\0a\0\xF1\x20\xAC\xD8\x3D\xDE\x00", 10);
    EXPECT_EQ(Utf8ToUtf16(text, false), le);
    EXPECT_EQ(Utf8ToUtf16(text, true), be);
    EXPECT_EQ(Utf16ToUtf8(le, false), text);
    EXPECT_EQ(Utf16ToUtf8(be, true), text);
    EXPECT_EQ(Utf8ToUtf16("a\xC3", false), std::nullopt);
    // An unpaired surrogate cannot be told; an odd last byte is no character.
    EXPECT_EQ(Utf16ToUtf8(std::string("\x3D\xD8"
                                      "a\0b",
                                      5),
                          false),
              "\xEF\xBF\xBD"
              "a");
}

}  // namespace
}  // namespace talvero
