/*
 * Converts between civil dates and day counts, and writes fixed-width numbers, dates, times and
 * coordinates as text. Every conversion uses integer arithmetic, and std::to_chars does not depend
 * on the locale. DateTimeWriter keeps the text of the last day it wrote and rebuilds it only when
 * the day changes. IsValidDate works by converting a date to a day count and back again.
 */
#include "sim_text.h"

#include <charconv>

namespace fgrsim {

// Howard Hinnant's civil calendar algorithms (proleptic Gregorian).
int64_t DaysFromCivil(int year, int month, int day) {
    // The year is counted from March, with mp = 0 for March, so a leap day falls at the end of the
    // shifted year.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsValidDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    int y = 0, m = 0, d = 0;
    // An impossible date rolls over in the round trip: 30/02/2023 comes back as 02/03/2023 and
    // fails the comparison.
    CivilFromDays(DaysFromCivil(year, month, day), y, m, d);
    return y == year && m == month && d == day;
}

void AppendInt(std::string& out, int64_t value) {
    // Any int64, including its sign, needs at most 20 characters, so 24 is always enough for
    // to_chars.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Only correct for 0..99. The hours, minutes and seconds passed in stay in that range.
void AppendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

void AppendTenths(std::string& out, int64_t tenths) {
    AppendInt(out, tenths / 10);
    out.push_back('.');
    out.push_back(static_cast<char>('0' + tenths % 10));
}

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    // Rounds toward negative infinity, so -1 second falls on day -1 and not day 0: -1 / 86400 is
    // 0, and the remainder check subtracts 1.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Fills exactly 10 characters with no terminator. The year is always four zero-padded digits, so
// year 987 becomes "0987".
void WriteDate(char* text, int64_t day) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(day, y, m, d);
    text[0] = static_cast<char>('0' + d / 10);
    text[1] = static_cast<char>('0' + d % 10);
    text[2] = '/';
    text[3] = static_cast<char>('0' + m / 10);
    text[4] = static_cast<char>('0' + m % 10);
    text[5] = '/';
    for (int i = 9; i >= 6; --i) {
        text[i] = static_cast<char>('0' + y % 10);
        y /= 10;
    }
}

}  // namespace

void AppendDate(std::string& out, int64_t unixSeconds) {
    char text[10];
    WriteDate(text, FloorDiv(unixSeconds, 86400));
    out.append(text, sizeof text);
}

void DateTimeWriter::Append(std::string& out, int64_t unixSeconds) {
    const int64_t day = FloorDiv(unixSeconds, 86400);
    // day_ starts at INT64_MIN, so the first call always builds the date text.
    if (day != day_) {
        WriteDate(date_, day);
        day_ = day;
    }
    // Because day comes from FloorDiv, second is always in 0..86399.
    const int second = static_cast<int>(unixSeconds - day * 86400);
    out.append(date_, sizeof date_);
    out.push_back(',');
    AppendTwoDigits(out, second / 3600);
    out.push_back(':');
    AppendTwoDigits(out, second / 60 % 60);
    out.push_back(':');
    AppendTwoDigits(out, second % 60);
}

namespace {

void AppendCoordinate(std::string& out, int64_t milliMinutes, int degreeDigits) {
    // Assumes a value that is not negative. For example, 1,235,280 gives 20 degrees and 35280
    // thousandths, which is written as "2035.280". With three degree digits, 9 characters is the
    // largest length written.
    const int64_t degrees = milliMinutes / 60000;
    const int64_t rest = milliMinutes % 60000;  // thousandths of a minute
    char text[9];
    int64_t d = degrees;
    for (int i = degreeDigits - 1; i >= 0; --i) {
        text[i] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
    char* minutes = text + degreeDigits;
    minutes[0] = static_cast<char>('0' + rest / 10000);
    minutes[1] = static_cast<char>('0' + rest / 1000 % 10);
    minutes[2] = '.';
    minutes[3] = static_cast<char>('0' + rest / 100 % 10);
    minutes[4] = static_cast<char>('0' + rest / 10 % 10);
    minutes[5] = static_cast<char>('0' + rest % 10);
    out.append(text, static_cast<size_t>(degreeDigits) + 6);
}

}  // namespace

void AppendLatitude(std::string& out, int64_t milliMinutes) {
    AppendCoordinate(out, milliMinutes, 2);
}

void AppendLongitude(std::string& out, int64_t milliMinutes) {
    AppendCoordinate(out, milliMinutes, 3);
}

}  // namespace fgrsim
