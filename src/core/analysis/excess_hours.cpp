/*
 * Splits the records into hours of kRecordsPerHour records starting at multiples of it, and gives
 * each hour its litres and km. The litres come from the mean of its first five levels minus the
 * mean of its last five. The km come from its count of moving records times its mean speed.
 * Indices past the end read the last record. BuildHours computes every hour; ExcessHours and
 * FilterHours return indices into that vector.
 */
#include "analysis/excess_hours.h"

#include <cmath>

#include "text/number_text.h"

namespace talvero {

long long HourConsumption(RecordRows rows, size_t a) {
    auto level = [&](size_t k) { return rows.FuelLevel(HourRecordIndex(rows.size(), a, k)); };
    long long diff = 0;
    // The two sums are subtracted before the single division. If the first five levels sum to 501
    // and the last five to 480, the result is 21 / 5 = 4.2, which rounds to 4 litres.
    for (size_t k = 0; k < 5; ++k) diff += level(k);
    for (size_t k = kRecordsPerHour - 5; k < kRecordsPerHour; ++k) diff -= level(k);
    // Fifths never fall on a half: the tie rule never applies, but it costs nothing.
    return DivideHalfEven(diff, 5);
}

RecordTable HourRecords(RecordRows rows, size_t a) {
    RecordTable hour;
    if (rows.empty()) return hour;
    hour.reserve(kRecordsPerHour);
    for (size_t k = 0; k < kRecordsPerHour; ++k) {
        // HourRecordIndex works relative to `rows`; rows.first() shifts it to the table's own row
        // index, so a slice copies its own records.
        const size_t i = rows.first() + HourRecordIndex(rows.size(), a, k);
        hour.AppendRow(*rows.table(), i, rows.table()->time[i]);
    }
    return hour;
}

namespace {
// The figures of AverageSpeed and CountMoving in one pass: speeds are whole tenths, so
// their mean is exact before its rounding to one decimal. `speedAt(k)` is the speed of
// position k of the hour.
template <class SpeedAt>
long long DistanceOfHour(SpeedAt speedAt) {
    long long moving = 0, sumTenths = 0, counted = 0;
    for (size_t k = 0; k < kRecordsPerHour; ++k) {
        const double v = speedAt(k);
        // A record counts as moving above 3, but it enters the mean speed above 0.2; both
        // thresholds are strict. For 40 records all at 30.0, the mean is 30.0 and the distance is
        // 40 x 30.0 x 0.025 = 30 km.
        if (v > 3) ++moving;
        if (v > 0.2) {
            sumTenths += LRound(v * 10);
            ++counted;
        }
    }
    const double average =
        counted == 0 ? 0.0 : static_cast<double>(DivideHalfEven(sumTenths, counted)) / 10.0;
    return RoundToInt(static_cast<double>(moving) * (average * 0.025));
}
}  // namespace

long long HourDistance(RecordRows rows, size_t a) {
    return DistanceOfHour(
        [&](size_t k) { return rows.Speed(HourRecordIndex(rows.size(), a, k)); });
}

std::vector<HourEntry> BuildHours(RecordRows rows) {
    std::vector<HourEntry> hours;
    if (rows.empty()) return hours;
    const DateTime first = rows.Time(0);
    // There is always one hour more than the whole part of N / 40. With 85 records there are hours
    // at 0, 40 and 80. With 80 records the hour at 80 lies wholly past the end, reads only the
    // last record 40 times, and so has 0 litres.
    const size_t count = rows.size() / kRecordsPerHour + 1;
    hours.reserve(count);
    for (size_t l = 0; l < count; ++l) {
        HourEntry h;
        h.hour = static_cast<int>(l);
        h.first = static_cast<int>(l * kRecordsPerHour);
        h.start = RecordTimeAfter(first, static_cast<long long>(l) * kRecordsPerHour);
        h.litres = HourConsumption(rows, static_cast<size_t>(h.first));
        h.km = HourDistance(rows, static_cast<size_t>(h.first));
        hours.push_back(h);
    }
    return hours;
}

std::vector<size_t> ExcessHours(const std::vector<HourEntry>& hours) {
    std::vector<size_t> listed;
    for (size_t i = 0; i < hours.size(); ++i)
        if (hours[i].litres > kExcessLitres) listed.push_back(i);
    return listed;
}

std::vector<size_t> FilterHours(const std::vector<HourEntry>& hours, long long threshold,
                                bool shortOnly) {
    std::vector<size_t> listed;
    for (size_t i = 0; i < hours.size(); ++i)
        if (hours[i].litres > threshold && (!shortOnly || hours[i].km <= kShortHourKm))
            listed.push_back(i);
    return listed;
}

}  // namespace talvero
