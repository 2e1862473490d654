// Day-count date-times (day 0 = 30/12/1899, time of day as the fraction), their
// formats and conversions. Locale-independent; used by records, pages, charts and the CLI.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvero {

using DateTime = double;

// The instants the program represents: 01/01/1900 00:00:00 to 31/12/9999 23:59:59. Before
// them the day count is negative and a time of day would count backwards; after them no
// four-digit year can name the date.
inline constexpr DateTime kFirstRepresentableTime = 2.0;
inline constexpr DateTime kLastRepresentableTime = 2958465.0 + 86399.0 / 86400.0;

struct DateTimeParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, msec = 0;
};

bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);
DateTime EncodeDate(int year, int month, int day);
DateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                        int msec = 0);
// Split into fields, rounding to the millisecond first (so 90-second steps never show
// as 59.999 s).
DateTimeParts DecodeDateTime(DateTime t);

// The date part (midnight of the day).
DateTime DateOf(DateTime t);
// t + n seconds, computed as (t x 86400 + n) / 86400.
DateTime AddSeconds(DateTime t, long long seconds);

// Formats with the tokens the program uses: d dd m mm yy yyy yyyy h hh n nn s ss z zzz,
// "mm" right after an hour token means minutes, "/" and ":" are literal separators,
// text in single or double quotes is copied.
std::string FormatDateTime(std::string_view pattern, DateTime t);

// The default form: "dd/mm/yyyy hh:nn:ss", the date alone at midnight.
std::string DateTimeToText(DateTime t);
inline std::string DateToText(DateTime t) { return FormatDateTime("dd/mm/yyyy", t); }

// Reads "d/m/yyyy h:n[:s]" (day, month, year order whatever the system says); blanks
// around are allowed, anything else fails.
std::optional<DateTime> TryParseDateTime(std::string_view text);
// Reads a date "d/m/yyyy" alone.
std::optional<DateTime> TryParseDate(std::string_view text);

// seconds / 86400 + 25569
DateTime UnixToDateTimeValue(double seconds);
// (t - 25569) x 86400, rounded to the nearest whole second
long long DateTimeToUnixValue(DateTime t);

}  // namespace talvero
