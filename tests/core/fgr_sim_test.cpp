// Tests of the .fgr simulator (tools/fgr-sim): the layout of every line, determinism, the options
// and their independence, the agreement between the simulated events and the readings, and the
// committed files in samples/, which must be exactly what their commands in samples/README.md make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fgr_sim.h"

namespace {

using fgrsim::Event;
using fgrsim::EventKind;
using fgrsim::Options;

// Number of lines before the first data line: the labelled header lines at indexes 0 to 25, then
// the empty line at index 26 that ends the header.
constexpr int kHeader = 27;
// Length of the position tail: a comma, 4 digits, a dot and 3 digits for the latitude, the
// hemisphere between two commas, then 5 digits, a dot and 3 digits for the longitude, a comma and
// E or W. That is 1+4+1+3+1+1+1+5+1+3+1+1 = 23 characters.
constexpr size_t kTail = 23;  // ",DDMM.mmm,N,DDDMM.mmm,W"

// Returns every piece, empty ones included, so n separators always give n+1 parts; for example
// "a,,b" split on "," gives "a", "" and "b". The pieces view `text`, so they live only as long as
// its storage. With an empty separator the loop would not advance, so callers pass a non-empty
// one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + separator.size();
    }
}

// The lines of a file whose every line ends with eol.
std::vector<std::string_view> Lines(std::string_view text, std::string_view eol = "\r\n") {
    // A text that ends with the line end splits into its lines plus one empty last part:
    // "a\r\nb\r\n" gives "a", "b" and "".
    std::vector<std::string_view> lines = Split(text, eol);
    // EXPECT rather than ASSERT because the function returns a value; on a failure the last real
    // line is still popped, so the caller sees one line fewer.
    EXPECT_EQ(lines.back(), "") << "the last line must end with the line end";
    lines.pop_back();
    return lines;
}

// The views returned would point into a temporary string that is destroyed at the end of the full
// expression. These deleted overloads win for rvalue strings, so a call like
// Lines(fgrsim::Generate(o)) does not compile. The tests therefore keep the text in a named
// variable first.
std::vector<std::string_view> Lines(std::string&&, std::string_view = "") = delete;
std::vector<std::string_view> DataLines(std::string&&) = delete;

// Only the data lines: the 27 header lines, blank line included, are dropped, so index i is sample
// i.
std::vector<std::string_view> DataLines(std::string_view text) {
    std::vector<std::string_view> lines = Lines(text);
    EXPECT_GE(lines.size(), static_cast<size_t>(kHeader));
    lines.erase(lines.begin(), lines.begin() + kHeader);
    return lines;
}

// An empty text is not a number; this keeps empty fields from passing as digits.
bool Digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// dd/mm/yyyy,hh:mm:ss as seconds since 1970, or -1 when the text is not such a date and time.
int64_t UnitSeconds(std::string_view dateTime) {
    // The separators must sit at fixed places: '/' at 2 and 5, ',' at 10 and ':' at 13 and 16 of
    // the 19 characters.
    if (dateTime.size() != 19 || dateTime[2] != '/' || dateTime[5] != '/' || dateTime[10] != ',' ||
        dateTime[13] != ':' || dateTime[16] != ':') {
        return -1;
    }
    // A part with any non-digit gives -1. As a day or month, -1 cast to unsigned is far out of
    // range, so date.ok() rejects it.
    auto number = [&](size_t at, size_t length) {
        const std::string_view part = dateTime.substr(at, length);
        return Digits(part) ? std::stoi(std::string(part)) : -1;
    };
    using namespace std::chrono;
    const year_month_day date{year{number(6, 4)}, month{static_cast<unsigned>(number(3, 2))},
                              day{static_cast<unsigned>(number(0, 2))}};
    const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
    if (!date.ok() || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
    // sys_days counts days since 01/01/1970. For example, 01/01/2000,00:00:00 is 10957 days, and
    // 10957 × 86400 = 946684800, the constant the clock-reset test expects.
    return sys_days{date}.time_since_epoch().count() * 86400 + h * 3600 + m * 60 + s;
}

// The date and time start right after the counter's comma and take 19 characters.
int64_t SecondsOf(std::string_view line) {
    return UnitSeconds(line.substr(line.find(',') + 1, 19));
}

// Whole litres of a reading: "123.4" gives 123. A reading with no dot is read whole.
int TankWhole(std::string_view reading) {
    return std::stoi(std::string(reading.substr(0, reading.find('.'))));
}

// Reads a data line the way the analysis does: a 30-character window after the date and time,
// and fixed positions counted from the end of the line. Returns an error text, empty when fine.
std::string CheckDataLine(std::string_view line, const std::array<int, 3>& capacities) {
    // The first field must be the sample counter, all digits.
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos || !Digits(line.substr(0, comma))) return "counter";
    if (UnitSeconds(line.substr(comma + 1, 19)) < 0) return "date and time";
    // The readings start at comma + 21, after the 19-character date and time and its comma. The
    // line must hold that 30-character window and the position tail as well.
    if (line.size() < comma + 21 + 30 + kTail) return "too short";
    const std::vector<std::string_view> window = Split(line.substr(comma + 21, 30), ",");
    // The window must reach into the status field (the fourth piece) and hold at least 12 of its
    // characters.
    if (window.size() < 4 || window[3].size() < 12) return "30-character window";
    // The three readings plus their three commas plus 12 status characters fill exactly 30: 15 + 3
    // + 12.
    if (window[0].size() + window[1].size() + window[2].size() > 15) return "readings too long";
    for (size_t k = 0; k < 3; ++k) {
        const std::string_view t = window[k];
        const size_t dot = t.find('.');
        // Each reading is digits, a dot and exactly one decimal digit, as in "87.5".
        if (dot == std::string_view::npos || dot + 2 != t.size() || !Digits(t.substr(0, dot)) ||
            !Digits(t.substr(dot + 1))) {
            return "tank reading";
        }
        // A reading may not exceed its tank's capacity. A tank with capacity 0 is absent and must
        // read exactly "0.0".
        if (TankWhole(t) > capacities[k] || (capacities[k] == 0 && t != "0.0")) return "tank level";
    }
    // The first 12 status characters are on/off flags.
    if (window[3].substr(0, 12).find_first_not_of("01") != std::string_view::npos) return "status";

    // The tail is taken from the end of the line, so the fields between the status and the tail
    // may vary in width.
    const std::string_view tail = line.substr(line.size() - kTail);
    const auto digitsAt = [&](size_t from, size_t count) {
        return Digits(tail.substr(from, count));
    };
    if (tail[0] != ',' || !digitsAt(1, 4) || tail[5] != '.' || !digitsAt(6, 3) || tail[9] != ',' ||
        (tail[10] != 'N' && tail[10] != 'S') || tail[11] != ',' || !digitsAt(12, 5) ||
        tail[17] != '.' || !digitsAt(18, 3) || tail[21] != ',' ||
        (tail[22] != 'E' && tail[22] != 'W')) {
        return "position tail";
    }
    // The speed is the last field before the tail, at most 4 characters. If the 5 characters
    // before the tail hold no comma, rfind gives npos, npos + 1 wraps to 0, and the whole 5
    // characters are taken and then rejected as too long.
    const std::string_view before = line.substr(line.size() - kTail - 5, 5);
    const std::string_view speed = before.substr(before.rfind(',') + 1);
    if (speed.empty() || speed.size() > 4 || speed.find('.') == std::string_view::npos) {
        return "speed field";
    }
    // Speeds are in knots; 1.852 converts to km/h. 64.8 knots is the most that passes (64.8 ×
    // 1.852 = 120.0), so "99.9" is rejected.
    if (std::stod(std::string(speed)) * 1.852 > 120.0) return "speed above 120 km/h";
    return "";
}

// Latitude and longitude in degrees of a line, 0 and 0 without a fix.
std::pair<double, double> Position(std::string_view line) {
    // Degrees plus minutes over 60. For example, ",2012.345,N,10330.000,W" gives latitude 20 +
    // 12.345/60 = 20.20575 and longitude −(103 + 30/60) = −103.5.
    const std::string_view tail = line.substr(line.size() - kTail);
    const double lat =
        std::stod(std::string(tail.substr(1, 2))) + std::stod(std::string(tail.substr(3, 6))) / 60;
    const double lon = std::stod(std::string(tail.substr(12, 3))) +
                       std::stod(std::string(tail.substr(15, 6))) / 60;
    // South and west are negative, so a sum over the area tested here has negative longitudes.
    return {tail[10] == 'S' ? -lat : lat, tail[22] == 'W' ? -lon : lon};
}

// Great-circle distance by the haversine formula on a sphere of radius 6371 km, inputs in degrees.
// One degree of latitude gives about 111.19 km.
double DistanceKm(std::pair<double, double> a, std::pair<double, double> b) {
    const double rad = 3.14159265358979323846 / 180;
    const double dLat = (a.first - b.first) * rad, dLon = (a.second - b.second) * rad;
    const double h = std::pow(std::sin(dLat / 2), 2) + std::cos(a.first * rad) *
                                                           std::cos(b.first * rad) *
                                                           std::pow(std::sin(dLon / 2), 2);
    return 2 * 6371 * std::atan2(std::sqrt(h), std::sqrt(1 - h));
}

// Whole litres over all three tanks, in fields 3 to 5; absent tanks read 0.0 and add nothing.
int TotalLevel(std::string_view line) {
    const std::vector<std::string_view> f = Split(line, ",");
    return TankWhole(f[3]) + TankWhole(f[4]) + TankWhole(f[5]);
}

// Every kind of fault turned on at once over three days and three tanks. This gives the events
// test at least one of each kind to check.
Options Faulty() {
    Options o;
    o.days = 3;
    o.tanks = 3;
    o.voltSensor = true;
    o.dropsPerDay = 1;
    o.powerCuts = 4;
    o.sensorCuts = 4;
    o.gpsOutages = 4;
    o.counterGlitches = 3;
    o.clockGlitches = 3;
    return o;
}

// One tank in machinery mode, over three days.
Options Machinery() {
    Options o;
    o.machinery = true;
    o.tanks = 1;
    o.days = 3;
    return o;
}

struct Variant {
    const char* name;
    std::function<Options()> make;
};

// Built once and shared by the tests that must hold for every kind of file. "full capacities" uses
// 999, the largest capacity the validation accepts (1000 is rejected below).
const std::vector<Variant>& Variants() {
    static const std::vector<Variant> variants = {
        {"default", [] { return Options{}; }},
        {"machinery", Machinery},
        {"faults", Faulty},
        {"no gps, one tank",
         [] {
             Options o;
             o.gps = false;
             o.tanks = 1;
             return o;
         }},
        {"resets",
         [] {
             Options o;
             o.startsReset = true;
             o.clockReset = true;
             return o;
         }},
        {"full capacities",
         [] {
             Options o;
             o.tanks = 3;
             o.capacities = {999, 999, 999};
             o.refillsPerDay = 3;
             return o;
         }},
    };
    return variants;
}

TEST(FgrSim, SameOptionsGiveSameBytesAndSeedsDiffer) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        const Options options = v.make();
        // Byte-for-byte equality: a run depends only on its options.
        EXPECT_EQ(fgrsim::Generate(options), fgrsim::Generate(options));
        Options other = options;
        other.seed = options.seed + 1;
        // Changing only the seed must change the output, so the seed actually feeds the random
        // streams.
        EXPECT_NE(fgrsim::Generate(options), fgrsim::Generate(other));
    }
}

TEST(FgrSim, EveryLineKeepsTheUnitsLayout) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        const Options options = v.make();
        const fgrsim::Simulation sim = fgrsim::Simulate(options);
        const std::vector<std::string_view> lines = Lines(sim.text);
        // Samples are 90 s apart, so a day is 86400 / 90 = 960 data lines.
        ASSERT_EQ(lines.size(), static_cast<size_t>(kHeader + options.days * 960));
        for (int i = 0; i < kHeader - 1; ++i) {
            EXPECT_NE(lines[static_cast<size_t>(i)].find(": "), std::string_view::npos)
                << lines[static_cast<size_t>(i)];
        }
        EXPECT_EQ(lines[kHeader - 1], "");
        for (int k = 0; k < 3; ++k) {
            const std::string value(Split(lines[static_cast<size_t>(19 + k)], ":").back());
            EXPECT_EQ(std::stoi(value), sim.capacities[static_cast<size_t>(k)]);
            // Exactly the first options.tanks tanks have a non-zero capacity.
            EXPECT_EQ(sim.capacities[static_cast<size_t>(k)] != 0, k < options.tanks);
        }
        for (size_t i = kHeader; i < lines.size(); ++i) {
            const std::string error = CheckDataLine(lines[i], sim.capacities);
            // ASSERT ends the test at the first bad line, so one fault does not flood the output
            // with every later line.
            ASSERT_EQ(error, "") << "line " << i << ": " << lines[i];
        }
    }
}

TEST(FgrSim, UnitClockAndCounterStepOneSampleAtATime) {
    Options o;
    o.startDate = {28, 2, 2016};  // through a leap day
    // 6 × 3600 + 45 = 21645 s, shown as 06:00:45 on the first row.
    o.startSecond = 6 * 3600 + 45;
    const std::string text = fgrsim::Generate(o);
    const std::vector<std::string_view> rows = DataLines(text);
    ASSERT_EQ(rows.front().substr(rows.front().find(',') + 1, 19), "28/02/2016,06:00:45");
    for (size_t i = 1; i < rows.size(); ++i) {
        // Each row is 90 s after the previous one, and the counter rises by exactly 1. stoll reads
        // the counter digits and stops at the first comma.
        ASSERT_EQ(SecondsOf(rows[i]) - SecondsOf(rows[i - 1]), 90) << rows[i];
        ASSERT_EQ(std::stoll(std::string(rows[i])) - std::stoll(std::string(rows[i - 1])), 1)
            << rows[i];
    }
    // Row 960 is 960 × 90 = 86400 s later. The date must be 29/02, so the unit's calendar knows
    // 2016 is a leap year.
    EXPECT_EQ(rows[960].substr(rows[960].find(',') + 1, 19), "29/02/2016,06:00:45");
}

TEST(FgrSim, DoubleSpacingAndLineEndsOnlyChangeTheLineEnds) {
    const Options base;
    std::string single = fgrsim::Generate(base);
    Options o = base;
    o.doubleSpaced = true;
    std::string doubled = fgrsim::Generate(o);
    const size_t lineCount = Lines(single).size();
    // An empty line after every line, the header's included: each line ends CR CR LF.
    EXPECT_EQ(Lines(doubled, "\r\r\n").size(), lineCount);
    // CR CR LF is one byte longer than CR LF, so the file grows by exactly one byte per line.
    EXPECT_EQ(doubled.size(), single.size() + lineCount);
    o.doubleSpaced = false;
    o.lineEnding = fgrsim::LineEnding::Lf;
    const std::string lf = fgrsim::Generate(o);
    o.lineEnding = fgrsim::LineEnding::Cr;
    const std::string cr = fgrsim::Generate(o);
    // Re-joining the lines of each variant with CR LF must give back the default output. Only the
    // line ends may differ.
    for (auto [text, eol] : {std::pair{doubled, "\r\r\n"}, {lf, "\n"}, {cr, "\r"}}) {
        std::string rebuilt;
        for (std::string_view line : Lines(text, eol)) rebuilt.append(line).append("\r\n");
        EXPECT_EQ(rebuilt, single) << "line end " << eol;
    }
}

TEST(FgrSim, ClockResetMidFileRestartsDateAndCounter) {
    // Length 0 means the reset lasts to the end of the file; 200 means the clock comes back after
    // 200 samples.
    for (int length : {0, 200}) {
        SCOPED_TRACE(length);
        Options o;
        o.clockReset = true;
        o.clockResetLength = length;
        const fgrsim::Simulation sim = fgrsim::Simulate(o);
        const std::vector<std::string_view> rows = DataLines(sim.text);
        size_t reset = 0;
        // The reset is found as the first row dated 01/01/2000.
        while (reset < rows.size() && rows[reset].find(",01/01/2000,") == std::string_view::npos)
            ++reset;
        ASSERT_LT(reset, rows.size());
        // The reset must fall mid-file, not on the first row.
        ASSERT_GT(reset, 0u);
        EXPECT_EQ(rows[reset].substr(0, 21), "0,01/01/2000,00:00:00");
        // Index of the first row back on the real clock, or the end of the file when the reset
        // never ends.
        const size_t back = length == 0 ? rows.size() : reset + static_cast<size_t>(length);
        const int64_t start = SecondsOf(rows.front());
        for (size_t i = reset; i < rows.size(); ++i) {
            const bool onReset = i < back;
            // During the reset the time counts from 01/01/2000 00:00:00 in 90 s steps. Afterwards
            // it is the real time as if nothing happened: start + 90 × i.
            const int64_t expected = onReset ? 946684800 + 90 * static_cast<int64_t>(i - reset)
                                             : start + 90 * static_cast<int64_t>(i);
            ASSERT_EQ(SecondsOf(rows[i]), expected) << rows[i];
            // The counter restarts at 0 on the reset and keeps counting afterwards; it does not
            // jump back to the real sample number.
            ASSERT_EQ(std::stoll(std::string(rows[i])), static_cast<long long>(i - reset))
                << rows[i];
        }
        ASSERT_FALSE(sim.events.empty());
        const auto event = std::find_if(sim.events.begin(), sim.events.end(), [](const Event& e) {
            return e.kind == EventKind::ClockReset;
        });
        ASSERT_NE(event, sim.events.end());
        // The reported event must cover exactly the stretch seen in the rows.
        EXPECT_EQ(event->sample, static_cast<int>(reset));
        EXPECT_EQ(event->samples, static_cast<int>(back - reset));
    }
}

TEST(FgrSim, FileCanOpenWithTheClockAlreadyReset) {
    Options o;
    o.days = 1;
    o.startsReset = true;
    o.startsResetLength = 75;
    o.counterGlitches = 5;  // never inside the reset stretch, which dates the file
    const std::string text = fgrsim::Generate(o);
    const std::vector<std::string_view> rows = DataLines(text);
    // The file opens already reset, with counter 0 at midnight of 01/01/2000.
    EXPECT_EQ(rows.front().substr(0, 21), "0,01/01/2000,00:00:00");
    // The whole opening stretch of 75 rows carries the reset date.
    for (size_t i = 0; i < 75; ++i)
        ASSERT_EQ(rows[i].substr(rows[i].find(','), 12), ",01/01/2000,");
    // The first line back on the real date: its counter says how many samples came before it.
    EXPECT_EQ(rows[75].substr(0, 22), "75,04/03/2013,01:52:30");
}

// Each option draws from its own random stream: switching it on may only touch its own fields.
TEST(FgrSim, FeaturesOnlyTouchTheirOwnFields) {
    // Each case turns on one option and lists the comma-separated fields and status characters it
    // may change relative to the plain run.
    struct Case {
        const char* name;
        std::function<void(Options&)> enable;
        std::set<size_t> fields;       // 0 counter, 1 date, 2 time, 3-5 tanks, 6 status, 7 volts, 8
                                       // satellites, 9 odometer
        std::set<size_t> statusChars;  // 1-based
    };
    // Sensor cuts touch the tank readings (3 to 5) and status characters 10 to 12, one per tank.
    // GPS losses touch the satellites (8) and the latitude and longitude (11 and 13) but never the
    // speed or hemisphere letters.
    const std::vector<Case> cases = {
        {"volt", [](Options& o) { o.voltSensor = true; }, {6}, {5}},
        {"power cuts", [](Options& o) { o.powerCuts = 5; }, {6, 7}, {1}},
        {"sensor cuts", [](Options& o) { o.sensorCuts = 5; }, {3, 4, 5, 6}, {10, 11, 12}},
        {"gps outages", [](Options& o) { o.gpsOutages = 5; }, {8, 11, 13}, {}},
        {"no gps", [](Options& o) { o.gps = false; }, {8, 11, 13}, {}},
        {"counter glitches", [](Options& o) { o.counterGlitches = 5; }, {0}, {}},
        {"clock glitches", [](Options& o) { o.clockGlitches = 5; }, {1, 2}, {}},
        {"clock reset", [](Options& o) { o.clockReset = true; }, {0, 1, 2}, {}},
        {"empty header values",
         [](Options& o) {
             // Empty header values change only the header, so no data field may differ and
             // `changed` must stay false.
             o.missingHeaderValues = {3, 10};
         },
         {},
         {}},
    };
    Options base;
    base.tanks = 3;
    // Kept in a named string because DataLines refuses temporaries.
    const std::string plain = fgrsim::Generate(base);
    const std::vector<std::string_view> plainRows = DataLines(plain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options o = base;
        c.enable(o);
        const std::string text = fgrsim::Generate(o);
        const std::vector<std::string_view> rows = DataLines(text);
        ASSERT_EQ(rows.size(), plainRows.size());
        bool changed = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::vector<std::string_view> a = Split(plainRows[i], ","),
                                                b = Split(rows[i], ",");
            // An option may change values but never the number of fields.
            ASSERT_EQ(a.size(), b.size());
            for (size_t f = 0; f < a.size(); ++f) {
                if (a[f] == b[f]) continue;
                changed = true;
                ASSERT_TRUE(c.fields.count(f)) << "field " << f << " of " << rows[i];
                // The status field is checked character by character; statusChars is 1-based,
                // hence k + 1.
                if (f != 6) continue;
                for (size_t k = 0; k < a[f].size(); ++k) {
                    ASSERT_TRUE(a[f][k] == b[f][k] || c.statusChars.count(k + 1))
                        << "status " << k + 1;
                }
            }
        }
        // A feature that may change fields must actually change at least one, and the header-only
        // case none.
        EXPECT_EQ(changed, !c.fields.empty());
    }
}

TEST(FgrSim, EmptyHeaderValuesKeepTheirLabels) {
    Options o;
    o.days = 1;
    // Index 25 is the last labelled line; index 26 is the blank line and is rejected as an option.
    o.missingHeaderValues = {3, 10, 25};
    const std::string text = fgrsim::Generate(o);
    const std::vector<std::string_view> lines = Lines(text);
    for (int i = 0; i < kHeader - 1; ++i) {
        const std::string_view line = lines[static_cast<size_t>(i)];
        const bool missing = i == 3 || i == 10 || i == 25;
        // A line whose value is missing ends in ':', yet still has its label.
        EXPECT_EQ(line.back() == ':', missing) << line;
        EXPECT_NE(line.find(':'), std::string_view::npos) << line;
    }
}

// The readings show what the simulator says it did, and nothing happens that it did not report.
TEST(FgrSim, ReadingsAgreeWithTheEvents) {
    struct Flag {
        EventKind kind;
        std::function<bool(std::string_view line, int tank)> on;
    };
    // Status characters are numbered from 1, as in the field table above.
    const auto statusChar = [](std::string_view line, size_t k) {
        return Split(line, ",")[6][k - 1] == '1';
    };
    const std::vector<Flag> flags = {
        {EventKind::PowerCut, [&](std::string_view l, int) { return statusChar(l, 1); }},
        {EventKind::VoltSensor, [&](std::string_view l, int) { return statusChar(l, 5); }},
        {EventKind::SensorCut,
         [&](std::string_view l, int tank) {
             // A cut on tank t sets status character 9 + t (10 to 12) and must leave that tank's
             // reading, field 2 + t, at "0.0".
             const bool cut = statusChar(l, 9 + static_cast<size_t>(tank));
             EXPECT_TRUE(!cut || Split(l, ",")[2 + static_cast<size_t>(tank)] == "0.0") << l;
             return cut;
         }},
        {EventKind::GpsOutage, [](std::string_view l, int) { return Position(l).first == 0; }},
    };
    const fgrsim::Simulation sim = fgrsim::Simulate(Faulty());
    const std::vector<std::string_view> rows = DataLines(sim.text);
    for (const Flag& flag : flags) {
        int count = 0;
        // Sensor cuts are checked tank by tank; the other kinds are not per tank and run once.
        for (int tank = 1; tank <= (flag.kind == EventKind::SensorCut ? 3 : 1); ++tank) {
            std::vector<bool> expected(rows.size(), false);
            for (const Event& e : sim.events) {
                if (e.kind != flag.kind || (flag.kind == EventKind::SensorCut && e.tank != tank))
                    continue;
                ++count;
                // An event covers samples [sample, sample + samples).
                for (int s = e.sample; s < e.sample + e.samples; ++s)
                    expected[static_cast<size_t>(s)] = true;
            }
            for (size_t i = 0; i < rows.size(); ++i) {
                // The flag must be on exactly where an event says, both ways: no reported event
                // without the flag and no flag without an event.
                ASSERT_EQ(flag.on(rows[i], tank), expected[i])
                    << fgrsim::EventKindName(flag.kind) << " at sample " << i << ": " << rows[i];
            }
        }
        // Faulty() must produce at least one event of each kind, or the check above would prove
        // nothing.
        EXPECT_GT(count, 0) << fgrsim::EventKindName(flag.kind);
    }
}

TEST(FgrSim, RefillsAndDropsHappenStandingStillAndShowInTheLevel) {
    for (const Options& o : {Options{}, Machinery(), Faulty()}) {
        Options plain = o;
        plain.sensorCuts = 0;  // a cut sensor reads 0.0 and hides the level
        plain.dropsPerDay = 1;
        plain.days = 4;
        const fgrsim::Simulation sim = fgrsim::Simulate(plain);
        const std::vector<std::string_view> rows = DataLines(sim.text);
        int refills = 0, drops = 0;
        for (const Event& e : sim.events) {
            if (e.kind != EventKind::Refill && e.kind != EventKind::Drop) continue;
            const bool refill = e.kind == EventKind::Refill;
            (refill ? refills : drops) += 1;
            // Refills bring 100 to 400 litres; drops take 70 to 150.
            EXPECT_GE(e.litres, refill ? 100 : 70);
            EXPECT_LE(e.litres, refill ? 400 : 150);
            const auto at = [&](int s) { return rows[static_cast<size_t>(s)]; };
            // Checked from one sample before the event to one after it, so the vehicle is still
            // before and after, not just during.
            for (int s = e.sample - 1; s < e.sample + e.samples + 1; ++s) {
                const std::string_view status = Split(at(s), ",")[6];
                // Status character 4 is the engine and must be off. During a drop, character 2
                // (ignition) must be off too; refills may have it on.
                EXPECT_EQ(status[3], '0') << "engine running: " << at(s);
                if (!refill) {
                    EXPECT_EQ(status[1], '0') << "ignition on during a drop: " << at(s);
                }
                // Standing: at most the crawl a still receiver reports now and then.
                EXPECT_LE(std::stod(std::string(Split(at(s), ",")[10])), 0.3) << at(s);
            }
            // The change is measured from the last sample before the event to the first after it,
            // and must match the reported litres within 4; drops count as negative.
            const int change = TotalLevel(at(e.sample + e.samples)) - TotalLevel(at(e.sample - 1));
            EXPECT_NEAR(change, refill ? e.litres : -e.litres, 4) << at(e.sample);
        }
        // Over four days each variant must give at least three of each.
        EXPECT_GE(refills, 3);
        EXPECT_GE(drops, 3);
    }
}

// Between events the level only falls with use: no unreported jump either way.
TEST(FgrSim, LevelChangesOnlyThroughUseAndEvents) {
    for (const Options& o : {Options{}, Machinery()}) {
        Options longer = o;
        longer.days = 10;
        longer.dropsPerDay = 1;
        const fgrsim::Simulation sim = fgrsim::Simulate(longer);
        const std::vector<std::string_view> rows = DataLines(sim.text);
        // Event samples are skipped, since their jumps are already checked by the previous test.
        std::vector<bool> inEvent(rows.size(), false);
        for (const Event& e : sim.events) {
            for (int s = e.sample; s < e.sample + e.samples; ++s)
                inEvent[static_cast<size_t>(s)] = true;
        }
        // Sloshing moves each reading by up to 1.5 litres either way, whole litres by up to 4.
        const int tanks = longer.tanks;
        for (size_t i = 1; i < rows.size(); ++i) {
            if (inEvent[i]) continue;
            const int step = TotalLevel(rows[i]) - TotalLevel(rows[i - 1]);
            // Sloshing may raise the total by up to 4 per tank. Use and sloshing may lower it by
            // that plus 3. With one tank, as Machinery() sets, each step must lie in −7 to 4.
            ASSERT_LE(step, 4 * tanks) << rows[i];
            ASSERT_GE(step, -4 * tanks - 3) << rows[i];
        }
    }
}

TEST(FgrSim, ConsumptionAndRoutesAreTrueToLife) {
    // Trucks make 2.5 to 4 km per litre counting the idling; machinery burns 8 to 20 l per
    // engine hour. Measured over a month against the odometer field and the engine signal.
    for (uint64_t seed : {1, 2, 3}) {
        for (bool machinery : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << (machinery ? " machinery" : " truck"));
            Options o;
            o.seed = seed;
            o.days = 30;
            o.machinery = machinery;
            o.tanks = machinery ? 1 : 2;
            const fgrsim::Simulation sim = fgrsim::Simulate(o);
            const std::vector<std::string_view> rows = DataLines(sim.text);
            // Litres burned are the level fall over the month plus every refill.
            double litres = TotalLevel(rows.front()) - TotalLevel(rows.back());
            for (const Event& e : sim.events) litres += e.kind == EventKind::Refill ? e.litres : 0;
            // Field 9 is the odometer in km.
            const double km = std::stod(std::string(Split(rows.back(), ",")[9])) -
                              std::stod(std::string(Split(rows.front(), ",")[9]));
            int engineSamples = 0;
            double topSpeed = 0;
            for (std::string_view row : rows) {
                engineSamples += Split(row, ",")[6][3] == '1' ? 1 : 0;
                topSpeed = std::max(topSpeed, std::stod(std::string(Split(row, ",")[10])) * 1.852);
            }
            // Each sample is 90 s, or 0.025 h, of engine time when status character 4 is on.
            const double engineHours = engineSamples * 0.025;
            if (machinery) {
                EXPECT_GT(litres / engineHours, 8.0);
                EXPECT_LT(litres / engineHours, 20.0);
                // Machinery moves slowly and covers under 20 km a day on average over the 30 days.
                EXPECT_LT(topSpeed, 25.0);
                EXPECT_LT(km, 30.0 * 20);
            } else {
                // Trucks run 2.4 to 4 km per litre and more than 300 km a day on average.
                EXPECT_GT(km / litres, 2.4);
                EXPECT_LT(km / litres, 4.0);
                EXPECT_GT(topSpeed, 80.0);
                EXPECT_GT(km, 30.0 * 300);
            }
            // Parked most nights; machinery stays within its site.
            EXPECT_GT(engineHours, 30 * 6.0);
            EXPECT_LT(engineHours, 30 * 16.0);
            // Start with the extremes reversed, so the first position replaces them.
            double north = -90, south = 90, east = -180, west = 180;
            for (size_t i = 1; i < rows.size(); ++i) {
                const auto [lat, lon] = Position(rows[i]);
                north = std::max(north, lat), south = std::min(south, lat);
                east = std::max(east, lon), west = std::min(west, lon);
                // The faster of the two speeds, over one 0.025 h sample, bounds the distance
                // moved, with 0.01 km of slack. For example, 60 knots gives 111.12 km/h × 0.025 =
                // 2.778 km.
                const double knots = std::max(std::stod(std::string(Split(rows[i], ",")[10])),
                                              std::stod(std::string(Split(rows[i - 1], ",")[10])));
                ASSERT_LE(DistanceKm(Position(rows[i - 1]), {lat, lon}),
                          knots * 1.852 * 0.025 + 0.01)
                    << rows[i];
            }
            // Every position stays within 19 to 25 degrees north and 99 to 106 degrees west.
            EXPECT_GE(south, 19.0);
            EXPECT_LE(north, 25.0);
            EXPECT_GE(west, -106.0);
            EXPECT_LE(east, -99.0);
            if (machinery) {
                // The diagonal of the machinery's bounding box must be under 2 km.
                EXPECT_LT(DistanceKm({north, east}, {south, west}), 2.0);
            }
        }
    }
}

TEST(FgrSim, RejectsOptionsOutOfRange) {
    // Each case breaks one option. Both Validate and Generate must throw invalid_argument, so
    // Generate never writes a file from bad options.
    const std::vector<std::pair<const char*, std::function<void(Options&)>>> cases = {
        {"no days", [](Options& o) { o.days = 0; }},
        {"four tanks", [](Options& o) { o.tanks = 4; }},
        {"no tank", [](Options& o) { o.tanks = 0; }},
        {"negative refills", [](Options& o) { o.refillsPerDay = -1; }},
        {"capacity of four digits",
         [](Options& o) {
             o.capacities = {1000, 0, 0};
         }},
        {"start in 2000",
         [](Options& o) {
             o.startDate = {5, 5, 2000};
         }},
        {"31 February",
         [](Options& o) {
             o.startDate = {31, 2, 2013};
         }},
        {"start time past the day", [](Options& o) { o.startSecond = 86400; }},
        {"header index 26", [](Options& o) { o.missingHeaderValues = {26}; }},
        {"opening reset as long as the file",
         [](Options& o) {
             o.startsReset = true;
             // 1920 = 2 × 960 samples, the whole file under the default options, as the case name
             // says.
             o.startsResetLength = 1920;
         }},
    };
    for (const auto& [name, change] : cases) {
        Options o;
        change(o);
        EXPECT_THROW(fgrsim::Validate(o), std::invalid_argument) << name;
        EXPECT_THROW(fgrsim::Generate(o), std::invalid_argument) << name;
    }
}

TEST(FgrSimCommandLine, FlagsSetTheirOptions) {
    const fgrsim::CommandLine cmd = fgrsim::ParseCommandLine({"--seed",
                                                              "18446744073709551615",
                                                              "--days",
                                                              "3",
                                                              "--tanks",
                                                              "1",
                                                              "--machinery",
                                                              "--no-gps",
                                                              "--clock-reset",
                                                              "--reset-length",
                                                              "40",
                                                              "--starts-reset",
                                                              "--starts-reset-length",
                                                              "30",
                                                              "--double-spaced",
                                                              "--volt",
                                                              "--refills",
                                                              "2",
                                                              "--drops",
                                                              "1",
                                                              "--drops-total",
                                                              "2",
                                                              "--power-cuts",
                                                              "3",
                                                              "--sensor-cuts",
                                                              "4",
                                                              "--gps-outages",
                                                              "5",
                                                              "--counter-glitches",
                                                              "6",
                                                              "--clock-glitches",
                                                              "7",
                                                              "--empty-header",
                                                              "3,10",
                                                              "--capacity",
                                                              "300,250",
                                                              "--start",
                                                              "09/11/2015",
                                                              "--start-time",
                                                              "07:30:15",
                                                              "--line-ending",
                                                              "lf",
                                                              "-o",
                                                              "x.fgr",
                                                              "--events",
                                                              "x.csv"});
    const Options& o = cmd.options;
    // The largest unsigned 64-bit value must parse as a seed.
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.days, 3);
    EXPECT_EQ(o.tanks, 1);
    EXPECT_TRUE(o.machinery && !o.gps && o.clockReset && o.startsReset && o.doubleSpaced &&
                o.voltSensor);
    EXPECT_EQ(o.clockResetLength, 40);
    EXPECT_EQ(o.startsResetLength, 30);
    EXPECT_EQ(o.refillsPerDay, 2);
    EXPECT_EQ(o.dropsPerDay, 1);
    EXPECT_EQ(o.dropsTotal, 2);
    EXPECT_EQ(o.powerCuts, 3);
    EXPECT_EQ(o.sensorCuts, 4);
    EXPECT_EQ(o.gpsOutages, 5);
    EXPECT_EQ(o.counterGlitches, 6);
    EXPECT_EQ(o.clockGlitches, 7);
    EXPECT_EQ(o.missingHeaderValues, (std::vector<int>{3, 10}));
    // Capacities that are not given stay 0.
    EXPECT_EQ(o.capacities, (std::array<int, 3>{300, 250, 0}));
    EXPECT_EQ(o.startDate.day, 9);
    EXPECT_EQ(o.startDate.month, 11);
    EXPECT_EQ(o.startDate.year, 2015);
    // 7 × 3600 + 30 × 60 + 15 = 27015 s.
    EXPECT_EQ(o.startSecond, 7 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(o.lineEnding, fgrsim::LineEnding::Lf);
    EXPECT_EQ(cmd.outputPath, "x.fgr");
    EXPECT_EQ(cmd.eventsPath, "x.csv");
    EXPECT_FALSE(cmd.help);
    EXPECT_TRUE(fgrsim::ParseCommandLine({"--help"}).help);
}

TEST(FgrSimCommandLine, RejectsBadArguments) {
    // Covered here: an unknown flag, a missing or non-numeric value, trailing characters, zero
    // days and a negative seed. Also a date in another format, an impossible date, hour 24, an
    // unknown line end, four capacities and an empty list item.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--days"},
        {"--days", "two"},
        {"--days", "2x"},
        {"--days", "0"},
        {"--seed", "-1"},
        {"--start", "2013-03-04"},
        {"--start", "30/02/2013"},
        {"--start-time", "24:00:00"},
        {"--line-ending", "crcr"},
        {"--capacity", "1,2,3,4"},
        {"--empty-header", "3,"},
    };
    for (const auto& args : cases) {
        EXPECT_THROW(fgrsim::ParseCommandLine(args), std::invalid_argument) << args.front();
    }
}

// Binary mode keeps every CR byte, so a sample compares byte for byte. A file that cannot be read
// gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// samples/README.md names the command behind every sample; each must still make its file.
TEST(FgrSimSamples, EachSampleIsWhatItsCommandMakes) {
    // Paths are taken from the source tree given by TALVERO_SOURCE_DIR, not from the working
    // directory.
    const std::filesystem::path root = TALVERO_SOURCE_DIR;
    const std::string readme = ReadFile(root / "samples" / "README.md");
    // An empty README would let the loop find no command and prove nothing.
    ASSERT_FALSE(readme.empty());
    std::set<std::string> made;
    size_t at = 0;
    // Every backquoted span that starts with "fgr-sim " is one command.
    while ((at = readme.find("`fgr-sim ", at)) != std::string::npos) {
        const size_t end = readme.find('`', at + 1);
        const std::string command = readme.substr(at + 1, end - at - 1);
        at = end;
        SCOPED_TRACE(command);
        std::vector<std::string> args;
        // Repeated spaces give empty words, which are dropped; then the program name is removed.
        for (std::string_view word : Split(command, " ")) {
            if (!word.empty()) args.emplace_back(word);
        }
        args.erase(args.begin());
        const fgrsim::CommandLine cmd = fgrsim::ParseCommandLine(args);
        ASSERT_FALSE(cmd.outputPath.empty());
        const std::string file = ReadFile(root / cmd.outputPath);
        EXPECT_LT(file.size(), 300u * 1024);
        // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch reports only the path instead of
        // printing both files.
        EXPECT_TRUE(file == fgrsim::Generate(cmd.options))
            << cmd.outputPath << " differs from its command";
        // Only the file name is kept, so it can be compared with the directory listing below.
        made.insert(std::filesystem::path(cmd.outputPath).filename().string());
    }
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(root / "samples")) {
        if (entry.path().extension() == ".fgr") present.insert(entry.path().filename().string());
    }
    // Both ways: every .fgr in samples/ has a command, and every command's file is there.
    EXPECT_EQ(present, made) << "every sample needs its command in samples/README.md";
    // At least five samples must exist.
    EXPECT_GE(made.size(), 5u);
}

}  // namespace
