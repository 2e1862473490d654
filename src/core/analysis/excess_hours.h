// Hours of 40 records and their consumption and distance, for the periods of excessive
// consumption on the events page: the run's list (more than 9 litres) and the user's filter.
// Used by the events page model; the CLI prints the hours.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "records/record_table.h"
#include "records/time_base.h"

namespace talvero {

// The run lists the hours that consumed more than this many litres.
inline constexpr long long kExcessLitres = 9;
// The filter's "short distance" hours travelled at most this many km.
inline constexpr long long kShortHourKm = 2;

// One hour of the run: the entries of secr, sec, sect, secc and secd.
struct HourEntry {
    int hour = 0;          // secr: ordinal l
    int first = 0;         // sec: 40 l, index of the hour's first record
    DateTime start = 0;    // sect: first record time + l hours
    long long litres = 0;  // secc: HourConsumption, whole litres
    long long km = 0;      // secd: HourDistance, whole km
    bool operator==(const HourEntry&) const = default;
};

// An hour reads indices a .. a + 39; an index at or past the end of the records reads the
// last record (the 40 copies the hour stages append), so hours never need a padded copy.
// Index of position k of the hour starting at a (`size` not 0).
inline size_t HourRecordIndex(size_t size, size_t a, size_t k) {
    return a + k < size ? a + k : size - 1;
}

// (L(a) + ... + L(a + 4)) / 5 - (L(a + 35) + ... + L(a + 39)) / 5 rounded to whole litres.
// `rows` must not be empty.
long long HourConsumption(RecordRows rows, size_t a);
// CountMoving x AverageSpeed x 0.025 over the hour's records, rounded to whole km.
long long HourDistance(RecordRows rows, size_t a);

// The 40 records of the hour starting at index a, copied (empty for no records).
RecordTable HourRecords(RecordRows rows, size_t a);

// Hours l = 0 .. whole part of N / 40 with their figures. None for no records.
std::vector<HourEntry> BuildHours(RecordRows rows);

// Indices of the hours the run lists: litres > kExcessLitres.
std::vector<size_t> ExcessHours(const std::vector<HourEntry>& hours);
// Indices of the hours the filter lists: litres > threshold and, if `shortOnly`, km at most
// kShortHourKm.
std::vector<size_t> FilterHours(const std::vector<HourEntry>& hours, long long threshold,
                                bool shortOnly);

}  // namespace talvero
