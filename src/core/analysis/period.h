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
#include "analysis/usage.h"
#include "records/record_fields.h"

namespace talvero {

// start < t < end. Instants are compared on the millisecond grid: a bound read back from a
// "dd/mm/yyyy hh:mm" text or from unix seconds equals the record time it names instead of
// missing it by a rounding bit.
bool StrictlyBetween(DateTime start, DateTime t, DateTime end);

// The stretch: every record of `list` whose time lies strictly between start and end, in
// order (listtl), with its total level (listtltt) and its index in `list`.
// A list in time order (every list but a day of a file whose clock went back) gives
// consecutive records: listtl is then a view into `list`, valid while `list` is unchanged,
// and nothing is copied (a whole year is 350 000 lines). Otherwise the records are copied.
class PeriodRecords {
public:
    PeriodRecords() = default;
    PeriodRecords(PeriodRecords&&) noexcept = default;
    PeriodRecords& operator=(PeriodRecords&&) noexcept = default;
    PeriodRecords(const PeriodRecords&) = delete;  // the view would point into the original
    PeriodRecords& operator=(const PeriodRecords&) = delete;

    RecordSpan listtl() const { return listtl_; }
    const std::vector<int>& levels() const { return levels_; }
    size_t size() const { return listtl_.size(); }
    bool empty() const { return listtl_.empty(); }
    // The index in `list` of record k of the stretch.
    size_t IndexOf(size_t k) const { return copied_.empty() ? first_ + k : indices_[k]; }

    // The time and tanks of every record of the stretch as the selection read them, for the
    // chart drawn right after; dropped with DropReadings once drawn.
    const std::vector<DateTime>& times() const { return times_; }
    const std::vector<TankReadings>& tanks() const { return tanks_; }
    void DropReadings() {
        times_ = {};
        tanks_ = {};
    }

private:
    friend PeriodRecords SelectPeriodRecords(const RecordList& list, DateTime start, DateTime end);

// The same stretch, chosen from the time and the level of every record of `list` as a run
// read them (one of each per record), when its records are consecutive: no line is read, and
// times() and tanks() stay empty. None when the records are not consecutive.
std::optional<PeriodRecords> SelectConsecutivePeriod(const RecordList& list,
                                                     std::span<const DateTime> times,
                                                     std::span<const int> levels, DateTime start,
                                                     DateTime end);
    friend std::optional<PeriodRecords> SelectConsecutivePeriod(const RecordList& list,
                                                                std::span<const DateTime> times,
                                                                std::span<const int> levels,
                                                                DateTime start, DateTime end);
    RecordSpan listtl_;
    std::vector<int> levels_;
    std::vector<DateTime> times_;
    std::vector<TankReadings> tanks_;
    size_t first_ = 0;             // consecutive records: the index of the first
    RecordList copied_;            // records that are not consecutive, with their indices
    std::vector<size_t> indices_;
};

// One pass over `list`; a time or tank field that does not convert throws ConversionError
// at "record N" of `list`.
PeriodRecords SelectPeriodRecords(const RecordList& list, DateTime start, DateTime end);

// The same stretch, chosen from the time and the level of every record of `list` as a run
// read them (one of each per record), when its records are consecutive: no line is read, and
// times() and tanks() stay empty. None when the records are not consecutive.
std::optional<PeriodRecords> SelectConsecutivePeriod(const RecordList& list,
                                                     std::span<const DateTime> times,
                                                     std::span<const int> levels, DateTime start,
                                                     DateTime end);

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
// their record number in the analysed list. `read`, if given, receives the speed and engine
// of every record of the stretch.
PeriodFigures AnalysePeriod(const PeriodRecords& stretch, const std::vector<FuelEvent>& refills,
                            DateTime start, DateTime end, UsageReadings* read = nullptr);
// The same, with the usage counts of the stretch already made.
PeriodFigures AnalysePeriod(const PeriodRecords& stretch, const std::vector<FuelEvent>& refills,
                            DateTime start, DateTime end, const UsageCounts& usage);

// The span between two date-times: hours rounded to 2 decimals, then whole + " h " +
// minutes + " min" (1.5 h gives "1 h 30 min"; 2 h 59 min 50 s gives "3 h 0 min").
std::string FormatHoursMinutes(DateTime start, DateTime end);

// The duration of n records of 90 seconds, in Spanish words whatever the language:
// "7.5 minutos.", "1 horas con 30 minutos.", "1 dias con 1 hora." ...
std::string FormatRecordDuration(long long n);

}  // namespace talvero
