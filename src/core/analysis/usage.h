// Usage statistics of the records under analysis: counters of engine, ignition and motion
// states and their changes, speeds, hours from record counts. Read by the usage,
// consumption, machinery and period pages and the report.
#pragma once

#include <string>
#include <vector>

#include "records/record_table.h"

namespace talvero {

struct UsageCounts {
    int records = 0;
    int engineOff = 0, engineOn = 0, engineRunning = 0;
    int engineOnStill = 0, engineOnMoving = 0;
    int stopped = 0;  // speed <= 0.2
    int moving = 0;   // speed > 3
    int ignitionOnToOff = 0, ignitionOffToOn = 0;
    int engineOnToOff = 0, engineOffToOn = 0;
    int stoppedToMoving = 0, movingToStopped = 0;
    double averageSpeed = 0;  // km/h, one decimal, of the records above 0.2 km/h; 0 without
    double maxSpeed = 0;      // km/h, one decimal, at least 0
    // CountMoving x AverageSpeed x 0.025, not rounded.
    double Distance() const;
    bool operator==(const UsageCounts&) const = default;
};

// All counters in one pass over the records.
UsageCounts CountUsage(RecordRows rows);

// The speed figures alone, for callers without a UsageCounts: mean of the speeds above
// 0.2 km/h, one decimal, 0 without such a record; the highest speed, at least 0.
double AverageSpeed(RecordRows rows);
double MaxSpeed(RecordRows rows);
// A speed as the pages write it, and the highest speed with " km/h".
std::string SpeedText(double kmh);
std::string MaxSpeedText(double kmh);

// n records as hours: n x 0.025 rounded to 2 decimals, shortest text. Also right for a
// difference of counts (engine on minus moving), which may be negative.
std::string UsageHours(long long n);


// Sum of the great-circle legs between consecutive records in km, 2 decimals (a leg to or from
// a record without a fix counts nothing); and as text with " km".
double TrackLength(RecordRows rows);
std::string TrackLengthText(double km);

}  // namespace talvero
