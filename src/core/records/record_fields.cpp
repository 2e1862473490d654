#include "records/record_fields.h"

#include <climits>
#include <cmath>

#include "records/time_base.h"
#include "text/number_text.h"

namespace talvero {

namespace {

std::string_view BeforeChar(std::string_view s, char c) {
    size_t p = s.find(c);
    return p == std::string_view::npos ? std::string_view{} : s.substr(0, p);
}

std::string_view AfterChar(std::string_view s, char c) {
    size_t p = s.find(c);
    return p == std::string_view::npos ? std::string_view{} : s.substr(p + 1);
}

// Safe substring: out-of-range parts are simply absent, as a short line gives less text.
std::string_view Sub(std::string_view s, long pos, long len) {
    if (pos < 0) {
        len += pos;
        pos = 0;
    }
    if (len <= 0 || static_cast<size_t>(pos) >= s.size()) return {};
    return s.substr(static_cast<size_t>(pos), static_cast<size_t>(len));
}

// Character n counted from the end (the last character is 1).
std::string_view FromEnd(std::string_view s, long first, long last) {
    long len = static_cast<long>(s.size());
    return Sub(s, len - first, first - last + 1);
}

// Field 4 onward: the 30 characters that start 21 after the first comma.
std::string_view TankWindow(std::string_view line) {
    size_t p = line.find(',');
    if (p == std::string_view::npos) return {};
    return Sub(line, static_cast<long>(p) + 21, 30);
}

int ToInt(std::string_view text, const char* field) { return ParseInt32(text, field); }

double ToReal(std::string_view text, const char* field) { return ParseReal(text, field); }

}  // namespace

int RecordSeq(std::string_view line) {
    size_t p = line.find(',');
    return ToInt(p == std::string_view::npos ? std::string_view{} : line.substr(0, p), "record");
}

namespace {
// "dd/mm/yyyy,hh:mm:ss" exactly as the unit writes it: read without the general parser.
bool FastDateTime(std::string_view r, DateTime& out) {
    if (r.size() != 19 || r[2] != '/' || r[5] != '/' || (r[10] != ',' && r[10] != ' ') ||
        r[13] != ':' || r[16] != ':')
        return false;
    int v[6];
    static constexpr int kAt[6] = {0, 3, 8, 11, 14, 17};
    for (int k = 0; k < 6; ++k) {
        char a = r[kAt[k]], b = r[kAt[k] + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return false;
        v[k] = (a - '0') * 10 + (b - '0');
    }
    char c6 = r[6], c7 = r[7];
    if (c6 < '0' || c6 > '9' || c7 < '0' || c7 > '9') return false;
    int year = ((c6 - '0') * 10 + (c7 - '0')) * 100 + v[2];
    if (!IsValidDate(year, v[1], v[0]) || v[3] > 23 || v[4] > 59 || v[5] > 59) return false;
    out = EncodeDateTime(year, v[1], v[0], v[3], v[4], v[5]);
    return true;
}
}  // namespace

DateTime RecordDateTime(std::string_view line) {
    size_t p = line.find(',');
    std::string_view raw = p == std::string_view::npos ? std::string_view{} : Sub(line, static_cast<long>(p) + 1, 19);
    DateTime fast;
    if (FastDateTime(raw, fast)) return fast;
    char buf[19];
    for (size_t i = 0; i < raw.size(); ++i) buf[i] = raw[i] == ',' ? ' ' : raw[i];
    std::string_view text(buf, raw.size());
    if (auto t = TryParseDateTime(text)) return *t;
    throw ConversionError("date and time", std::string(raw), "date and time");
}

std::string_view RecordYear(std::string_view line) {
    size_t p = line.find(',');
    if (p == std::string_view::npos) return {};
    return Sub(line, static_cast<long>(p) + 7, 4);
}

std::string_view RecordPayload(std::string_view line) {
    size_t a = line.find(',');
    if (a == std::string_view::npos) return {};
    size_t b = line.find(',', a + 1);
    if (b == std::string_view::npos) return {};
    size_t c = line.find(',', b + 1);
    if (c == std::string_view::npos) return {};
    return line.substr(c);
}

int RecordTank1(std::string_view line) {
    return ToInt(BeforeChar(BeforeChar(TankWindow(line), ','), '.'), "tank 1");
}

int RecordTank2(std::string_view line) {
    return ToInt(BeforeChar(AfterChar(TankWindow(line), ','), '.'), "tank 2");
}

int RecordTank3(std::string_view line) {
    return ToInt(BeforeChar(AfterChar(AfterChar(TankWindow(line), ','), ','), '.'), "tank 3");
}

int RecordTankTotal(std::string_view line) {
    // Three readings near the int limit would overflow the sum: no level, like a bad reading.
    long long total =
        static_cast<long long>(RecordTank1(line)) + RecordTank2(line) + RecordTank3(line);
    if (total < INT_MIN || total > INT_MAX)
        throw ConversionError("tank total", std::to_string(total), "integer");
    return static_cast<int>(total);
}

int RecordStatus(std::string_view line, int k) {
    std::string_view rest = AfterChar(AfterChar(AfterChar(TankWindow(line), ','), ','), ',');
    static const char* const kNames[] = {"status",         "power cut",   "ignition",
                                         "status 3",       "engine",      "voltage sensor",
                                         "status 6",       "status 7",    "status 8",
                                         "status 9",       "tank 1 cut",  "tank 2 cut",
                                         "tank 3 cut"};
    const char* name = k >= 1 && k <= 12 ? kNames[k] : kNames[0];
    return ToInt(Sub(rest, k - 1, 1), name);
}

double RecordSpeed(std::string_view line) {
    std::string_view five = FromEnd(line, 28, 24);
    size_t p = five.rfind(',');
    std::string_view text = p == std::string_view::npos ? std::string_view{} : five.substr(p + 1);
    double knots = ToReal(text, "speed");
    // Four digits hold at most 9999 knots; more comes only from an exponent ("1E30"), which no
    // unit writes and which would overflow the whole-number speed sums of the analysis.
    if (std::fabs(knots) > 9999) throw ConversionError("speed", std::string(text), "floating point");
    return RoundHalfEven(knots * 1.852, 1);
}

std::string RecordSpeedText(std::string_view line) { return FormatNumber(RecordSpeed(line)); }

namespace {
// degrees + minutes / 60, the hemisphere sign in front, rounded to 5 decimals. The unit's
// software wrote the sum as text and read it back; with minutes in thousandths the sum in
// hundred-thousandths of a degree is deg x 100000 + 5k/3 (k the minutes in thousandths),
// never a tie, so whole-number arithmetic gives the same result without the text round
// trip. Fields of any other shape take the general path.
bool FixedDigits(std::string_view s, long long& v) {
    v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    return !s.empty();
}

double Coordinate(std::string_view line, long degFirst, long degLast, long minFirst,
                  long minLast, long hemi, char negative, char positive, const char* field) {
    std::string_view deg = FromEnd(line, degFirst, degLast);
    std::string_view min = FromEnd(line, minFirst, minLast);
    std::string_view h = FromEnd(line, hemi, hemi);
    char hc = h.empty() ? '\0' : h[0];
    // A stray letter in front of the number makes it unreadable; a blank does not.
    bool sign = hc == negative;
    bool readable = hc == negative || hc == positive || hc == ' ' || hc == '\t';

    long long d, mm, fff;
    if (readable && min.size() == 6 && min[2] == '.' && FixedDigits(deg, d) &&
        FixedDigits(min.substr(0, 2), mm) && FixedDigits(min.substr(3), fff)) {
        long long k = mm * 1000 + fff;
        double v = static_cast<double>(d * 100000 + (5 * k + 1) / 3) / 100000.0;
        return sign && v != 0 ? -v : v;
    }
    double value = ToReal(deg, field) + ToReal(min, field) / 60.0;
    std::string text;
    if (sign) text = "-";
    else if (hc != positive) text = std::string(h);
    text += FormatNumber(value);
    return RoundHalfEven(ToReal(text, field), 5);
}
}  // namespace

double RecordLatitudeValue(std::string_view line) {
    return Coordinate(line, 22, 21, 20, 15, 13, 'S', 'N', "latitude");
}

double RecordLongitudeValue(std::string_view line) {
    return Coordinate(line, 11, 9, 8, 3, 1, 'W', 'E', "longitude");
}

std::string RecordLatitude(std::string_view line) {
    return FormatNumber(RecordLatitudeValue(line));
}

std::string RecordLongitude(std::string_view line) {
    return FormatNumber(RecordLongitudeValue(line));
}

std::string RecordLatLng(std::string_view line) {
    return RecordLatitude(line) + "," + RecordLongitude(line);
}

bool RecordHasGpsFix(std::string_view line) {
    return RecordLatitudeValue(line) + RecordLongitudeValue(line) != 0;
}

double GeoDistance(double lat1, double lat2, double lon1, double lon2) {
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    double dLat = (lat1 - lat2) * kRad / 2, dLon = (lon1 - lon2) * kRad / 2;
    double a = std::sin(dLat) * std::sin(dLat) +
               std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon) * std::sin(dLon);
    return 2 * 6371 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

std::string_view HeaderValue(std::string_view line) {
    size_t p = line.rfind(':');
    return p == std::string_view::npos ? std::string_view{} : line.substr(p + 1);
}

int HeaderValueInt(std::string_view line) { return ToInt(HeaderValue(line), "header value"); }

std::string ActiveTankCount(std::span<const std::string> listall) {
    int n = 0;
    for (size_t i = 19; i <= 21; ++i) {
        std::string_view line = i < listall.size() ? std::string_view(listall[i]) : "";
        try {
            if (HeaderValueInt(line) != 0) ++n;
        } catch (const ConversionError& e) {
            throw e.WithLine("header", static_cast<long>(i) + 1);
        }
    }
    return std::to_string(n);
}

int CountGpsFix(std::span<const std::string> lines) {
    int n = 0;
    for (const std::string& l : lines)
        if (RecordHasGpsFix(l)) ++n;
    return n;
}

int GpsCoveragePercent(std::span<const std::string> lines) {
    if (lines.empty()) return 0;
    return static_cast<int>(
        RoundToInt(static_cast<double>(CountGpsFix(lines)) * 100.0 / static_cast<double>(lines.size())));
}

void AppendRecordTime(std::string& out, DateTime t) { RecordClock(t).Append(out); }

}  // namespace talvero
