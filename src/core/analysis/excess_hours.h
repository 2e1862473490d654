// Hours of 40 records and their consumption and distance, for the periods of excessive
// consumption on the events page: the run's list (more than 9 litres) and the user's filter.
// Used by the events page model; the CLI prints the hours.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "records/record_fields.h"
#include "records/time_base.h"

namespace talvero {

// The run lists the hours that consumed more than this many litres.
inline constexpr long long kExcessLitres = 9;
// The filter's "short distance" hours travelled at most this many km.
inline constexpr long long kShortHourKm = 2;

// One hour of the run: the entries of secr, sec, sect, secc and secd.
struct HourEntry {
    int hour = 0;         // secr: ordinal l
    int first = 0;        // sec: 40 l, index of the hour's first record
    std::string start;    // sect: first record time + l hours, default date-time form
    std::string litres;   // secc: HourConsumption, whole litres
    std::string km;       // secd: HourDistance, whole km
};

// An hour reads indices a .. a + 39; an index at or past the end of `list` reads its last
// record (the 40 copies the hour stages append), so hours never need a padded copy.
// Index in `list` of position k of the hour starting at a (`list` not empty).
inline size_t HourRecordIndex(const RecordList& list, size_t a, size_t k) {
    return a + k < list.size() ? a + k : list.size() - 1;
}

// (L(a) + ... + L(a + 4)) / 5 - (L(a + 35) + ... + L(a + 39)) / 5 rounded to whole litres.
// Throws ConversionError located at "record N". `list` must not be empty.
long long HourConsumption(const RecordList& list, size_t a);
// The same from the levels of the list (TotalLevels(list), which has read every tank
// field without error), without converting the lines again. `levels` must not be empty.
long long HourConsumption(std::span<const int> levels, size_t a);

// The 40 lines of the hour starting at index a (empty for an empty list).
RecordList HourRecords(const RecordList& list, size_t a);

// CountMoving x AverageSpeedText x 0.025 over the hour's records, rounded to whole km.
long long HourDistance(const RecordList& list, size_t a);
// The same from the speeds of the list's records (RecordSpeed of each, all read without error).
long long HourDistance(std::span<const double> speeds, size_t a);

// Hours l = 0 .. whole part of N / 40 with ordinal, first index and start text; litres and
// km still empty. None for an empty list.
std::vector<HourEntry> HourSections(const RecordList& list);
// Fill secc and secd of the hours of HourSections(list).
void FillHourConsumption(const RecordList& list, std::vector<HourEntry>& hours);
void FillHourConsumption(std::span<const int> levels, std::vector<HourEntry>& hours);
void FillHourDistance(const RecordList& list, std::vector<HourEntry>& hours);
void FillHourDistance(std::span<const double> speeds, std::vector<HourEntry>& hours);
// The three in a row.
std::vector<HourEntry> BuildHours(const RecordList& list);

// Indices of the hours the run lists: litres > kExcessLitres.
std::vector<size_t> ExcessHours(const std::vector<HourEntry>& hours);
// Indices of the hours the filter lists: litres > threshold and, if `shortOnly`, km at most
// kShortHourKm.
std::vector<size_t> FilterHours(const std::vector<HourEntry>& hours, long long threshold,
                                bool shortOnly);

}  // namespace talvero
