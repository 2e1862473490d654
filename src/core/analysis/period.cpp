#include "analysis/period.h"

#include <cmath>

#include "analysis/consumption.h"
#include "analysis/levels.h"
#include "analysis/usage.h"
#include "text/number_text.h"

namespace talvero {

namespace {

long long MillisecondKey(DateTime t) {
    return LRound(t * 86'400'000.0);
}

// q / d rounded to a whole number, exact halves to the even neighbour (d > 0, q >= 0).
long long HalfEvenQuotient(long long q, long long d) {
    long long whole = q / d, rest = q % d;
    if (2 * rest > d || (2 * rest == d && whole % 2 == 1)) ++whole;
    return whole;
}

// Runs `f`; a conversion error at record k of the stretch is placed at its record of the list.
template <class F>
auto AtListRecord(const PeriodRecords& stretch, F&& f) {
    try {
        return f();
    } catch (const ConversionError& e) {
        if (e.line() && *e.line() >= 1 && static_cast<size_t>(*e.line()) <= stretch.size())
            ThrowAtRecord(e, stretch.IndexOf(static_cast<size_t>(*e.line()) - 1));
        throw;
    }
}

}  // namespace

bool StrictlyBetween(DateTime start, DateTime t, DateTime end) {
    long long k = MillisecondKey(t);
    return MillisecondKey(start) < k && k < MillisecondKey(end);
}

PeriodRecords SelectPeriodRecords(const RecordList& list, DateTime start, DateTime end) {
    PeriodRecords out;
    const long long first = MillisecondKey(start), last = MillisecondKey(end);
    if (first >= last) return out;  // no instant lies strictly between
    std::vector<size_t> chosen;
    bool consecutive = true;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& line = list[i];
        try {
            const DateTime t = RecordDateTime(line);
            long long k = MillisecondKey(t);
            if (k <= first || k >= last) continue;
            const TankReadings tanks = RecordTanks(line);
            out.levels_.push_back(tanks.Total());
            out.times_.push_back(t);
            out.tanks_.push_back(tanks);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
        if (!chosen.empty() && i != chosen.back() + 1) consecutive = false;
        chosen.push_back(i);
    }
    if (chosen.empty()) return out;
    if (consecutive) {
        out.first_ = chosen.front();
        out.listtl_ = RecordSpan(list).subspan(out.first_, chosen.size());
        return out;
    }
    out.copied_.reserve(chosen.size());
    for (size_t i : chosen) out.copied_.push_back(list[i]);
    out.indices_ = std::move(chosen);
    out.listtl_ = out.copied_;  // a moved vector keeps its buffer, so the view survives moves
    return out;
}

std::optional<PeriodRecords> SelectConsecutivePeriod(const RecordList& list,
                                                     std::span<const DateTime> times,
                                                     std::span<const int> levels, DateTime start,
                                                     DateTime end) {
    PeriodRecords out;
    const long long first = MillisecondKey(start), last = MillisecondKey(end);
    if (first >= last) return out;
    size_t from = 0, n = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        const long long k = MillisecondKey(times[i]);
        if (k <= first || k >= last) continue;
        if (n == 0) from = i;
        else if (i != from + n) return std::nullopt;
        ++n;
    }
    if (n == 0) return out;
    out.first_ = from;
    out.listtl_ = RecordSpan(list).subspan(from, n);
    out.levels_.assign(levels.begin() + static_cast<std::ptrdiff_t>(from),
                       levels.begin() + static_cast<std::ptrdiff_t>(from + n));
    return out;
}

int NetLevelDecrease(std::span<const int> levels) {
    // The pairwise sum telescopes to first - last.
    if (levels.size() < 2) return 0;
    return levels.front() - levels.back();
}

PeriodRefills RefillsInPeriod(const std::vector<FuelEvent>& refills, DateTime start, DateTime end) {
    PeriodRefills r;
    for (const FuelEvent& e : refills) {
        std::optional<DateTime> t = TryParseDateTime(e.time);
        if (!t) throw ConversionError("refill time", e.time, "date and time");
        if (!StrictlyBetween(start, *t, end)) continue;
        r.litres += e.Litres();
        ++r.count;
    }
    return r;
}

namespace {

PeriodFigures Figures(const PeriodRecords& stretch, const PeriodRefills& refills,
                      const UsageCounts& usage) {
    PeriodFigures f;
    f.records = stretch.size();
    f.refills = refills;
    f.averageSpeed = usage.averageSpeed;
    f.maxSpeed = usage.maxSpeed;
    f.distance = RoundToInt(usage.Distance());
    const std::vector<int>& levels = stretch.levels();
    if (levels.empty()) return f;

    f.firstLevel = levels.front();
    f.lastLevel = levels.back();
    f.consumed = NetLevelDecrease(levels) + f.refills.litres;
    const double distance = static_cast<double>(f.distance);
    if (*f.consumed != 0) f.yield = RoundHalfEven(distance / *f.consumed, 2);
    if (levels.size() >= kLevelMeanRecords) {
        f.levelConsumption = StartLevel(levels) - EndLevel(levels);
        if (*f.levelConsumption >= 1)
            f.levelYield = RoundHalfEven(distance / *f.levelConsumption, 2);
    }
    return f;
}

}  // namespace

PeriodFigures AnalysePeriod(const PeriodRecords& stretch, const std::vector<FuelEvent>& refills,
                            DateTime start, DateTime end, UsageReadings* read) {
    const PeriodRefills inside = RefillsInPeriod(refills, start, end);
    return Figures(stretch, inside,
                   AtListRecord(stretch, [&] { return CountUsage(stretch.listtl(), read); }));
}

PeriodFigures AnalysePeriod(const PeriodRecords& stretch, const std::vector<FuelEvent>& refills,
                            DateTime start, DateTime end, const UsageCounts& usage) {
    return Figures(stretch, RefillsInPeriod(refills, start, end), usage);
}

std::string FormatHoursMinutes(DateTime start, DateTime end) {
    // Hundredths of an hour, so the minutes come from the rounded figure exactly.
    const long long hundredths = std::llround(RoundHalfEven((end - start) * 24.0, 2) * 100.0);
    const long long whole = hundredths / 100;  // truncated towards zero
    const long long fraction = hundredths % 100;
    // fraction x 60 / 100 never ends in an exact half: plain rounding is half-even here.
    const long long minutes = fraction >= 0 ? HalfEvenQuotient(fraction * 60, 100)
                                            : -HalfEvenQuotient(-fraction * 60, 100);
    return std::to_string(whole) + " h " + std::to_string(minutes) + " min";
}

std::string FormatRecordDuration(long long n) {
    // 1 record = 1.5 minutes; 40 records = 1 hour; 960 records = 1 day.
    if (n < 40) return FormatNumber(static_cast<double>(n * 15) / 10.0) + " minutos.";
    if (n < 960) {
        const long long hours = n / 40, rest = n % 40;
        if (rest == 0) return std::to_string(hours) + " horas.";
        // rest / 40 of an hour = rest x 1.5 minutes.
        return std::to_string(hours) + " horas con " +
               std::to_string(HalfEvenQuotient(rest * 3, 2)) + " minutos.";
    }
    const long long days = n / 960, rest = n % 960;
    if (rest == 0) return std::to_string(days) + " dias.";
    // rest / 960 of a day = rest / 40 hours.
    const long long hours = HalfEvenQuotient(rest, 40);
    return std::to_string(days) + " dias con " + std::to_string(hours) +
           (hours == 1 ? " hora." : " horas.");
}

}  // namespace talvero
