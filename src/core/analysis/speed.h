// Speed statistics of the records under analysis: the eight bands of high speed, the filter
// of records above a threshold and the time above a whole speed. Used by the speed page
// model and the report.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_fields.h"

namespace talvero {

inline constexpr int kSpeedBandCount = 8;

// Band of a speed in km/h: 0 for 50 <= v < 60, 1 for 60 <= v < 70 ... 6 for 110 <= v < 120,
// 7 for v >= 120; none below 50.
std::optional<int> SpeedBand(double kmh);

struct SpeedBands {
    std::array<int, kSpeedBandCount> counts{};  // records per band
};

// One pass over the speeds. A field that does not convert throws ConversionError located at
// "record N".
SpeedBands CountSpeedBands(const RecordList& list);
// The same from the speeds of the records, already read.
SpeedBands CountSpeedBands(std::span<const double> speeds);

// Records whose speed, rounded to whole km/h (halves to the even neighbour), is greater than
// `limit`: 100.5 rounds to 100, 100.6 to 101.
int CountAboveSpeed(const RecordList& list, int limit);

// A record faster than the filter threshold, with the texts its list line shows.
struct SpeedHit {
    std::string time;      // "dd/mm/yyyy hh:nn"
    std::string speed;     // RecordSpeedText
    std::string position;  // RecordLatLng
};

// Every record whose speed is strictly above `threshold`, in order. Throws ConversionError
// located at "record N".
std::vector<SpeedHit> FilterAboveSpeed(const RecordList& list, double threshold);

// Read back from a filter line: the speed between the colon before the last "k" (of the last
// "km/h") and that "k", blanks trimmed; throws ConversionError when it is not a number. The
// position is the text after the last colon (the whole line without one).
double ItemSpeed(std::string_view line);
std::string_view ItemLatLng(std::string_view line);

}  // namespace talvero
