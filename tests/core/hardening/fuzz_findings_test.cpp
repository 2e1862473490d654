// The faults the fuzzers and the damaged-file review turned up in the record accessors and the
// number texts, each pinned down as the rule it broke.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "records/record_fields.h"
#include "text/conversion.h"
#include "text/number_text.h"

namespace talvero::test {
namespace {

std::string Line(const std::string& tanks, const std::string& pos = "1925.956,N,09907.500,W") {
    return "7,04/03/2013,08:00:00," + tanks + ",000100000000,12.6,10.5," + pos;
}

TEST(HardenedAccessors, TankTotalOutsideIntIsAConversionErrorNotAnOverflow) {
    std::string line = Line("2147483647.,2147483647.,0.0");
    EXPECT_EQ(RecordTank1(line), INT_MAX);
    try {
        RecordTankTotal(line);
        FAIL() << "a total beyond int must not read";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.field(), "tank total");
        EXPECT_EQ(e.text(), "4294967294");
    }
    EXPECT_EQ(RecordTankTotal(Line("2147483646.,1.0,0.0")), INT_MAX);
    EXPECT_EQ(RecordTankTotal(Line("-2147483647.,-1.0,0.0")), INT_MIN);
}

TEST(HardenedAccessors, IntegersOfTwentyDigitsDoNotWrapAround) {
    // 2^64 and 2^64 + 5 once read as 0 and 5.
    for (const char* text : {"18446744073709551616", "18446744073709551621", "99999999999999999999"})
        EXPECT_FALSE(TryParseInt(text).has_value()) << text;
    EXPECT_EQ(TryParseInt("9223372036854775807"), LLONG_MAX);
    EXPECT_FALSE(TryParseInt("9223372036854775808").has_value());
    EXPECT_EQ(TryParseInt(" -9223372036854775807"), -LLONG_MAX);
    EXPECT_THROW(HeaderValueInt("Capacidad tanque 1: 18446744073709551616"), ConversionError);
}

TEST(HardenedAccessors, RoundingHugeValuesKeepsThemFinite) {
    for (double x : {1e300, -1e300, 4503599627370496.0, 1.7976931348623157e308}) {
        EXPECT_EQ(RoundHalfEven(x, 5), x);
        EXPECT_EQ(RoundHalfEven(x, 0), x);
    }
    EXPECT_EQ(RoundHalfEven(4503599627370495.5, 0), 4503599627370496.0);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    // Minutes written with an exponent: absurd, but a number, never INF.
    std::string line = "1,z2035.1E308,100,E257E66,R";
    EXPECT_TRUE(std::isfinite(RecordLatitudeValue(line)));
    EXPECT_NE(RecordLatitude(line), "INF");
}

TEST(HardenedAccessors, SpeedWithAnExponentDoesNotRead) {
    // "1E30" knots once overflowed the whole-number speed sums of the usage stage.
    auto speed = [](const std::string& s) {
        return "7,04/03/2013,08:00:00,1.0,0.0,0.0,000100000000,12.6," + s + ",1925.956,N,09907.500,W";
    };
    for (const char* text : {"1E30", "9e99", "1E5"})
        EXPECT_THROW(RecordSpeed(speed(text)), ConversionError) << text;
    EXPECT_EQ(RecordSpeed(speed("9999")), 18518.1);
    EXPECT_EQ(RecordSpeed(speed("1E3")), 1852);
    EXPECT_EQ(RecordSpeed(speed("10.5")), 19.4);
}

TEST(HardenedAccessors, ConversionMessageQuotesOnlyTheStartOfAHugeText) {
    std::string huge(1 << 20, '7');
    ConversionError e("header value", huge, "integer");
    EXPECT_EQ(e.text().size(), huge.size());  // the whole text stays available
    EXPECT_EQ(std::string(e.what()),
              "field header value: '" + std::string(60, '7') + "...' is not a valid integer value");
    // The cut never splits a character: "é" is two bytes across the 60th.
    std::string accented = std::string(59, 'a') + "é" + "bbbb";
    std::string m = ConversionError("x", accented, "integer").WithLine("f.fgr", 3).what();
    EXPECT_EQ(m, "f.fgr, line 3, field x: '" + std::string(59, 'a') + "...' is not a valid integer value");
    // A caller that knows the file but not the line passes 0: no "line 0" in the message.
    EXPECT_STREQ(ConversionError("header value", "", "integer").WithLine("d.fgr", 0).what(),
                 "d.fgr, field header value: '' is not a valid integer value");
    // Short texts are quoted whole, as before.
    EXPECT_STREQ(ConversionError("tank 1", "12a", "integer").what(),
                 "field tank 1: '12a' is not a valid integer value");
}

}  // namespace
}  // namespace talvero::test
