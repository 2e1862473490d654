/*
 * Works on the 90-second record grid: a cheap test for the unit's reset date, a calendar clock
 * that steps its fields instead of decoding every record time, a file's start time found from a
 * record counter, and the first clock reset in a table.
 */
#include "records/time_base.h"

#include <cmath>

#include "records/record_fields.h"

namespace talvero {

bool IsResetDate(DateTime t) {
    // Computed once, on the first call.
    static const double kResetDay = EncodeDate(2000, 1, 1);
    // floor(t) == kResetDay without the library call: the load asks this of every line.
    return t >= kResetDay && t < kResetDay + 1;
}

// Milliseconds are dropped so that Time() lands on whole seconds.
RecordClock::RecordClock(DateTime start) : p_(DecodeDateTime(start)) { p_.msec = 0; }

// Carries only when a field overflows: a step of 90 from 10:59:30 gives 11:01:00. Each pass of the
// hour loop moves one day, rolling months by DaysInMonth and then years.
void RecordClock::Step(int seconds) {
    p_.second += seconds;
    if (p_.second < 60) return;
    p_.minute += p_.second / 60;
    p_.second %= 60;
    if (p_.minute < 60) return;
    p_.hour += p_.minute / 60;
    p_.minute %= 60;
    while (p_.hour >= 24) {
        p_.hour -= 24;
        if (++p_.day > DaysInMonth(p_.year, p_.month)) {
            p_.day = 1;
            if (++p_.month > 12) {
                p_.month = 1;
                ++p_.year;
            }
        }
    }
}

DateTime RecordClock::Time() const {
    return EncodeDateTime(p_.year, p_.month, p_.day, p_.hour, p_.minute, p_.second);
}

DateTime FindStartTime(const RecordTable& table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const DateTime t = table.ownTime[i];
        // Lines still dated in 2000, or lacking a counter, cannot anchor the start.
        if (DecodeDateTime(t).year == 2000 || table.counter[i] == kNoCounter) continue;
        // A line at 10:15:00 with counter 9 moves back 90 × 10 = 900 s, giving 10:00:00.
        return AddSeconds(t, -static_cast<long long>(kSecondsPerRecord) * (table.counter[i] + 1LL));
    }
    // When no line qualifies, the first line's own time is used, or 0 for an empty table.
    return table.empty() ? 0 : table.ownTime.front();
}

ClockReset DetectClockReset(const RecordTable& table) {
    ClockReset r{false, "No hubo reseto de la fecha"};
    // The search starts at 1 so that a record before the reset exists; a reset on the first record
    // is not reported.
    for (size_t i = 1; i < table.size(); ++i) {
        if (!IsResetDate(table.ownTime[i])) continue;
        r.pdate = true;
        r.label = "Hubo reseto de la fecha a las " +
                  FormatDateTime("dd/mm/yyyy hh:mm", table.ownTime[i - 1]);
        break;
    }
    return r;
}

}  // namespace talvero
