#include "analysis/excess_hours.h"

#include <cmath>

#include "analysis/levels.h"
#include "text/number_text.h"

namespace talvero {

namespace {

// q / d rounded to a whole number, exact halves to the even neighbour (d > 0).
long long DivideHalfEven(long long q, long long d) {
    long long whole = q / d, rest = q % d;
    if (rest < 0) {
        rest += d;
        --whole;
    }
    if (2 * rest > d || (2 * rest == d && whole % 2 != 0)) ++whole;
    return whole;
}

size_t At(const RecordList& list, size_t a, size_t k) { return HourRecordIndex(list, a, k); }

int LevelAt(const RecordList& list, size_t i) {
    try {
        return RecordTankTotal(list[i]);
    } catch (const ConversionError& e) {
        ThrowAtRecord(e, i);
    }
}

long long Litres(const HourEntry& h) { return ParseInt(h.litres, "litres of hour " + h.start); }
long long Km(const HourEntry& h) { return ParseInt(h.km, "km of hour " + h.start); }

}  // namespace

long long HourConsumption(const RecordList& list, size_t a) {
    long long diff = 0;
    for (size_t k = 0; k < 5; ++k) diff += LevelAt(list, At(list, a, k));
    for (size_t k = kRecordsPerHour - 5; k < kRecordsPerHour; ++k)
        diff -= LevelAt(list, At(list, a, k));
    // Fifths never fall on a half: the tie rule never applies, but it costs nothing.
    return DivideHalfEven(diff, 5);
}

long long HourConsumption(std::span<const int> levels, size_t a) {
    auto level = [&](size_t k) { return levels[a + k < levels.size() ? a + k : levels.size() - 1]; };
    long long diff = 0;
    for (size_t k = 0; k < 5; ++k) diff += level(k);
    for (size_t k = kRecordsPerHour - 5; k < kRecordsPerHour; ++k) diff -= level(k);
    return DivideHalfEven(diff, 5);
}

RecordList HourRecords(const RecordList& list, size_t a) {
    RecordList hour;
    if (list.empty()) return hour;
    hour.reserve(kRecordsPerHour);
    for (size_t k = 0; k < kRecordsPerHour; ++k) hour.push_back(list[At(list, a, k)]);
    return hour;
}

namespace {
// The figures of AverageSpeedText and CountMoving in one pass: speeds are whole tenths, so
// their mean is exact before its rounding to one decimal. `speedAt(k)` is the speed of
// position k of the hour.
template <class SpeedAt>
long long DistanceOfHour(SpeedAt speedAt) {
    long long moving = 0, sumTenths = 0, counted = 0;
    for (size_t k = 0; k < kRecordsPerHour; ++k) {
        const double v = speedAt(k);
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

long long HourDistance(const RecordList& list, size_t a) {
    return DistanceOfHour([&](size_t k) {
        const size_t i = At(list, a, k);
        try {
            return RecordSpeed(list[i]);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    });
}

long long HourDistance(std::span<const double> speeds, size_t a) {
    return DistanceOfHour(
        [&](size_t k) { return speeds[a + k < speeds.size() ? a + k : speeds.size() - 1]; });
}

std::vector<HourEntry> HourSections(const RecordList& list) {
    std::vector<HourEntry> hours;
    if (list.empty()) return hours;
    DateTime first = 0;
    try {
        first = RecordDateTime(list.front());
    } catch (const ConversionError& e) {
        ThrowAtRecord(e, 0);
    }
    const size_t count = list.size() / kRecordsPerHour + 1;
    hours.reserve(count);
    for (size_t l = 0; l < count; ++l) {
        HourEntry h;
        h.hour = static_cast<int>(l);
        h.first = static_cast<int>(l * kRecordsPerHour);
        h.start = DateTimeToText(RecordTimeAfter(first, static_cast<long long>(l) * kRecordsPerHour));
        hours.push_back(std::move(h));
    }
    return hours;
}

void FillHourConsumption(const RecordList& list, std::vector<HourEntry>& hours) {
    for (HourEntry& h : hours)
        h.litres = std::to_string(HourConsumption(list, static_cast<size_t>(h.first)));
}

void FillHourConsumption(std::span<const int> levels, std::vector<HourEntry>& hours) {
    for (HourEntry& h : hours)
        h.litres = std::to_string(HourConsumption(levels, static_cast<size_t>(h.first)));
}

void FillHourDistance(const RecordList& list, std::vector<HourEntry>& hours) {
    for (HourEntry& h : hours) h.km = std::to_string(HourDistance(list, static_cast<size_t>(h.first)));
}

void FillHourDistance(std::span<const double> speeds, std::vector<HourEntry>& hours) {
    for (HourEntry& h : hours)
        h.km = std::to_string(HourDistance(speeds, static_cast<size_t>(h.first)));
}

std::vector<HourEntry> BuildHours(const RecordList& list) {
    std::vector<HourEntry> hours = HourSections(list);
    FillHourConsumption(list, hours);
    FillHourDistance(list, hours);
    return hours;
}

std::vector<size_t> ExcessHours(const std::vector<HourEntry>& hours) {
    std::vector<size_t> listed;
    for (size_t i = 0; i < hours.size(); ++i)
        if (Litres(hours[i]) > kExcessLitres) listed.push_back(i);
    return listed;
}

std::vector<size_t> FilterHours(const std::vector<HourEntry>& hours, long long threshold,
                                bool shortOnly) {
    std::vector<size_t> listed;
    for (size_t i = 0; i < hours.size(); ++i)
        if (Litres(hours[i]) > threshold && (!shortOnly || Km(hours[i]) <= kShortHourKm))
            listed.push_back(i);
    return listed;
}

}  // namespace talvero
