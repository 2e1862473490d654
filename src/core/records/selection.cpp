/*
 * Builds day and period tables from the whole file's table by the date part of each record's own
 * time. The chosen rows keep that own time as their time.
 */
#include "records/selection.h"

#include <cmath>

namespace talvero {

EmptySelectionError::EmptySelectionError(DateTime first, DateTime last)
    : std::runtime_error(first == last ? "no samples on " + DateToText(first)
                                       : "no samples from " + DateToText(first) + " to " +
                                             DateToText(last)),
      first_(first),
      last_(last) {}

namespace {
// Whole days compare like the "yyyy/mm/dd" texts of the same dates.
long long DayKey(DateTime t) { return static_cast<long long>(std::floor(t)); }

RecordTable Build(const RecordTable& whole, DateTime lower, DateTime upper) {
    // Two passes over ownTime: the first counts the matches, so that an empty choice throws before
    // any table is made; the second appends into exactly reserved columns.
    const long long lo = DayKey(lower), hi = DayKey(upper);
    size_t count = 0;
    for (DateTime t : whole.ownTime) {
        long long key = DayKey(t);
        if (key >= lo && key <= hi) ++count;
    }
    if (count == 0) throw EmptySelectionError(DateOf(lower), DateOf(upper));
    RecordTable chosen;
    chosen.reserve(count);
    for (size_t i = 0; i < whole.size(); ++i) {
        long long key = DayKey(whole.ownTime[i]);
        if (key >= lo && key <= hi) chosen.AppendRow(whole, i, whole.ownTime[i]);
    }
    return chosen;
}
}  // namespace

RecordTable SelectDay(const RecordTable& whole, DateTime day) { return Build(whole, day, day); }

RecordTable SelectPeriod(const RecordTable& whole, DateTime datepi, DateTime datepf) {
    // Swapping the bounds makes the order of the two days irrelevant; equal days go to the second
    // call, a single-day Build.
    return datepi < datepf ? Build(whole, datepi, datepf) : Build(whole, datepf, datepi);
}

}  // namespace talvero
