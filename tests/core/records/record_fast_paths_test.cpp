// The fast paths of the record accessors and of the load against the general definitions
// they stand for: the same value or the same error on good lines and on lines damaged at
// random.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis/diagnostics.h"
#include "records/record_fields.h"
#include "records/record_table.h"
#include "support/record_table_of.h"
#include "../test_support.h"
#include "text/number_text.h"

namespace talvero {
namespace {

// "value" or "error: message", so that a result and a failure compare alike.
template <class F>
std::string Outcome(F&& f) {
    // Only ConversionError is turned into text; any other exception escapes and fails the test.
    try {
        return "value: " + f();
    } catch (const ConversionError& e) {
        return std::string("error: ") + e.what();
    }
}

std::string Num(double v) {
    // %.17g prints enough digits that two different doubles, including 0 and −0, never print
    // alike, so comparing texts compares values exactly.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Good lines of several shapes, and copies with one or two characters changed, dropped or
// added anywhere.
std::vector<std::string> Lines() {
    std::vector<std::string> good = {
        test::Raw(17148, "04/03/2013", "00:00:00"),
        test::Raw(1, "29/02/2016", "23:59:30", "242.9,243.0,0.0", "1000000000010000", "0.0",
                  "2153.524,N,10216.632,W"),
        test::Raw(2, "01/01/2000", "12:00:00", "0.0,0.0,0.0", "0000000000000000", "60.5",
                  "0000.000,S,00000.000,E"),
        test::Raw(3, "31/12/1899", "06:00:00", "5,6,7", "0101010101010101", "9999",
                  "0130.000,S,00130.000,E"),
        test::Raw(4, "15/06/1850", "18:45:10", "2147483647,1,1", "0", "12",
                  "1000.000,N,01000.000,W"),
        test::Raw(5, "01/02/0003", "01:02:03", "-5.0,+6.0, 7.0", "1234567890123", "1.5e1",
                  "45.5,N,100.25,W"),
        "17148,04/03/2013,00:00:00,242.9,243.0,0.0,0000000000000000,25.1,11,253003,0.0,"
        "2153.524,N,10216.632,W",
    };
    std::vector<std::string> lines = good;
    const std::string alphabet = "0123456789.,-+ :/NSEWxe";
    // The fixed seed makes the 6000 damaged lines the same on every run, so a failure can be
    // repeated.
    std::mt19937 rng(2026);
    for (int n = 0; n < 6000; ++n) {
        std::string l = good[rng() % good.size()];
        // The emptiness check keeps rng() % l.size() from dividing by zero once deletions have
        // emptied a line.
        for (int edits = 1 + static_cast<int>(rng() % 2); edits > 0 && !l.empty(); --edits) {
            size_t at = rng() % l.size();
            char c = alphabet[rng() % alphabet.size()];
            // Replacing, deleting and inserting each take a third of the edits.
            switch (rng() % 3) {
                case 0: l[at] = c; break;
                case 1: l.erase(at, 1); break;
                default: l.insert(at, 1, c); break;
            }
        }
        lines.push_back(l);
    }
    return lines;
}

TEST(RecordFastPaths, AgreeWithTheGeneralDefinitions) {
    for (const std::string& line : Lines()) {
        SCOPED_TRACE(line);
        // Whole-number fields: the counter is read by the integer parser itself.
        std::string counter = line.substr(0, line.find(','));
        EXPECT_EQ(Outcome([&] { return std::to_string(RecordSeq(line)); }),
                  Outcome([&] { return std::to_string(ParseInt32(line.find(',') == std::string::npos ? "" : counter, "record")); }));
        // Speed: the real parser, then the rule of the accessor.
        EXPECT_EQ(Outcome([&] { return Num(RecordSpeed(line)); }), Outcome([&] {
                      // The speed window is the five characters starting 28 before the end; lines
                      // of 24 to 27 characters use all but the last 23, and shorter lines use
                      // nothing.
                      std::string five = line.size() >= 28 ? line.substr(line.size() - 28, 5)
                                                            : line.size() > 23 ? line.substr(0, line.size() - 23)
                                                                               : "";
                      size_t p = five.rfind(',');
                      // Only the text after the window's last comma is the speed; with no comma it
                      // is "", which ParseReal must reject as the accessor does.
                      std::string text = p == std::string::npos ? "" : five.substr(p + 1);
                      double knots = ParseReal(text, "speed");
                      if (std::fabs(knots) > 9999)
                          throw ConversionError("speed", text, "floating point");
                      // Knots become km/h rounded half-even to one decimal; for example 60.5 knots
                      // is 112.046, which gives 112.0.
                      return Num(RoundHalfEven(knots * 1.852, 1));
                  }));
        // The tanks at once and one by one.
        EXPECT_EQ(Outcome([&] {
                      TankReadings t = RecordTanks(line);
                      return std::to_string(t.tank1) + " " + std::to_string(t.tank2) + " " +
                             std::to_string(t.tank3);
                  }),
                  Outcome([&] {
                      // Reading the tanks one by one must fail on the same tank, with the same
                      // message, as reading them together.
                      int a = RecordTank1(line), b = RecordTank2(line), c = RecordTank3(line);
                      return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
                  }));
        EXPECT_EQ(Outcome([&] { return std::to_string(RecordTankTotal(line)); }), Outcome([&] {
                      // Summing in long long lets a total beyond int be seen; "2147483647,1,1"
                      // sums to 2147483649 and must give the "tank total" error.
                      long long total = static_cast<long long>(RecordTank1(line)) + RecordTank2(line) +
                                        RecordTank3(line);
                      if (total < INT_MIN || total > INT_MAX)
                          throw ConversionError("tank total", std::to_string(total), "integer");
                      return std::to_string(total);
                  }));
        // Flags read from one window.
        for (int k = 0; k <= 13; ++k)
            EXPECT_EQ(Outcome([&] { return std::to_string(RecordStatusAt(RecordStatusWindow(line), k)); }),
                      Outcome([&] { return std::to_string(RecordStatus(line, k)); }));
        // Positions as text are the shortest text of their value.
        EXPECT_EQ(Outcome([&] { return RecordLatitude(line); }),
                  Outcome([&] { return FormatNumber(RecordLatitudeValue(line)); }));
        EXPECT_EQ(Outcome([&] { return RecordLongitude(line); }),
                  Outcome([&] { return FormatNumber(RecordLongitudeValue(line)); }));
        EXPECT_EQ(Outcome([&] { return std::string(RecordHasGpsFix(line) ? "fix" : "none"); }),
                  Outcome([&] {
                      // A fix means the two values do not sum to zero, so a latitude equal to
                      // minus the longitude counts as none.
                      double sum = RecordLatitudeValue(line) + RecordLongitudeValue(line);
                      return std::string(sum != 0 ? "fix" : "none");
                  }));
    }
}

// Half-even rounding as the rules define it, with the library's floor.
double ReferenceRound(double x, int decimals) {
    // Non-finite values, and values too large for non-negative decimals to change, come back
    // unchanged.
    if (!std::isfinite(x)) return x;
    if (decimals >= 0 && std::fabs(x) >= 4503599627370496.0) return x;
    double p = 1;
    // p is 10 to the power |decimals|; negative decimals round to tens or hundreds by dividing by
    // p first.
    for (int i = 0; i < std::abs(decimals); ++i) p *= 10;
    auto scaled = [](double s) {
        double f = std::floor(s);
        double diff = s - f;
        // Differences within 1e-9 of a half count as exact halves and go to the even neighbour;
        // −2.5 floors to −3, which is odd, so it gives −2.
        if (std::fabs(diff - 0.5) < 1e-9) return std::fmod(f, 2.0) == 0 ? f : f + 1;
        return diff < 0.5 ? f : f + 1;
    };
    double r = decimals >= 0 ? scaled(x * p) / p : scaled(x / p) * p;
    // Turns a −0 result into +0, and Num would show the difference.
    return r == 0 ? 0.0 : r;
}

TEST(RoundHalfEvenFastFloor, AgreesWithTheLibraryFloor) {
    std::vector<double> values = {0.0,     -0.0,   0.125,  -0.125, 2.5,     -2.5,   0.05,
                                  -0.05,   1e-300, -1e-300, 4503599627370495.5, -4503599627370495.5,
                                  1e300,   -1e300, 123.456, -123.456, 9999 * 1.852, 0.49999999999999994};
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> wide(-1e7, 1e7);
    for (int i = 0; i < 20000; ++i) values.push_back(wide(rng));
    for (double v : values)
        for (int d : {-2, 0, 1, 2, 5, 12})
            EXPECT_EQ(Num(RoundHalfEven(v, d)), Num(ReferenceRound(v, d))) << v << " " << d;
}

// The load's one pass over a line (tanks at once, flags from one window) against the
// accessors one by one, in the order the load reads them: the same row or the same error.
// A counter that does not convert is no error: the row keeps kNoCounter.
TEST(AppendRecord, GivesWhatTheAccessorsGive) {
    // Prints every column of row 0 in one text, so a single comparison checks the whole row.
    auto rowText = [](const RecordTable& t) {
        RecordRows r(t);
        std::string s = std::to_string(r.FileLine(0)) + " " + std::to_string(t.counter[0]) + " " +
                        Num(r.Time(0)) + " " + Num(r.OwnTime(0)) + " " +
                        std::to_string(r.Tank1(0)) + " " + std::to_string(r.Tank2(0)) + " " +
                        std::to_string(r.Tank3(0)) + " " + std::to_string(r.Level(0));
        for (size_t k = 0; k < kStatusFlagCount; ++k)
            s += " " + std::to_string(r.Status(0, static_cast<StatusFlag>(k)));
        return s + " " + Num(r.Speed(0)) + " " + Num(r.Latitude(0)) + " " + Num(r.Longitude(0));
    };
    for (const std::string& line : Lines()) {
        SCOPED_TRACE(line);
        RecordTable table;
        std::string loaded = Outcome([&] {
            // The 7 is the row's file line, which the reference text starts with.
            AppendRecord(table, line, line, 7);
            return rowText(table);
        });
        // A line that fails must leave no partial row behind in the table.
        EXPECT_EQ(table.size(), loaded.starts_with("value") ? 1u : 0u);
        EXPECT_EQ(loaded, Outcome([&] {
                      int counter = kNoCounter;
                      try {
                          // A counter that fails to convert is swallowed here, as the load does.
                          counter = RecordSeq(line);
                      } catch (const ConversionError&) {
                      }
                      DateTime own = RecordDateTime(line);
                      int t1 = RecordTank1(line), t2 = RecordTank2(line), t3 = RecordTank3(line);
                      int total = RecordTankTotal(line);
                      // Own time is printed for both time and ownTime, so a first row's grid time
                      // must equal its own time.
                      std::string s = "7 " + std::to_string(counter) + " " + Num(own) + " " +
                                      Num(own) + " " + std::to_string(t1) + " " +
                                      std::to_string(t2) + " " + std::to_string(t3) + " " +
                                      std::to_string(total);
                      for (size_t k = 0; k < kStatusFlagCount; ++k)
                          s += " " + std::to_string(RecordStatus(
                                         line, StatusPosition(static_cast<StatusFlag>(k))));
                      // Longitude is read before latitude although latitude is printed first,
                      // matching the load's reading order so the first error is the same.
                      double speed = RecordSpeed(line);
                      double lon = RecordLongitudeValue(line);
                      double lat = RecordLatitudeValue(line);
                      return s + " " + Num(speed) + " " + Num(lat) + " " + Num(lon);
                  }));
    }
}

TEST(CountDiagnostics, GivesWhatTheAccessorsSum) {
    // Eight status patterns and four positions cycled over 40 lines, including a zero position and
    // a status digit of 2.
    const char* status[] = {"0000000000000", "1000000000100", "1000000000110", "0000000000010",
                            "2000000000001", "0000000000000", "1100000000000", "0000000000000"};
    const char* pos[] = {"1925.956,N,09907.500,W", "0000.000,N,00000.000,E",
                         "0010.000,N,00010.000,W", "1925.956,S,09907.500,E"};
    RecordList list;
    for (int i = 0; i < 40; ++i)
        list.push_back(test::Raw(i + 1, "04/03/2013", "00:0" + std::to_string(i % 10) + ":00",
                                 "123.4,0.0,56.7", status[i % 8], "10.5", pos[i % 4]));
    // The table counts must equal the sums of the per-line accessors over the same lines.
    DiagnosticCounts c = CountDiagnostics(testing::TableOf(list));
    DiagnosticCounts sums;
    for (const std::string& line : list) {
        ++sums.records;
        sums.powerCut += RecordPowerCut(line);
        sums.ignition += RecordIgnition(line);
        sums.engine += RecordEngine(line);
        sums.tankCut[0] += RecordTank1Cut(line);
        sums.tankCut[1] += RecordTank2Cut(line);
        sums.tankCut[2] += RecordTank3Cut(line);
        sums.gpsFix += RecordHasGpsFix(line) ? 1 : 0;
    }
    EXPECT_EQ(c.records, sums.records);
    EXPECT_EQ(c.powerCut, sums.powerCut);
    EXPECT_EQ(c.ignition, sums.ignition);
    EXPECT_EQ(c.engine, sums.engine);
    EXPECT_EQ(c.tankCut, sums.tankCut);
    EXPECT_EQ(c.gpsFix, sums.gpsFix);
}

// FormatNumber as it was before its fast path for short decimals: the general conversion.
std::string ReferenceFormatNumber(double x) {
    // Both zeros give "0", since −0 compares equal to 0.
    if (!std::isfinite(x)) return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
    if (x == 0) return "0";
    std::array<char, 400> buf{};
    // The shortest text that reads back as x is the answer whenever it needs at most 15
    // significant digits (any value that came from such a decimal text does).
    {
        // The shortest fixed text is counted for significant digits; leading zeros, the sign and
        // the point do not count, so 0.00001 has one.
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed);
        if (res.ec == std::errc()) {
            int significant = 0;
            bool leading = true;
            for (const char* p = buf.data(); p < res.ptr; ++p) {
                if (*p < '0' || *p > '9') continue;
                if (leading && *p == '0') continue;
                leading = false;
                ++significant;
            }
            // Trailing zeros of a whole number are not significant for the 15-digit rule.
            const char* dot = std::find(buf.data(), res.ptr, '.');
            if (dot == res.ptr)
                for (const char* p = res.ptr - 1; p > buf.data() && *p == '0'; --p) --significant;
            if (significant <= 15) return std::string(buf.data(), res.ptr);
        }
    }
    // Otherwise 15 significant digits are taken in scientific form; 1.0/3 gives
    // "3.33333333333333e-01", which becomes digits "333333333333333" with exp −1.
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x,
                             std::chars_format::scientific, 14);
    std::string_view s(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
    bool neg = s.front() == '-';
    if (neg) s.remove_prefix(1);
    size_t epos = s.find('e');
    std::string digits;
    digits.reserve(16);
    for (char c : s.substr(0, epos))
        if (c != '.') digits += c;
    int exp = 0;
    // The '+' of a positive exponent is skipped, because from_chars does not accept a leading
    // plus.
    std::from_chars(s.data() + epos + (s[epos + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (neg) out += '-';
    int n = static_cast<int>(digits.size());
    // Negative exponents get "0." and −exp − 1 zeros; whole numbers get zeros padded out to exp +
    // 1 digits; otherwise the point goes after exp + 1 digits, so "0.333333333333333" for 1.0/3.
    if (exp < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exp - 1), '0');
        out += digits;
    } else if (exp + 1 >= n) {
        out += digits;
        out.append(static_cast<size_t>(exp + 1 - n), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(exp + 1));
        out += '.';
        out.append(digits, static_cast<size_t>(exp + 1));
    }
    return out;
}

TEST(FormatNumberFastPath, AgreesWithTheGeneralConversion) {
    std::vector<double> values = {1,       -1,       0.5,     -0.5,    19.68007, -102.27773,
                                  93.5,    1200,     0.00001, -0.00001, 0.000005, 999999999.99999,
                                  1e9,     -1e9,     1e15,    0.1 + 0.2, 1.0 / 3, 123456.7,
                                  4.94e-324, 2.5e-6, 100000.00001};
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<long long> whole(-99999999999999LL, 99999999999999LL);
    std::uniform_real_distribution<double> any(-2e9, 2e9);
    for (int i = 0; i < 20000; ++i) {
        for (double scale : {1.0, 10.0, 100.0, 1000.0, 100000.0, 1000000.0})
            values.push_back(static_cast<double>(whole(rng) % 100000000000LL) / scale);
        values.push_back(any(rng));
    }
    for (double v : values) EXPECT_EQ(FormatNumber(v), ReferenceFormatNumber(v)) << Num(v);
}

TEST(LRound, AgreesWithTheLibrary) {
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 4503599627370495.5,
                                  -4503599627370495.5, 4503599627370496.0, 1e18, -1e18,
                                  123.4999999, 86400.0 * 41000.25};
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> wide(-1e12, 1e12), narrow(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(wide(rng));
        values.push_back(narrow(rng));
        // Multiplying by 8, rounding and halving gives exact multiples of 0.5, so ties are tested
        // often.
        values.push_back(std::round(narrow(rng) * 8) / 2);  // halves
    }
    for (double v : values) EXPECT_EQ(LRound(v), std::llround(v)) << Num(v);
}

// One ulp below a half, checked against the exact result: mingw-w64's llround compares
// ceil(x) - x with 0.5, and for 0.49999999999999994 that difference rounds to 0.5 itself.
TEST(LRound, JustBelowAHalfGoesDown) {
    struct Case {
        double v;
        long long expected;
    } cases[] = {{0.49999999999999994, 0},
                 {-0.49999999999999994, 0},
                 {1.4999999999999998, 1},
                 {-2.4999999999999996, -2}};
    // The expected values are exact, so LRound is checked against the right answer rather than
    // against the library.
    for (const Case& c : cases) EXPECT_EQ(LRound(c.v), c.expected) << Num(c.v);
}

}  // namespace
}  // namespace talvero
