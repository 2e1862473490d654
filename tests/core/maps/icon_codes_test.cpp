/*
 * Tests splitting an icon code into its leading number and trailing colour letter, turning a code
 * into the address of its picture in the web folder, and checking a code against the list of
 * pictures that exist.
 */
#include "maps/icon_codes.h"

#include <gtest/gtest.h>

#include "text/conversion.h"

namespace talvero {
namespace {

constexpr const char* kWeb = "http://web.test/";

TEST(IconCodes, ColourAndNumber) {
    // The colour is the last character of the code, and '\0' for an empty code.
    EXPECT_EQ(IconCodeColour("12b"), 'b');
    EXPECT_EQ(IconCodeColour("1x"), 'x');
    EXPECT_EQ(IconCodeColour(""), '\0');
    EXPECT_EQ(IconCodeNumber("12r"), 12);
    // The number is read as a plain integer, so "012b" gives 12, and a code with no leading digits
    // throws.
    EXPECT_EQ(IconCodeNumber("012b"), 12);
    EXPECT_EQ(IconCodeNumber("0x"), 0);
    EXPECT_THROW(IconCodeNumber("abx"), ConversionError);
    EXPECT_THROW(IconCodeNumber("x"), ConversionError);
    EXPECT_THROW(IconCodeNumber(""), ConversionError);
}

TEST(IconCodes, MarkerIconUrl) {
    struct Case {
        const char* code;
        const char* url;
    };
    // b maps to the bleu folder, r to rouge and x to divers; a code with no known colour letter
    // gives an empty address and so the default marker.
    const Case cases[] = {
        {"12b", "http://web.test/icons/ico_number/bleu/12b.png"},
        {"12r", "http://web.test/icons/ico_number/rouge/12r.png"},
        {"1x", "http://web.test/icons/ico_number/divers/1x.png"},
        {"007r", "http://web.test/icons/ico_number/rouge/7r.png"},  // n as a plain integer
        {"", ""},                                                   // default marker
        {"12", ""},
        {"12g", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MarkerIconUrl(kWeb, c.code), c.url) << c.code;
    // A known colour with a non-numeric number still throws rather than giving the default marker.
    EXPECT_THROW(MarkerIconUrl(kWeb, "abx"), ConversionError);
    EXPECT_THROW(MarkerIconUrl(kWeb, "b"), ConversionError);
}

TEST(IconCodes, ImageOfACodeNamesAnImageOfItsList) {
    struct Case {
        const char* code;
        const char* image;
    };
    // b codes reach 104 and x codes 69; leading zeros are dropped, and a bad or missing number
    // yields an empty name instead of throwing.
    const Case cases[] = {
        {"12r", "12r"}, {"0b", "0b"}, {"104b", "104b"}, {"105b", ""}, {"69x", "69x"}, {"70x", ""},
        {"01x", "1x"},  {"", ""},     {"12", ""},       {"abx", ""},  {"-1x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IconImage(c.code), c.image) << c.code;
}

}  // namespace
}  // namespace talvero
