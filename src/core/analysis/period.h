// The period analysis of the time line: the records of a chosen stretch (listtl, listtltt),
// its fuel, distance and speed figures, and the two duration texts that the period page,
// the diagnostics and the report write. Pure functions over the record table.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/fuel_events.h"
#include "analysis/usage.h"
#include "records/record_table.h"

namespace talvero {

// start < t < end. Instants are compared on the millisecond grid: a bound read back from a
// "dd/mm/yyyy hh:mm" text or from unix seconds equals the record time it names instead of
// missing it by a rounding bit.
bool StrictlyBetween(DateTime start, DateTime t, DateTime end);

// The stretch: every record whose time lies strictly between start and end, in order
// (listtl), with its total level (listtltt) and its index in the records it was chosen from.
// Records in time order (all but a day of a file whose clock went back) give consecutive
// rows: the stretch is then a view of them, valid while their table is unchanged, and
// nothing is copied. Otherwise the rows are copied.
class PeriodRecords {
public:
    PeriodRecords() = default;
    PeriodRecords(PeriodRecords&& o) noexcept;
    PeriodRecords& operator=(PeriodRecords&& o) noexcept;
    PeriodRecords(const PeriodRecords&) = delete;  // the view would point into the original
    PeriodRecords& operator=(const PeriodRecords&) = delete;

    RecordRows rows() const { return rows_; }
    std::span<const int> levels() const { return {rows_.Levels(), rows_.size()}; }
    // The totals the fuel figures read (cut readings held).
    std::span<const int> fuelLevels() const { return {rows_.FuelLevels(), rows_.size()}; }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    // The index in the records chosen from of record k of the stretch.
    size_t IndexOf(size_t k) const { return indices_.empty() ? first_ + k : indices_[k]; }

private:
    friend PeriodRecords SelectPeriodRecords(RecordRows rows, DateTime start, DateTime end);
    RecordRows rows_;
    size_t first_ = 0;          // consecutive rows: the index of the first
    RecordTable copied_;        // rows that are not consecutive, with their indices
    std::vector<size_t> indices_;
};

PeriodRecords SelectPeriodRecords(RecordRows rows, DateTime start, DateTime end);

// Sum over consecutive pairs of (earlier - later), that is first - last; 0 for fewer than
// two values.
int NetLevelDecrease(std::span<const int> levels);

// Refills whose listed time ("dd/mm/yyyy hh:mm", so rounded down to the minute) lies strictly
// inside the stretch.
struct PeriodRefills {
    int count = 0;
    int litres = 0;
};
PeriodRefills RefillsInPeriod(const std::vector<FuelEvent>& refills, DateTime start, DateTime end);

struct PeriodFigures {
    size_t records = 0;
    PeriodRefills refills;
    long long distance = 0;    // km, CountMoving x (average speed x 0.025), rounded
    double averageSpeed = 0;   // AverageSpeed, km/h
    double maxSpeed = 0;       // MaxSpeed, km/h
    // None for a stretch without records.
    std::optional<int> firstLevel, lastLevel;
    // NetLevelDecrease + litres refilled inside the stretch; none without records.
    std::optional<int> consumed;
    // distance / consumed, 2 decimals; none when consumed is 0 or unknown.
    std::optional<double> yield;
};

// Figures of a stretch chosen between start and end.
PeriodFigures AnalysePeriod(const PeriodRecords& stretch, const std::vector<FuelEvent>& refills,
                            DateTime start, DateTime end);

// The span between two date-times: hours rounded to 2 decimals, then whole + " h " +
// minutes + " min" (1.5 h gives "1 h 30 min"; 2 h 59 min 50 s gives "3 h 0 min").
std::string FormatHoursMinutes(DateTime start, DateTime end);

// The duration of n records of 90 seconds, in Spanish words whatever the language:
// "7.5 minutos.", "1 horas con 30 minutos.", "1 dias con 1 hora." ...
std::string FormatRecordDuration(long long n);

}  // namespace talvero
