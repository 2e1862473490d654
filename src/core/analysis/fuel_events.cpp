#include "analysis/fuel_events.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "text/number_text.h"

namespace talvero {

namespace {

// Record index i sits at padded index i + 21 (the padding of 20 used by every scan).
constexpr long kPadOffset = 21;

// L(q) of the padded list without building it: indices outside the records read the first
// or the last record, exactly as the copies would.
class PaddedLevels {
  public:
    explicit PaddedLevels(std::span<const int> levels)
        : levels_(levels), last_(static_cast<long>(levels.size()) - 1) {}
    int operator()(long p) const {
        long i = std::clamp(p - kPadOffset, 0L, last_);
        return levels_[static_cast<size_t>(i)];
    }
    // Sum over the padded indices from..to, both included.
    long long Sum(long from, long to) const {
        long long s = 0;
        for (long q = from; q <= to; ++q) s += (*this)(q);
        return s;
    }

  private:
    std::span<const int> levels_;
    long last_;
};

// First k >= p at which the level five records ahead is no longer above the level three
// records ahead. Past the last record both read the same copy, so the walk always ends.
long RiseEnd(const PaddedLevels& L, long p) {
    long k = p;
    while (L(k + 5) > L(k + 3)) ++k;
    return k;
}

// The refill amount of padded index p when the end of the rise is already known.
double RefillAmountTo(const PaddedLevels& L, long p, long riseEnd) {
    long long before7 = L.Sum(p - 17, p - 11);  // 7 x the mean before
    // While the level keeps rising the end level follows it: the last value the walk took.
    long long after7 = riseEnd > p ? 7LL * L(riseEnd + 4) : L.Sum(p + 11, p + 17);
    return RoundHalfEven(static_cast<double>(after7 - before7) / 7.0, 0);
}

FuelEvent MakeEvent(RecordRows rows, size_t i, double amount) {
    FuelEvent e;
    e.record = static_cast<int>(i) + 1;
    e.time = rows.Time(i);
    // Amounts come from whole-number levels; one beyond the int range is held at its end.
    e.litres = static_cast<int>(std::clamp(RoundHalfEven(amount, 0), double{INT_MIN}, double{INT_MAX}));
    e.speed = rows.Speed(i);
    e.latitude = rows.Latitude(i);
    e.longitude = rows.Longitude(i);
    return e;
}

// The scans read the fuel total: a tank sensor's cut is neither a drop nor, at its end, a refill.
std::span<const int> LevelsOf(RecordRows rows) { return {rows.FuelLevels(), rows.size()}; }

std::vector<TankPoint> RefillWindow(RecordRows rows, int record, long firstX) {
    std::vector<TankPoint> points;
    if (rows.empty()) return points;
    const long last = static_cast<long>(rows.size()) - 1;
    points.reserve(41);
    // From 16 records before the refill record to 24 after it; the padding copies stand in
    // for the records outside the list on both sides.
    for (long k = -16; k <= 24; ++k) {
        size_t idx = static_cast<size_t>(std::clamp(static_cast<long>(record) - 1 + k, 0L, last));
        TankPoint pt;
        pt.x = 1.5 * static_cast<double>(firstX + k + 16);
        pt.t1 = rows.Tank1(idx);
        pt.t2 = rows.Tank2(idx);
        pt.t3 = rows.Tank3(idx);
        pt.total = pt.t1 + pt.t2 + pt.t3;
        points.push_back(pt);
    }
    return points;
}

}  // namespace

std::string FuelEvent::TimeText() const { return FormatDateTime("dd/mm/yyyy hh:mm", time); }

DateTime FuelEvent::Minute() const {
    DateTimeParts p = DecodeDateTime(time);
    return EncodeDateTime(p.year, p.month, p.day, p.hour, p.minute, 0);
}

std::string FuelEvent::SpeedText() const { return FormatNumber(speed); }

std::string FuelEvent::LatLngText() const {
    return FormatNumber(latitude) + "," + FormatNumber(longitude);
}

double RefillAmount(std::span<const int> levels, long i) {
    if (levels.empty()) return 0;
    PaddedLevels L(levels);
    long p = i + kPadOffset;
    return RefillAmountTo(L, p, RiseEnd(L, p));
}

double DropAmount(std::span<const int> levels, long i) {
    if (levels.empty()) return 0;
    PaddedLevels L(levels);
    long p = i + kPadOffset;
    long long before5 = L.Sum(p - 10, p - 6);
    long long after5 = L.Sum(p + 10, p + 14);
    return static_cast<double>(before5 - after5) / 5.0;
}

std::vector<FuelEvent> ScanRefillHits(RecordRows rows) {
    const std::span<const int> levels = LevelsOf(rows);
    std::vector<FuelEvent> hits;
    if (levels.size() < 2) return hits;
    PaddedLevels L(levels);
    const long candidates = static_cast<long>(levels.size()) - 1;  // never the last record
    // Hits of one rise share the end of the rise: walking it once keeps a long ramp linear.
    long riseEnd = -1;
    for (long i = 0; i < candidates; ++i) {
        long p = i + kPadOffset;
        // Mean of two after minus mean of two before > 50, on the sums so that no fraction
        // is involved.
        long long rise = static_cast<long long>(L(p + 5)) + L(p + 7) - L(p - 5) - L(p - 7);
        if (rise <= 100) continue;
        if (p > riseEnd) riseEnd = RiseEnd(L, p);
        hits.push_back(MakeEvent(rows, static_cast<size_t>(i), RefillAmountTo(L, p, riseEnd)));
    }
    return hits;
}

std::vector<FuelEvent> ScanDropHits(RecordRows rows) {
    const std::span<const int> levels = LevelsOf(rows);
    std::vector<FuelEvent> hits;
    if (levels.size() < 2) return hits;
    PaddedLevels L(levels);
    const long candidates = static_cast<long>(levels.size()) - 1;
    for (long i = 0; i < candidates; ++i) {
        long p = i + kPadOffset;
        long long fall = static_cast<long long>(L(p - 1)) + L(p - 2) - L(p + 2) - L(p + 1);
        if (fall <= 120) continue;
        hits.push_back(MakeEvent(rows, static_cast<size_t>(i), DropAmount(levels, i)));
    }
    return hits;
}

void MergeFuelHits(std::vector<FuelEvent>& hits, int minimum) {
    if (hits.empty()) return;
    // Each entry is judged against its predecessor in the unmerged list (the merge deletes
    // only at and after the entry it looks at), so one forward pass decides every entry.
    std::vector<char> keep(hits.size());
    keep[0] = hits[0].litres >= minimum;
    for (size_t b = 1; b < hits.size(); ++b)
        keep[b] = hits[b].record - hits[b - 1].record >= 10 && hits[b].litres >= minimum;
    size_t out = 0;
    for (size_t b = 0; b < hits.size(); ++b)
        if (keep[b]) {
            if (out != b) hits[out] = std::move(hits[b]);
            ++out;
        }
    hits.resize(out);
}

std::vector<TankPoint> RefillWindowAfterRun(RecordRows rows, int record) {
    return RefillWindow(rows, record, 21);
}

std::vector<TankPoint> RefillWindowOnSelection(RecordRows rows, int record) {
    return RefillWindow(rows, record, 0);
}

}  // namespace talvero
