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

#include "records/record_table.h"

namespace talvero {

inline constexpr int kSpeedBandCount = 8;

// Band of a speed in km/h: 0 for 50 <= v < 60, 1 for 60 <= v < 70 ... 6 for 110 <= v < 120,
// 7 for v >= 120; none below 50.
std::optional<int> SpeedBand(double kmh);

struct SpeedBands {
    std::array<int, kSpeedBandCount> counts{};  // records per band
};

SpeedBands CountSpeedBands(RecordRows rows);

// Records whose speed, rounded to whole km/h (halves to the even neighbour), is greater than
// `limit`: 100.5 rounds to 100, 100.6 to 101.
int CountAboveSpeed(RecordRows rows, int limit);

// A record faster than the filter threshold.
struct SpeedHit {
    size_t index = 0;      // in the records filtered
    DateTime time = 0;
    double speed = 0;      // km/h
    GeoPoint position;
    bool operator==(const SpeedHit&) const = default;
};

// Every record whose speed is strictly above `threshold`, in order.
std::vector<SpeedHit> FilterAboveSpeed(RecordRows rows, double threshold);

}  // namespace talvero
