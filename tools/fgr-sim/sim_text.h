// Text pieces of the unit's lines: fixed-width numbers, dates and coordinates, written with
// integer arithmetic only so no locale or floating-point rounding can change a byte.
#pragma once

#include <cstdint>
#include <string>

namespace fgrsim {

// Days since 01/01/1970 of a civil date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);
bool IsValidDate(int year, int month, int day);

void AppendInt(std::string& out, int64_t value);
void AppendTwoDigits(std::string& out, int value);
// 1234 -> "123.4", 5 -> "0.5"; value must not be negative.
void AppendTenths(std::string& out, int64_t tenths);
void AppendDate(std::string& out, int64_t unixSeconds);  // dd/mm/yyyy
// "dd/mm/yyyy,hh:mm:ss"; repeated days reuse the cached date text.
class DateTimeWriter {
  public:
    void Append(std::string& out, int64_t unixSeconds);

  private:
    int64_t day_ = INT64_MIN;
    char date_[10] = {};
};
// Thousandths of a minute of arc, absolute value: "DDMM.mmm" and "DDDMM.mmm".
void AppendLatitude(std::string& out, int64_t milliMinutes);
void AppendLongitude(std::string& out, int64_t milliMinutes);

}  // namespace fgrsim
