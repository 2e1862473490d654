#include "analysis/period.h"

#include <cmath>

#include "analysis/usage.h"
#include "text/number_text.h"

namespace talvero {

namespace {

long long MillisecondKey(DateTime t) {
    return LRound(t * 86'400'000.0);
}

}  // namespace

bool StrictlyBetween(DateTime start, DateTime t, DateTime end) {
    long long k = MillisecondKey(t);
    return MillisecondKey(start) < k && k < MillisecondKey(end);
}

PeriodRecords::PeriodRecords(PeriodRecords&& o) noexcept { *this = std::move(o); }

PeriodRecords& PeriodRecords::operator=(PeriodRecords&& o) noexcept {
    rows_ = o.rows_;
    copied_ = std::move(o.copied_);
    indices_ = std::move(o.indices_);
    first_ = o.first_;
    // A view of the copy points at the table it now lives in.
    if (!indices_.empty()) rows_ = RecordRows(copied_);
    o.rows_ = {};
    return *this;
}

PeriodRecords SelectPeriodRecords(RecordRows rows, DateTime start, DateTime end) {
    PeriodRecords out;
    const long long first = MillisecondKey(start), last = MillisecondKey(end);
    if (first >= last) return out;  // no instant lies strictly between
    std::vector<size_t> chosen;
    bool consecutive = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const long long k = MillisecondKey(rows.Time(i));
        if (k <= first || k >= last) continue;
        if (!chosen.empty() && i != chosen.back() + 1) consecutive = false;
        chosen.push_back(i);
    }
    if (chosen.empty()) return out;
    if (consecutive) {
        out.first_ = chosen.front();
        out.rows_ = rows.Sub(out.first_, chosen.size());
        return out;
    }
    out.copied_.reserve(chosen.size());
    for (size_t i : chosen)
        out.copied_.AppendRow(*rows.table(), rows.first() + i, rows.Time(i));
    out.indices_ = std::move(chosen);
    out.rows_ = RecordRows(out.copied_);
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
        if (!StrictlyBetween(start, e.Minute(), end)) continue;
        r.litres += e.litres;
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
    const std::span<const int> levels = stretch.fuelLevels();
    if (levels.empty()) return f;

    f.firstLevel = levels.front();
    f.lastLevel = levels.back();
    f.consumed = NetLevelDecrease(levels) + f.refills.litres;
    const double distance = static_cast<double>(f.distance);
    if (*f.consumed != 0) f.yield = RoundHalfEven(distance / *f.consumed, 2);
    return f;
}

}  // namespace

PeriodFigures AnalysePeriod(const PeriodRecords& stretch, const std::vector<FuelEvent>& refills,
                            DateTime start, DateTime end) {
    return Figures(stretch, RefillsInPeriod(refills, start, end), CountUsage(stretch.rows()));
}

std::string FormatHoursMinutes(DateTime start, DateTime end) {
    // The span in whole seconds first: a difference of two large day counts carries an error
    // beyond the tie tolerance (02:00:00 to 02:04:30 would read 0.07499... h). Then hundredths
    // of an hour (36 s each), so the minutes come from the rounded figure exactly.
    const long long seconds = std::llround((end - start) * 86400.0);
    const long long hundredths =
        seconds >= 0 ? DivideHalfEven(seconds, 36) : -DivideHalfEven(-seconds, 36);
    const long long whole = hundredths / 100;  // truncated towards zero
    const long long fraction = hundredths % 100;
    // fraction x 60 / 100 never ends in an exact half: plain rounding is half-even here.
    const long long minutes = fraction >= 0 ? DivideHalfEven(fraction * 60, 100)
                                            : -DivideHalfEven(-fraction * 60, 100);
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
               std::to_string(DivideHalfEven(rest * 3, 2)) + " minutos.";
    }
    const long long days = n / 960, rest = n % 960;
    if (rest == 0) return std::to_string(days) + " dias.";
    // rest / 960 of a day = rest / 40 hours.
    const long long hours = DivideHalfEven(rest, 40);
    return std::to_string(days) + " dias con " + std::to_string(hours) +
           (hours == 1 ? " hora." : " horas.");
}

}  // namespace talvero
