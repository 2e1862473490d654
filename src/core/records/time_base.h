// The 90-second time base: start time of a file, clock-reset detection, record times.
// Used by the load, the day and period choice, the analysis stages and the charts.
#pragma once

#include <span>
#include <string>

#include "records/record_table.h"
#include "text/date_time.h"

namespace talvero {

inline constexpr int kSecondsPerRecord = 90;
inline constexpr int kRecordsPerHour = 40;
inline constexpr int kRecordsPerDay = 960;

// Time of the record `index` records after `first` (index 0 is `first` itself).
inline DateTime RecordTimeAfter(DateTime first, long long index) {
    return AddSeconds(first, kSecondsPerRecord * index);
}

// The calendar fields of a time that moves forward in whole seconds: the record times of a
// load without decoding each one.
class RecordClock {
public:
    explicit RecordClock(DateTime start);
    void Step(int seconds);
    // The time the fields stand for, as a record's time text reads back.
    DateTime Time() const;

private:
    DateTimeParts p_;
};

// True when the line's own date is the unit's reset date 01/01/2000.
bool IsResetDate(DateTime t);

// Start time of a file whose first data line carries the reset date: the first line of
// another year with a readable counter, moved back by its counter's worth of samples
// (counter + 1 steps).
DateTime FindStartTime(const RecordTable& table);

struct ClockReset {
    bool pdate = false;
    std::string label;  // the text of sLabelDP0 (always Spanish)
};

// First record after the first dated 01/01/2000: reported with the time of the record
// before it.
ClockReset DetectClockReset(const RecordTable& table);

}  // namespace talvero
