// Usage statistics of the records under analysis: counters of engine, ignition and motion
// states and their changes, speeds, hours from record counts. Read by the usage,
// consumption, machinery and period pages and the report.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lang/language.h"
#include "records/record_fields.h"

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
    std::string averageSpeed;  // AverageSpeedText, one decimal, "0" without moving records
    std::string maxSpeed;      // MaxSpeedText, with " km/h"
    double AverageSpeedValue() const;
    // CountMoving x AverageSpeed x 0.025, not rounded.
    double Distance() const;
    bool operator==(const UsageCounts&) const = default;
};

// What CountUsage reads of a record besides its speed.
struct UsageState {
    uint8_t engine = 0, ignition = 0;  // the status digits
    // The engine is on and the record stands where the one before it stood; false for the
    // first record and wherever the engine is not on (positions are compared only there).
    bool samePlace = false;
};

// The fields CountUsage reads of every record, for later passes of the same run that would
// otherwise convert them again, and for the counts of a stretch after the run.
struct UsageReadings {
    std::vector<double> speeds;       // RecordSpeed
    std::vector<UsageState> states;
};

// All counters in one pass over the list, each field of a record read once. A field that
// does not convert throws ConversionError at "record N". `read`, if given, receives the
// readings of every record once the whole list has been read (and is left as it was on an
// error).
UsageCounts CountUsage(RecordSpan list, UsageReadings* read = nullptr);

// CountUsage of consecutive records of a list from what it read of them (one speed and one
// state per record): the same counts, without a line.
UsageCounts CountUsage(std::span<const double> speeds, std::span<const UsageState> states);

// The speed figures alone (one pass reading only the speed), for callers without a
// UsageCounts: mean of the speeds above 0.2 km/h, one decimal, "0" without such a record;
// the highest speed, at least 0, one decimal, followed by " km/h".
std::string AverageSpeedText(RecordSpan list);
std::string MaxSpeedText(RecordSpan list);

// n records as hours: n x 0.025 rounded to 2 decimals, shortest text. Also right for a
// difference of counts (engine on minus moving), which may be negative.
std::string UsageHours(long long n);

// A number of hours as days, hours and minutes; empty up to 24 hours. Worked out to the
// micro-hour in whole numbers, so 49 hours is 2 days 1 hour, not 2 days 0.99999 hours.
std::string FormatDaysHours(double hours, Lang lang);

// Sum of the great-circle legs between consecutive records, 2 decimals, " km".
std::string TrackLengthText(RecordSpan list);

}  // namespace talvero
