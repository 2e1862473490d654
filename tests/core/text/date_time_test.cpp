/*
 * Tests date-time values counted in days since 30/12/1899, with the time of day as a fraction of a
 * day. Covered are encoding and decoding, exact 90-second steps over a year, format patterns,
 * parsing of day/month/year text with an optional time, and conversion to and from Unix seconds.
 */
#include "text/date_time.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

TEST(DateTime, DayCountsFrom1899) {
    EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0);
    // 25569 days lie between the zero date and the Unix epoch, the offset the Unix conversions
    // below depend on.
    EXPECT_DOUBLE_EQ(EncodeDate(1970, 1, 1), 25569);
    EXPECT_DOUBLE_EQ(EncodeDate(2000, 1, 1), 36526);
    // Noon is half a day, so it adds 0.5 to the date value.
    EXPECT_DOUBLE_EQ(EncodeDateTime(2012, 3, 15, 12, 0, 0), EncodeDate(2012, 3, 15) + 0.5);
    // A leap day at its last second must survive the round trip.
    DateTimeParts p = DecodeDateTime(EncodeDateTime(2012, 2, 29, 23, 59, 59));
    EXPECT_EQ(p.year, 2012);
    EXPECT_EQ(p.month, 2);
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.second, 59);
}

TEST(DateTime, NinetySecondStepsNeverDrift) {
    DateTime start = EncodeDateTime(2012, 3, 15, 8, 0, 0);
    // A year of samples: the last one still lands on a whole second.
    DateTime last = AddSeconds(start, 90LL * 350399);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", last), "15/03/2013 07:58:30");
    // 40 steps of 90 s make 3600 s, exactly one hour.
    EXPECT_EQ(FormatDateTime("hh:nn:ss", AddSeconds(start, 90 * 40)), "09:00:00");
}

TEST(DateTime, Formats) {
    // The seventh argument is milliseconds, which zzz shows as 030.
    DateTime t = EncodeDateTime(2012, 3, 5, 7, 4, 9, 30);
    // Single letters drop the leading zero, mm after hh means minutes, yyy gives the full year,
    // and quoted text is copied as it stands.
    struct Case { const char* pattern; const char* text; } cases[] = {
        {"dd/mm/yyyy", "05/03/2012"}, {"d/m/yy", "5/3/12"}, {"hh:nn:ss", "07:04:09"},
        {"dd/mm/yyyy hh:mm", "05/03/2012 07:04"}, {"yyyy/mm/dd", "2012/03/05"},
        {"dd/mm/yyy", "05/03/2012"}, {"h:n:s.zzz", "7:4:9.030"}, {"'at' hh", "at 07"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, t), c.text) << c.pattern;
    // At midnight DateTimeToText leaves the time out.
    EXPECT_EQ(DateTimeToText(t), "05/03/2012 07:04:09");
    EXPECT_EQ(DateTimeToText(EncodeDate(2012, 3, 5)), "05/03/2012");
}

TEST(DateTime, ParsesDayMonthYearOnly) {
    // The rejected texts cover a wrong separator, impossible dates and times, trailing text, a
    // missing blank, a dangling colon and a three-digit day.
    EXPECT_DOUBLE_EQ(*TryParseDateTime("15/03/2012 08:00:00"), EncodeDateTime(2012, 3, 15, 8, 0, 0));
    EXPECT_DOUBLE_EQ(*TryParseDateTime("1/3/2012 8:05"), EncodeDateTime(2012, 3, 1, 8, 5, 0));
    EXPECT_DOUBLE_EQ(*TryParseDateTime("15/03/2012"), EncodeDate(2012, 3, 15));
    for (const char* bad : {"", "15-03-2012 08:00:00", "31/02/2012 08:00:00", "15/13/2012 08:00:00",
                            "15/03/2012 24:00:00", "15/03/2012 08:60:00", "15/03/2012 08:00:00x",
                            "15/03/201208:00:00", "15/03/2012 08:00:", "123/03/2012 08:00:00"})
        EXPECT_FALSE(TryParseDateTime(bad).has_value()) << bad;
    // TryParseDate takes a date alone and refuses a trailing time.
    EXPECT_FALSE(TryParseDate("15/03/2012 08:00").has_value());
}

TEST(DateTime, UnixConversions) {
    EXPECT_DOUBLE_EQ(UnixToDateTimeValue(0), EncodeDate(1970, 1, 1));
    EXPECT_EQ(DateTimeToUnixValue(EncodeDateTime(1970, 1, 1, 0, 0, 1)), 1);
    EXPECT_EQ(DateTimeToUnixValue(EncodeDateTime(2012, 3, 15, 8, 0, 0)), 1331798400);
}

}  // namespace
}  // namespace talvero
