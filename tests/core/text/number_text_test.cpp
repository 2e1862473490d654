/*
 * Tests number text. FormatNumber gives the shortest form, rounded to 15 significant digits and
 * without an exponent. RoundHalfEven and RoundToInt send ties to the even neighbour, and
 * FormatFixed prints a fixed number of decimals. TryParseInt and TryParseReal parse strictly, and
 * ParseInt throws a ConversionError that carries the field and the text.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include "text/conversion.h"

namespace talvero {
namespace {

TEST(FormatNumber, ShortestFormWithoutExponent) {
    // 2/3 and 123456789012345678 show the rounding to 15 significant digits, and 1e15 and 0.00001
    // stay in plain notation. -0.0 prints without a sign.
    struct Case { double x; const char* text; } cases[] = {
        {0, "0"}, {-0.0, "0"}, {12.4, "12.4"}, {-99.125, "-99.125"}, {19.4326, "19.4326"},
        {100, "100"}, {1e15, "1000000000000000"}, {0.00001, "0.00001"}, {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"}, {123456789012345678.0, "123456789012346000"}, {-102, "-102"},
        {1925.956 / 60, "32.0992666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.x), c.text) << c.x;
}

TEST(RoundHalfEven, ExactHalvesGoToEvenNeighbour) {
    // A negative digit count rounds to tens: 125 goes to 120 and 135 to 140.
    struct Case { double x; int d; double r; } cases[] = {
        {0.125, 2, 0.12}, {5 * 0.025, 2, 0.12}, {0.135, 2, 0.14}, {2.5, 0, 2}, {3.5, 0, 4},
        {-2.5, 0, -2}, {19.446, 1, 19.4}, {19.45, 1, 19.4}, {19.55, 1, 19.6}, {1.23456, 3, 1.235},
        {-0.04, 1, 0}, {125, -1, 120}, {135, -1, 140}, {32.09926666, 5, 32.09927},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.x, c.d), c.r) << c.x << " " << c.d;
    // Whatever sign of zero rounding -0.04 yields, FormatNumber prints it as 0.
    EXPECT_EQ(FormatNumber(RoundHalfEven(-0.04, 1)), "0");
    // 50.5 and 51.5 are exact halves, so they go to the even neighbours 50 and 52.
    EXPECT_EQ(RoundToInt(50.5), 50);
    EXPECT_EQ(RoundToInt(51.5), 52);
    EXPECT_EQ(FormatFixed(2.345, 2), "2.34");
    EXPECT_EQ(FormatFixed(7, 1), "7.0");
}

TEST(Conversion, IntegerAcceptsLeadingBlanksOnly) {
    // Leading blanks and a sign are accepted. Trailing blanks, decimals, a lone sign and a value
    // too large to hold are refused.
    EXPECT_EQ(TryParseInt("123"), 123);
    EXPECT_EQ(TryParseInt("  -5"), -5);
    EXPECT_EQ(TryParseInt("+7"), 7);
    for (const char* bad : {"", " ", "12 ", "1.0", "x1", "-", "99999999999999999999"})
        EXPECT_FALSE(TryParseInt(bad).has_value()) << "'" << bad << "'";
}

TEST(Conversion, RealUsesPointAndRefusesWords) {
    // Blanks on both sides and an exponent are accepted. A decimal comma, nan, inf, stray letters
    // and extra points are refused.
    EXPECT_DOUBLE_EQ(*TryParseReal(" 10.5 "), 10.5);
    EXPECT_DOUBLE_EQ(*TryParseReal("-19.4326"), -19.4326);
    EXPECT_DOUBLE_EQ(*TryParseReal("1e3"), 1000);
    for (const char* bad : {"", "10,5", "nan", "inf", "N19.4", "1.2.3", "."})
        EXPECT_FALSE(TryParseReal(bad).has_value()) << "'" << bad << "'";
}

TEST(Conversion, ErrorNamesFieldTextAndLine) {
    try {
        // ParseInt throws instead of returning empty, so reaching FAIL means no exception was
        // thrown.
        ParseInt("12a", "tank 1");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.field(), "tank 1");
        EXPECT_EQ(e.text(), "12a");
        // WithLine puts the file name and line in front of the message built from the field and
        // the text.
        std::string m = e.WithLine("x.fgr", 31).what();
        EXPECT_EQ(m, "x.fgr, line 31, field tank 1: '12a' is not a valid integer value");
    }
}

}  // namespace
}  // namespace talvero
