/*
 * Converts between civil dates and day-count DateTime values, in which 25569 is 01/01/1970 and the
 * fraction is the time of day, and formats and parses them as text. Encoding goes through
 * DaysFromCivil. Decoding goes through CivilFromDays after DecodeDateTime splits the value into
 * whole days and milliseconds. Formatting, DateOf and DateTimeToText all start from those decoded
 * parts. Parsing walks a small Cursor over the text and accepts day/month/year with an optional
 * time.
 */
#include "text/date_time.h"

#include <cmath>

#include "text/number_text.h"

namespace talvero {

namespace {
constexpr long long kMsPerDay = 86'400'000;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }


// Days since 0001-01-01 (proleptic Gregorian), as in the classic day-count algorithms.
long long DaysFromCivil(int y, int m, int d) {
    // Counts years from March so that the leap day is the last day of the year: January and
    // February belong to the previous year.
    y -= m <= 2;
    // Floors the division for negative years, giving 400-year eras of 146097 days.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the year counted from 1 March: 1 March gives 0, and 1 January gives (153*10+2)/5 =
    // 306.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Traced for 01/01/1970: y=1969, era 4, yoe 369, doy 306, doe 135080, and
    // 4*146097+135080-719468 = 0.
    return era * 146097 + doe - 719468;  // days since 1970-01-01
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Removes the era's leap days (one per 1460, 36524 and 146096 days) so that dividing by 365
    // gives the year within the era.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the previous March-based year, so they move one year
    // on.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr long long kUnixEpochDay = 25569;  // 01/01/1970 as a day count

void Pad(std::string& out, long long v, int width) {
    // std::to_string of |v| written in place: lists of many thousand times format here.
    unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                 : static_cast<unsigned long long>(v);
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) out += '-';
    // The width counts digits only, after the sign: Pad(-5, 2) writes "-05", and a longer value is
    // written in full.
    for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += digits[--n];
}

size_t CountRun(std::string_view p, size_t i, char c) {
    size_t n = 0;
    while (i + n < p.size() && (p[i + n] | 0x20) == c) ++n;
    return n;
}
}  // namespace

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1..12; IsValidDate checks the month before it calls this.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

DateTime EncodeDate(int year, int month, int day) {
    return static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDay);
}

DateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                        int msec) {
    double frac = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / kMsPerDay;
    double d = EncodeDate(year, month, day);
    // Before day 0 the time is subtracted, so day -1 at 06:00 gives -1.25.
    return d >= 0 ? d + frac : d - frac;
}

DateTimeParts DecodeDateTime(DateTime t) {
    long long total = LRound(t * static_cast<double>(kMsPerDay));
    long long days = total / kMsPerDay;
    long long ms = total % kMsPerDay;
    // Integer division truncates toward zero; this turns it into a floor so that ms lies in
    // 0..86399999: total -1 gives day -1 at 86399999 ms.
    if (ms < 0) {
        ms += kMsPerDay;
        --days;
    }
    DateTimeParts p;
    CivilFromDays(days - kUnixEpochDay, p.year, p.month, p.day);
    p.hour = static_cast<int>(ms / 3600000);
    p.minute = static_cast<int>(ms / 60000 % 60);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.msec = static_cast<int>(ms % 1000);
    return p;
}

DateTime DateOf(DateTime t) {
    DateTimeParts p = DecodeDateTime(t);
    return EncodeDate(p.year, p.month, p.day);
}

DateTime AddSeconds(DateTime t, long long seconds) {
    return (t * 86400.0 + static_cast<double>(seconds)) / 86400.0;
}

std::string FormatDateTime(std::string_view pat, DateTime t) {
    DateTimeParts p = DecodeDateTime(t);
    std::string out;
    out.reserve(pat.size() + 4);
    // An hour token sets this flag and every other token clears it, but literals do not, so in
    // "hh:mm" the mm is minutes and in "dd/mm" it is the month.
    bool afterHour = false;
    for (size_t i = 0; i < pat.size();) {
        char c = pat[i];
        char lc = static_cast<char>(c | 0x20);
        if (c == '\'' || c == '"') {
            size_t end = pat.find(c, i + 1);
            // An unclosed quote copies the rest of the pattern; i then passes the end and the loop
            // stops.
            if (end == std::string_view::npos) end = pat.size();
            out.append(pat.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t n = (lc >= 'a' && lc <= 'z') ? CountRun(pat, i, lc) : 0;
        // Non-letters, and runs of letters that are no token, fall to default, which copies one
        // character and leaves afterHour as it is.
        switch (n ? lc : '\0') {
            case 'd': Pad(out, p.day, n >= 2 ? 2 : 1); afterHour = false; break;
            case 'm':
                if (afterHour) Pad(out, p.minute, n >= 2 ? 2 : 1);
                else Pad(out, p.month, n >= 2 ? 2 : 1);
                afterHour = false;
                break;
            case 'y':
                // One or two y give the year modulo 100 in two digits; longer runs give four
                // digits.
                if (n <= 2) Pad(out, p.year % 100, 2);
                else Pad(out, p.year, 4);
                afterHour = false;
                break;
            case 'h': Pad(out, p.hour, n >= 2 ? 2 : 1); afterHour = true; break;
            case 'n': Pad(out, p.minute, n >= 2 ? 2 : 1); afterHour = false; break;
            case 's': Pad(out, p.second, n >= 2 ? 2 : 1); afterHour = false; break;
            case 'z': Pad(out, p.msec, n >= 3 ? 3 : 1); afterHour = false; break;
            default:
                out += c;
                i += 1;
                continue;
        }
        // The whole run is consumed, so "ddd" writes the two-digit day once.
        i += n;
    }
    return out;
}

std::string DateTimeToText(DateTime t) {
    DateTimeParts p = DecodeDateTime(t);
    if (p.hour == 0 && p.minute == 0 && p.second == 0 && p.msec == 0)
        return FormatDateTime("dd/mm/yyyy", t);
    return FormatDateTime("dd/mm/yyyy hh:nn:ss", t);
}

namespace {
struct Cursor {
    std::string_view s;
    size_t i = 0;
    void SkipBlanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    // Reads up to maxDigits digits and fails if none were read or if a further digit follows, so
    // "2024" read with maxDigits 2 fails instead of splitting into 20 and 24.
    bool Number(int maxDigits, int& v) {
        size_t start = i;
        v = 0;
        while (i < s.size() && i - start < static_cast<size_t>(maxDigits) && s[i] >= '0' &&
               s[i] <= '9')
            v = v * 10 + (s[i++] - '0');
        return i > start && !(i < s.size() && s[i] >= '0' && s[i] <= '9');
    }
    bool Char(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool End() const { return i == s.size(); }
};

bool ParseDatePart(Cursor& c, int& y, int& m, int& d) {
    // Day, month and year come in that order; IsValidDate rejects year 0 and dates such as 31/04.
    return c.Number(2, d) && c.Char('/') && c.Number(2, m) && c.Char('/') && c.Number(4, y) &&
           IsValidDate(y, m, d);
}
}  // namespace

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    Cursor c{text};
    int y, m, d, h = 0, n = 0, s = 0;
    c.SkipBlanks();
    if (!ParseDatePart(c, y, m, d)) return std::nullopt;
    size_t beforeBlanks = c.i;
    c.SkipBlanks();
    if (!c.End()) {
        // A time must be separated from the date by at least one blank.
        if (c.i == beforeBlanks) return std::nullopt;
        if (!(c.Number(2, h) && c.Char(':') && c.Number(2, n))) return std::nullopt;
        // Seconds are optional, but a colon after the minutes must be followed by them.
        if (c.Char(':') && !c.Number(2, s)) return std::nullopt;
        c.SkipBlanks();
        // Ranges are checked only after the whole text is read; minutes are required, so
        // "01/02/2024 10" fails.
        if (!c.End() || h > 23 || n > 59 || s > 59) return std::nullopt;
    }
    return EncodeDateTime(y, m, d, h, n, s);
}

std::optional<DateTime> TryParseDate(std::string_view text) {
    Cursor c{text};
    int y, m, d;
    c.SkipBlanks();
    if (!ParseDatePart(c, y, m, d)) return std::nullopt;
    c.SkipBlanks();
    if (!c.End()) return std::nullopt;
    return EncodeDate(y, m, d);
}

DateTime UnixToDateTimeValue(double seconds) {
    // 0 s gives 25569.0 and 86400 s gives 25570.0.
    return seconds / 86400.0 + static_cast<double>(kUnixEpochDay);
}

long long DateTimeToUnixValue(DateTime t) {
    return LRound((t - static_cast<double>(kUnixEpochDay)) * 86400.0);
}

}  // namespace talvero
