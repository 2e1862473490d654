// Body of the record_fields fuzzer, shared with the regression tests: every accessor of a
// record line and of a header line, and the row the load makes of it, on one line of hostile
// text. A field that does not convert may only throw ConversionError; what does convert must
// agree with itself.
#pragma once

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "records/record_fields.h"
#include "records/record_table.h"
#include "records/time_base.h"
#include "text/conversion.h"
#include "text/number_text.h"

namespace talvero::fuzz {

namespace detail {
// Runs one accessor; a ConversionError is the accessor's documented answer to a bad field.
template <class F>
bool Try(F&& f) {
    try {
        f();
        return true;
    } catch (const ConversionError& e) {
        Check(!e.field().empty(), "a conversion error names its field");
        return false;
    }
}
// The integer a text holds by the rule of the accessors (leading blanks, a sign, digits), read
// another way: from_chars, which knows when digits leave the range.
inline std::optional<int> PlainInt(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    bool negative = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) return {};
    long long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return {};
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return {};
    return static_cast<int>(v);
}

}  // namespace detail

inline void RunRecordFields(std::string_view line) {
    using detail::Try;
    Try([&] { RecordSeq(line); });
    Try([&] { (void)RecordYear(line); });
    std::string_view payload = RecordPayload(line);
    Check(payload.empty() || payload.front() == ',', "the payload starts at a comma");

    DateTime t = 0;
    if (Try([&] { t = RecordDateTime(line); })) {
        // A time that reads stays the same second on the load's grid clock.
        // Before 30/12/1899 the day count keeps the time of day as a negative fraction, which
        // the calendar stepping of a load does not follow; a unit never writes such dates.
        if (t >= 0 && DecodeDateTime(t).year <= 9999) {
            DateTime back = RecordClock(t).Time();
            Check(std::fabs(back - t) < 1.0 / 86400, "a record time stays on its second");
        }
    }

    int t1 = 0, t2 = 0, t3 = 0;
    bool tanks = Try([&] { t1 = RecordTank1(line); }) & Try([&] { t2 = RecordTank2(line); }) &
                 Try([&] { t3 = RecordTank3(line); });
    int total = 0;
    bool totalRead = Try([&] { total = RecordTankTotal(line); });
    long long sum = static_cast<long long>(t1) + t2 + t3;
    if (totalRead) Check(tanks && sum == total, "total = T1 + T2 + T3");
    else Check(!tanks || sum != static_cast<int>(sum), "the total reads when its tanks do");

    for (int k = -1; k <= 14; ++k) Try([&] { RecordStatus(line, k); });
    Try([&] { RecordPowerCut(line); });
    Try([&] { RecordIgnition(line); });
    Try([&] { RecordEngine(line); });
    Try([&] { RecordVoltSensor(line); });
    Try([&] { RecordTank1Cut(line); });
    Try([&] { RecordTank2Cut(line); });
    Try([&] { RecordTank3Cut(line); });

    double speed = 0;
    if (Try([&] { speed = RecordSpeed(line); })) {
        Check(std::fabs(speed) <= 18518.2, "a speed that reads is at most 9999 knots");
        Check(RecordSpeedText(line) == FormatNumber(speed), "speed text = speed");
    }

    double lat = 0, lon = 0;
    bool latRead = Try([&] { lat = RecordLatitudeValue(line); });
    bool lonRead = Try([&] { lon = RecordLongitudeValue(line); });
    if (latRead) {
        std::string text = RecordLatitude(line);
        Check(text == FormatNumber(lat), "latitude text = latitude");
        // Up to 15 significant digits are written: exact for any value of degrees with
        // 5 decimals, not for the absurd sizes an exponent in the field can give.
        auto back = TryParseReal(text);
        Check(back && (*back == lat || std::fabs(lat) > 1e9), "latitude text reads back: " + text);
    }
    if (lonRead) {
        std::string text = RecordLongitude(line);
        Check(text == FormatNumber(lon), "longitude text = longitude");
        // Up to 15 significant digits are written: exact for any value of degrees with
        // 5 decimals, not for the absurd sizes an exponent in the field can give.
        auto back = TryParseReal(text);
        Check(back && (*back == lon || std::fabs(lon) > 1e9), "longitude text reads back: " + text);
    }
    if (latRead && lonRead) {
        Check(RecordLatLng(line) == RecordLatitude(line) + "," + RecordLongitude(line),
              "position = latitude , longitude");
        Check(RecordHasGpsFix(line) == (lat + lon != 0), "fix = latitude + longitude not 0");
        double d = GeoDistance(lat, 19.4326, lon, -99.125);
        Check(!(d < 0), "a distance is not negative");
    }

    // The load converts the line by these same accessors: a row appears exactly when every
    // field it holds reads, and then holds what the accessors read.
    RecordTable table;
    bool appended = Try([&] { AppendRecord(table, line, line, 1); });
    Check(table.size() == (appended ? 1u : 0u), "a line that does not convert adds no row");
    std::array<int, kStatusFlagCount> flags{};
    bool flagsRead = true;
    for (size_t k = 0; k < kStatusFlagCount; ++k) {
        int position = StatusPosition(static_cast<StatusFlag>(k));
        flagsRead = Try([&] { flags[k] = RecordStatus(line, position); }) && flagsRead;
    }
    // The counter is the exception: the analysis never reads it, so a line whose counter does
    // not convert keeps its row, with kNoCounter.
    int seq = kNoCounter;
    bool seqRead = Try([&] { seq = RecordSeq(line); });
    bool timeRead = Try([&] { RecordDateTime(line); });
    bool speedRead = Try([&] { RecordSpeed(line); });
    Check(appended == (timeRead && totalRead && flagsRead && speedRead && latRead && lonRead),
          "a row is appended exactly when every field but the counter converts");
    if (appended) {
        Check(table.counter[0] == (seqRead ? seq : kNoCounter), "the row's counter is the accessor's");
        RecordRows row(table);
        Check(
            row.Tank1(0) == t1 && row.Tank2(0) == t2 && row.Tank3(0) == t3 && row.Level(0) == total,
            "the row's tanks are the accessors'");
        Check(row.Time(0) == t && row.OwnTime(0) == t, "the row's time is its own");
        Check(row.Speed(0) == speed, "the row's speed is the accessor's");
        Check(row.Latitude(0) == lat && row.Longitude(0) == lon, "the row's position");
        for (size_t k = 0; k < kStatusFlagCount; ++k)
            Check(row.Status(0, static_cast<StatusFlag>(k)) == flags[k], "the row's flags");
        int fix = CountGpsFix(table);
        Check(fix == (lat + lon != 0 ? 1 : 0), "fix count of one row");
        Check(GpsCoveragePercent(table) == fix * 100, "coverage of one row");
    }

    std::string_view value = HeaderValue(line);
    Check(value.find(':') == std::string_view::npos, "a header value holds no colon");
    int number = 0;
    bool numberRead = Try([&] { number = HeaderValueInt(line); });
    auto expected = detail::PlainInt(value);
    Check(numberRead == expected.has_value() && (!numberRead || number == *expected),
          "a header number reads as its digits say: '" + std::string(value) + "'");
    // The capacities are header lines 19 to 21: every line of a header made of this line.
    std::vector<std::string> header(28, std::string(line));
    Try([&] {
        std::string count = ActiveTankCount(header);
        Check(count == "0" || count == "3", "all three capacities are the same line");
    });
}

}  // namespace talvero::fuzz
