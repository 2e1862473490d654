#include "records/record_fields.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include "records/time_base.h"
#include "text/number_text.h"

namespace talvero {

namespace {

// s.find(c) for the short fields of a record, where a plain loop beats a library call:
// the first comma stands after the counter, the others a few characters apart.
size_t Find(std::string_view s, char c) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == c) return i;
    return std::string_view::npos;
}

size_t FirstComma(std::string_view line) { return Find(line, ','); }

std::string_view BeforeChar(std::string_view s, char c) {
    size_t p = Find(s, c);
    return p == std::string_view::npos ? std::string_view{} : s.substr(0, p);
}

std::string_view AfterChar(std::string_view s, char c) {
    size_t p = Find(s, c);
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
    size_t p = FirstComma(line);
    if (p == std::string_view::npos) return {};
    return Sub(line, static_cast<long>(p) + 21, 30);
}

// Plain digits, as every record writes its counters, tanks and flags, read without the
// general parser; anything else (blanks, signs, junk, long numbers) takes it, errors included.
int ToInt(std::string_view text, const char* field) {
    if (!text.empty() && text.size() <= 9) {
        int v = 0;
        for (char c : text) {
            auto d = static_cast<unsigned>(c - '0');
            if (d > 9) return ParseInt32(text, field);
            v = v * 10 + static_cast<int>(d);
        }
        return v;
    }
    return ParseInt32(text, field);
}

// Up to 15 digits with at most one point inside ("25.1"): the digits as a whole number are
// exact in a double, and so is the power of ten that scales them, so one division rounds
// the same way as the general parser's correctly rounded result.
double ToReal(std::string_view text, const char* field) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (!text.empty() && text.size() <= 16) {
        long long m = 0;
        int digits = 0, decimals = -1;
        bool plain = true;
        for (size_t i = 0; i < text.size() && plain; ++i) {
            char c = text[i];
            if (c >= '0' && c <= '9') {
                m = m * 10 + (c - '0');
                ++digits;
                if (decimals >= 0) ++decimals;
            } else if (c == '.' && decimals < 0 && i > 0 && i + 1 < text.size()) {
                decimals = 0;
            } else {
                plain = false;
            }
        }
        if (plain && digits <= 15)
            return static_cast<double>(m) / kPow10[decimals < 0 ? 0 : decimals];
    }
    return ParseReal(text, field);
}

}  // namespace

int RecordSeq(std::string_view line) {
    size_t p = FirstComma(line);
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
    size_t p = FirstComma(line);
    std::string_view raw = p == std::string_view::npos ? std::string_view{} : Sub(line, static_cast<long>(p) + 1, 19);
    DateTime t;
    if (!FastDateTime(raw, t)) {
        char buf[19];
        for (size_t i = 0; i < raw.size(); ++i) buf[i] = raw[i] == ',' ? ' ' : raw[i];
        const auto parsed = TryParseDateTime(std::string_view(buf, raw.size()));
        if (!parsed) throw ConversionError("date and time", std::string(raw), kKindDateTime);
        t = *parsed;
    }
    // Before 1900 the day count turns negative and its time of day would read backwards.
    if (t < kFirstRepresentableTime) throw ConversionError("date and time", std::string(raw), kKindDateRange);
    return t;
}

std::string_view RecordYear(std::string_view line) {
    size_t p = FirstComma(line);
    if (p == std::string_view::npos) return {};
    return Sub(line, static_cast<long>(p) + 7, 4);
}

std::string_view RecordPayload(std::string_view line) {
    size_t a = FirstComma(line);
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

TankReadings RecordTanks(std::string_view line) {
    // RecordTank1, RecordTank2, RecordTank3 over one window.
    std::string_view w = TankWindow(line);
    std::string_view after1 = AfterChar(w, ',');
    TankReadings t;
    t.tank1 = ToInt(BeforeChar(BeforeChar(w, ','), '.'), "tank 1");
    t.tank2 = ToInt(BeforeChar(after1, '.'), "tank 2");
    t.tank3 = ToInt(BeforeChar(AfterChar(after1, ','), '.'), "tank 3");
    return t;
}

int TankReadings::Total() const {
    // Three readings near the int limit would overflow the sum: no level, like a bad reading.
    long long total = static_cast<long long>(tank1) + tank2 + tank3;
    if (total < INT_MIN || total > INT_MAX)
        throw ConversionError("tank total", std::to_string(total), "integer");
    return static_cast<int>(total);
}

int RecordTankTotal(std::string_view line) { return RecordTanks(line).Total(); }

namespace {
// The window after its third comma (empty with fewer): AfterChar three times in one scan.
std::string_view AfterThirdComma(std::string_view window) {
    int commas = 0;
    for (size_t i = 0; i < window.size(); ++i)
        if (window[i] == ',' && ++commas == 3) return window.substr(i + 1);
    return {};
}
}  // namespace

std::string_view RecordStatusWindow(std::string_view line) {
    return AfterThirdComma(TankWindow(line));
}

int RecordStatus(std::string_view line, int k) { return RecordStatusAt(RecordStatusWindow(line), k); }

int RecordStatusAt(std::string_view rest, int k) {
    if (k >= 1 && static_cast<size_t>(k) <= rest.size()) {
        auto d = static_cast<unsigned>(rest[static_cast<size_t>(k) - 1] - '0');
        if (d <= 9) return static_cast<int>(d);
    }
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

// Where a coordinate stands, counted from the end of the line.
struct CoordinateField {
    long degFirst, degLast, minFirst, minLast, hemi;
    char negative, positive;
    const char* name;
};
constexpr CoordinateField kLatitudeField{22, 21, 20, 15, 13, 'S', 'N', "latitude"};
constexpr CoordinateField kLongitudeField{11, 9, 8, 3, 1, 'W', 'E', "longitude"};

// A field of the usual shape in hundred-thousandths of a degree, with its sign.
struct ExactCoordinate {
    long long n = 0;
    bool negative = false;
};

// A stray letter in front of the number makes it unreadable; a blank does not.
char Hemisphere(std::string_view line, const CoordinateField& f) {
    std::string_view h = FromEnd(line, f.hemi, f.hemi);
    return h.empty() ? '\0' : h[0];
}

std::optional<ExactCoordinate> ReadExact(std::string_view line, const CoordinateField& f) {
    char hc = Hemisphere(line, f);
    bool readable = hc == f.negative || hc == f.positive || hc == ' ' || hc == '\t';
    std::string_view deg = FromEnd(line, f.degFirst, f.degLast);
    std::string_view min = FromEnd(line, f.minFirst, f.minLast);
    long long d, mm, fff;
    if (readable && min.size() == 6 && min[2] == '.' && FixedDigits(deg, d) &&
        FixedDigits(min.substr(0, 2), mm) && FixedDigits(min.substr(3), fff)) {
        long long k = mm * 1000 + fff;
        return ExactCoordinate{d * 100000 + (5 * k + 1) / 3, hc == f.negative};
    }
    return std::nullopt;
}

double Coordinate(std::string_view line, const CoordinateField& f) {
    if (auto e = ReadExact(line, f)) {
        double v = static_cast<double>(e->n) / 100000.0;
        return e->negative && v != 0 ? -v : v;
    }
    char hc = Hemisphere(line, f);
    double value = ToReal(FromEnd(line, f.degFirst, f.degLast), f.name) +
                   ToReal(FromEnd(line, f.minFirst, f.minLast), f.name) / 60.0;
    std::string text;
    if (hc == f.negative) text = "-";
    else if (hc != f.positive) text = std::string(FromEnd(line, f.hemi, f.hemi));
    text += FormatNumber(value);
    return RoundHalfEven(ToReal(text, f.name), 5);
}

// FormatNumber(Coordinate(line, f)). A value of the usual shape is the double nearest to a
// decimal of at most 5 places, whose shortest text is that decimal itself: written from the
// whole number without the round trip through the double.
std::string CoordinateText(std::string_view line, const CoordinateField& f) {
    auto e = ReadExact(line, f);
    if (!e) return FormatNumber(Coordinate(line, f));
    if (e->n == 0) return "0";
    char buf[32];
    char* end = buf;
    if (e->negative) *end++ = '-';
    end = std::to_chars(end, buf + sizeof buf, e->n / 100000).ptr;
    long long frac = e->n % 100000;
    if (frac != 0) {
        *end++ = '.';
        char* digits = end;
        for (int i = 4; i >= 0; --i, frac /= 10) digits[i] = static_cast<char>('0' + frac % 10);
        end = digits + 5;
        while (end[-1] == '0') --end;
    }
    return std::string(buf, end);
}
}  // namespace

double RecordLatitudeValue(std::string_view line) { return Coordinate(line, kLatitudeField); }

double RecordLongitudeValue(std::string_view line) { return Coordinate(line, kLongitudeField); }

std::string RecordLatitude(std::string_view line) { return CoordinateText(line, kLatitudeField); }

std::string RecordLongitude(std::string_view line) { return CoordinateText(line, kLongitudeField); }

std::string RecordLatLng(std::string_view line) {
    // The longitude is read first, as the concatenation this replaced did: a line with both
    // fields damaged keeps naming the same one.
    std::string lon = RecordLongitude(line);
    std::string out = RecordLatitude(line);
    out += ',';
    out += lon;
    return out;
}

bool RecordHasGpsFix(std::string_view line) {
    // Two values of the usual shape add up to 0 exactly when both are 0 or they are the
    // same number of hundred-thousandths with opposite signs: decided without the doubles.
    auto lat = ReadExact(line, kLatitudeField);
    auto lon = ReadExact(line, kLongitudeField);
    if (lat && lon) {
        if (lat->n == 0 && lon->n == 0) return false;
        return !(lat->n == lon->n && lat->negative != lon->negative);
    }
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

std::string ActiveTankCount(std::span<const std::string> header) {
    int n = 0;
    for (size_t i = 19; i <= 21; ++i) {
        std::string_view line = i < header.size() ? std::string_view(header[i]) : "";
        try {
            if (HeaderValueInt(line) != 0) ++n;
        } catch (const ConversionError& e) {
            throw e.WithLine("header", static_cast<long>(i) + 1);
        }
    }
    return std::to_string(n);
}


}  // namespace talvero
