// The period analysis of the time line: the records of a chosen stretch (listtl, listtltt),
// its fuel, distance and speed figures, and the two duration texts that the period page,
// the diagnostics and the report write. Pure functions over record lines.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/fuel_events.h"
#include "records/record_fields.h"

namespace talvero {

// start < t < end. Instants are compared on the millisecond grid: a bound read back from a
// "dd/mm/yyyy hh:mm" text or from unix seconds equals the record time it names instead of
// missing it by a rounding bit.
bool StrictlyBetween(DateTime start, DateTime t, DateTime end);

// The stretch: every record of `list` whose time lies strictly between start and end, in
// order (listtl), with its total level (listtltt) and its index in `list`.
struct PeriodRecords {
    RecordList listtl;
    std::vector<int> levels;
    std::vector<size_t> indices;
};

// One pass over `list`; a time or tank field that does not convert throws ConversionError
// at "record N" of `list`.
PeriodRecords SelectPeriodRecords(const RecordList& list, DateTime start, DateTime end);

// Sum over consecutive pairs of (earlier - later), that is first - last; 0 for fewer than
// two values.
int NetLevelDecrease(std::span<const int> levels);

// Refills whose time text ("dd/mm/yyyy hh:mm", so rounded down to the minute) lies strictly
// inside the stretch. A time or litres text that does not convert throws ConversionError.
struct PeriodRefills {
    int count = 0;
    int litres = 0;
};
PeriodRefills RefillsInPeriod(const std::vector<FuelEvent>& refills, DateTime start, DateTime end);

// Fewer records than this make the level means of both ends overlap or fall short; the
// English and French consumption is then not available.
inline constexpr size_t kLevelMeanRecords = 10;

struct PeriodFigures {
    size_t records = 0;
    PeriodRefills refills;
    long long distance = 0;    // km, CountMoving x (average speed x 0.025), rounded
    std::string averageSpeed;  // AverageSpeedText
    std::string maxSpeed;      // MaxSpeedText, with " km/h"
    // None for a stretch without records.
    std::optional<int> firstLevel, lastLevel;
    // NetLevelDecrease + litres refilled inside the stretch; none without records.
    std::optional<int> consumed;
    // distance / consumed, 2 decimals; none when consumed is 0 or unknown.
    std::optional<double> yield;
    // StartLevel - EndLevel of the stretch (refills not added); none below 10 records.
    std::optional<int> levelConsumption;
    // distance / levelConsumption, 2 decimals; none when that is below 1 or unknown.
    std::optional<double> levelYield;
};

// Figures of a stretch chosen between start and end. Errors of the records are located at
// their record number in the analysed list (stretch.indices).
PeriodFigures AnalysePeriod(const PeriodRecords& stretch, const std::vector<FuelEvent>& refills,
                            DateTime start, DateTime end);

// The span between two date-times: hours rounded to 2 decimals, then whole + " h " +
// minutes + " min" (1.5 h gives "1 h 30 min"; 2 h 59 min 50 s gives "3 h 0 min").
std::string FormatHoursMinutes(DateTime start, DateTime end);

// The duration of n records of 90 seconds, in Spanish words whatever the language:
// "7.5 minutos.", "1 horas con 30 minutos.", "1 dias con 1 hora." ...
std::string FormatRecordDuration(long long n);

}  // namespace talvero
