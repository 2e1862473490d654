/*
 * Tests the readers that pull single fields out of one comma-separated record line: sequence, date
 * and time, year, payload, tank readings, status characters, speed and position. It also tests
 * header-line values, active tank counting, distance between two points and GPS coverage over a
 * RecordTable. Lines are built with test::Raw, and malformed fields must raise ConversionError
 * naming the field. A final test checks position decoding against a formatted-text round trip
 * across many minute values.
 */
#include "records/record_fields.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "records/record_table.h"
#include "support/record_table_of.h"
#include "text/number_text.h"

namespace talvero {
namespace {

using test::Raw;

// The payload is everything after the time field, starting with that field's trailing comma. A
// line with only two fields yields an empty payload.
TEST(RecordFields, FirstFieldsAndPayload) {
    std::string line = "41,15/03/2012,09:00:00,123.4,0.0,56.7,000100000100,12.6,10.5,1925.956,N,09907.500,W";
    EXPECT_EQ(RecordSeq(line), 41);
    EXPECT_DOUBLE_EQ(RecordDateTime(line), EncodeDateTime(2012, 3, 15, 9, 0, 0));
    EXPECT_EQ(RecordYear(line), "2012");
    EXPECT_EQ(RecordPayload(line), ",123.4,0.0,56.7,000100000100,12.6,10.5,1925.956,N,09907.500,W");
    EXPECT_EQ(RecordPayload("1,2"), "");
}

TEST(RecordFields, TankReadings) {
    // Tank readings are truncated to whole litres, not rounded: 999.9 reads as 999 and 1.5 as 1.
    // The total is the sum of the truncated values.
    struct Case { const char* tanks; int t1, t2, t3; } cases[] = {
        {"123.4,0.0,56.7", 123, 0, 56}, {"0.0,0.0,0.0", 0, 0, 0}, {"999.9,850.0,1.5", 999, 850, 1},
    };
    for (const auto& c : cases) {
        std::string l = Raw(1, "15/03/2012", "08:00:00", c.tanks);
        EXPECT_EQ(RecordTank1(l), c.t1) << c.tanks;
        EXPECT_EQ(RecordTank2(l), c.t2) << c.tanks;
        EXPECT_EQ(RecordTank3(l), c.t3) << c.tanks;
        EXPECT_EQ(RecordTankTotal(l), c.t1 + c.t2 + c.t3) << c.tanks;
    }
}

TEST(RecordFields, StatusCharacters) {
    std::string l = Raw(1, "15/03/2012", "08:00:00", "123.4,0.0,56.7", "100100000100");
    EXPECT_EQ(RecordPowerCut(l), 1);
    EXPECT_EQ(RecordIgnition(l), 0);
    EXPECT_EQ(RecordEngine(l), 1);
    EXPECT_EQ(RecordVoltSensor(l), 0);
    EXPECT_EQ(RecordTank1Cut(l), 1);
    EXPECT_EQ(RecordTank2Cut(l), 0);
    EXPECT_EQ(RecordTank3Cut(l), 0);
    // The position given to RecordStatus counts from 1: position 2 picks the '7' in the second
    // character.
    EXPECT_EQ(RecordStatus(Raw(1, "15/03/2012", "08:00:00", "1.0,2.0,3.0", "070000000000"), 2), 7);
}

TEST(RecordFields, SpeedAndPosition) {
    // Speed in knots becomes km/h with one decimal: 10.5 × 1.852 = 19.446 gives "19.4", and 5
    // gives 9.26, so "9.3". Position "1925.956,N" is 19 + 25.956/60 = 19.4326, and W or S makes
    // the value negative. Both the all-zero position and the one half a degree from it count as no
    // fix, yet the latter still reports its coordinates.
    struct Case { const char* speed; const char* pos; const char* kmh; const char* latlng; bool fix; } cases[] = {
        {"10.5", "1925.956,N,09907.500,W", "19.4", "19.4326,-99.125", true},
        {"0.0", "1925.956,S,09907.500,E", "0", "-19.4326,99.125", true},
        {"100", "0000.000,N,00000.000,W", "185.2", "0,0", false},
        {"5", "0030.000,N,00030.000,W", "9.3", "0.5,-0.5", false},
    };
    for (const auto& c : cases) {
        std::string l = Raw(1, "15/03/2012", "08:00:00", "1.0,2.0,3.0", "000000000000", c.speed, c.pos);
        EXPECT_EQ(RecordSpeedText(l), c.kmh) << c.speed;
        EXPECT_EQ(RecordLatLng(l), c.latlng) << c.pos;
        EXPECT_EQ(RecordHasGpsFix(l), c.fix) << c.pos;
    }
}

TEST(RecordFields, BrokenFieldsRaiseConversionErrors) {
    // Each case pairs a line broken in one field with the field name the error must carry. Readers
    // are wrapped as lambdas returning double so that one table covers int and double fields.
    struct Case { std::string line; const char* field; double (*read)(const std::string&); } cases[] = {
        {Raw(1, "15/03/2012", "08:00:00", "123,0.0,56.7"), "tank 1",
         [](const std::string& l) { return double(RecordTank1(l)); }},
        {Raw(1, "15/03/2012", "08:00:00", "1.0,2,3.0"), "tank 2",
         [](const std::string& l) { return double(RecordTank2(l)); }},
        {Raw(1, "15/03/2012", "08:00:00", "1.0,2.0,3.0", "0001x0000000"), "voltage sensor",
         [](const std::string& l) { return double(RecordVoltSensor(l)); }},
        {Raw(1, "15/03/2012", "08:00:00", "1000.0,2000.0,3000.0", "000100000100"), "tank 1 cut",
         [](const std::string& l) { return double(RecordTank1Cut(l)); }},
        {Raw(1, "15/03/2012", "08:00:00", "1.0,2.0,3.0", "000000000000", "10.50"), "speed",
         [](const std::string& l) { return RecordSpeed(l); }},
        {Raw(1, "15/03/2012", "08:00:00", "1.0,2.0,3.0", "000000000000", "1.0", "1925.956,X,09907.500,W"), "latitude",
         [](const std::string& l) { return RecordLatitudeValue(l); }},
        {Raw(1, "15/03/2012", "08:00:00", "1.0,2.0,3.0", "000000000000", "1.0", "1925.956,N,09907.500,O"), "longitude",
         [](const std::string& l) { return RecordLongitudeValue(l); }},
        {"1,15-03-2012,08:00:00", "date and time", [](const std::string& l) { return RecordDateTime(l); }},
        {"", "record", [](const std::string& l) { return double(RecordSeq(l)); }},
    };
    // ADD_FAILURE runs only when no exception is thrown. Any exception other than ConversionError
    // escapes and fails the test.
    for (const auto& c : cases) {
        try {
            c.read(c.line);
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.field(), c.field) << c.line;
        }
    }
}

// HeaderValue returns the text after the last colon, keeping leading blanks: "Hora: 10:30" gives
// "30", and a line with no colon gives an empty string. HeaderValueInt skips blanks but throws
// when nothing follows the colon.
TEST(RecordFields, HeaderValues) {
    EXPECT_EQ(HeaderValue("Empresa: ACME"), " ACME");
    EXPECT_EQ(HeaderValue("Hora: 10:30"), "30");
    EXPECT_EQ(HeaderValue("sin dos puntos"), "");
    EXPECT_EQ(HeaderValueInt("Capacidad tanque 1:  400"), 400);
    EXPECT_THROW(HeaderValueInt("Capacidad tanque 1:"), ConversionError);
    // Capacities 400, 0 and 250 give two active tanks, returned as text. Entry 21 of test::Header
    // is the tank 3 capacity line, and blanking its value makes the count throw.
    auto h = test::Header("400", "0", "250");
    EXPECT_EQ(ActiveTankCount(h), "2");
    h[21] = "Capacidad tanque 3: ";
    EXPECT_THROW(ActiveTankCount(h), ConversionError);
}

// Arguments go as latitude 1, latitude 2, longitude 1, longitude 2. One degree of latitude comes
// to about 111.19 km.
TEST(RecordFields, GeoDistanceAndCoverage) {
    EXPECT_DOUBLE_EQ(GeoDistance(19.4, 19.4, -99.1, -99.1), 0);
    EXPECT_NEAR(GeoDistance(19, 20, -99, -99), 111.19, 0.01);
    std::vector<std::string> lines = {
        Raw(1, "15/03/2012", "08:00:00"), Raw(2, "15/03/2012", "08:01:30"),
        Raw(3, "15/03/2012", "08:03:00", "1.0,2.0,3.0", "000000000000", "0.0", "0000.000,N,00000.000,W"),
        Raw(4, "15/03/2012", "08:04:30"),
    };
    // Record 3 sits at the zero position without a fix, so 3 of 4 records have one, giving 75
    // percent. An empty table yields 0 rather than dividing by zero.
    RecordTable table = testing::TableOf(lines);
    EXPECT_EQ(CountGpsFix(table), 3);
    EXPECT_EQ(GpsCoveragePercent(table), 75);
    EXPECT_EQ(GpsCoveragePercent(RecordTable{}), 0);
    // 1 of 8 = 12.5 % goes to the even 12.
    std::vector<std::string> eight(8, lines[2]);
    eight[0] = lines[0];
    EXPECT_EQ(GpsCoveragePercent(testing::TableOf(eight)), 12);
}

}  // namespace
}  // namespace talvero

namespace talvero {
namespace {

// The whole-number path for positions must agree with the unit's text arithmetic
// (sum written as text, read back, rounded to 5 decimals) on every minute value.
TEST(RecordFields, PositionArithmeticMatchesTheTextRoundTrip) {
    char buf[64];
    for (int deg : {0, 1, 19, 89}) {
        for (int k = 0; k < 60000; k += 7) {
            std::snprintf(buf, sizeof buf, "%02d%02d.%03d,S,%03d%02d.%03d,E", deg, k / 1000,
                          k % 1000, deg + 90, k / 1000, k % 1000);
            std::string line = Raw(1, "15/03/2012", "08:00:00", "1.0,2.0,3.0", "000000000000",
                                   "1.0", buf);
            char min[16];
            std::snprintf(min, sizeof min, "%02d.%03d", k / 1000, k % 1000);
            // The expected value takes the slow path: parse the minutes, divide by 60, add the
            // degrees, format as text, prefix "-" for S, parse back, then round half-even to 5
            // places. Stepping k by 7 samples minutes from 00.000 to 59.993. ASSERT stops at the
            // first mismatch.
            double viaText = RoundHalfEven(ParseReal("-" + FormatNumber(deg + ParseReal(min, "") / 60.0), ""), 5);
            // Longitude uses degrees plus 90, which gives three-digit degrees. E keeps it
            // positive.
            double lonViaText = RoundHalfEven(ParseReal(FormatNumber(deg + 90 + ParseReal(min, "") / 60.0), ""), 5);
            ASSERT_EQ(RecordLatitudeValue(line), viaText) << buf;
            ASSERT_EQ(RecordLongitudeValue(line), lonViaText) << buf;
        }
    }
}

}  // namespace
}  // namespace talvero
