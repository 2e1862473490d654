#include "analysis/fuel_events.h"

#include <algorithm>
#include <stdexcept>

#include "analysis/levels.h"
#include "text/number_text.h"

namespace talvero {

namespace {

// Record index i sits at padded index i + 21 (the padding of 20 used by every scan).
constexpr long kPadOffset = 21;

// L(q) of the padded list without building it: indices outside the records read the first
// or the last record, exactly as the copies would.
class PaddedLevels {
  public:
    explicit PaddedLevels(const std::vector<int>& levels)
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
    const std::vector<int>& levels_;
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

FuelEvent MakeEvent(const RecordList& list, size_t i, double amount) {
    const std::string& line = list[i];
    FuelEvent e;
    try {
        e.record = RecordSeq(line);
        e.time = FormatDateTime("dd/mm/yyyy hh:mm", RecordDateTime(line));
        e.litres = FormatNumber(RoundHalfEven(amount, 0));
        e.speed = RecordSpeedText(line);
        e.position = RecordLatLng(line);
    } catch (const ConversionError& err) {
        ThrowAtRecord(err, i);
    }
    return e;
}

void CheckSameLength(const RecordList& list, const std::vector<int>& levels) {
    if (list.size() != levels.size())
        throw std::invalid_argument("fuel scan: levels do not match the record list");
}

std::vector<TankPoint> RefillWindow(const RecordList& list, int record, long firstX) {
    std::vector<TankPoint> points;
    if (list.empty()) return points;
    const long last = static_cast<long>(list.size()) - 1;
    points.reserve(41);
    // From 16 records before the refill record to 24 after it; the padding copies stand in
    // for the records outside the list on both sides.
    for (long k = -16; k <= 24; ++k) {
        size_t idx = static_cast<size_t>(std::clamp(static_cast<long>(record) - 1 + k, 0L, last));
        const std::string& line = list[idx];
        TankPoint pt;
        pt.x = 1.5 * static_cast<double>(firstX + k + 16);
        try {
            pt.t1 = RecordTank1(line);
            pt.t2 = RecordTank2(line);
            pt.t3 = RecordTank3(line);
        } catch (const ConversionError& err) {
            ThrowAtRecord(err, idx);
        }
        pt.total = pt.t1 + pt.t2 + pt.t3;
        points.push_back(pt);
    }
    return points;
}

}  // namespace

int FuelEvent::Litres() const {
    return ParseInt32(litres, "litres");
}

double RefillAmount(const std::vector<int>& levels, long i) {
    if (levels.empty()) return 0;
    PaddedLevels L(levels);
    long p = i + kPadOffset;
    return RefillAmountTo(L, p, RiseEnd(L, p));
}

double DropAmount(const std::vector<int>& levels, long i) {
    if (levels.empty()) return 0;
    PaddedLevels L(levels);
    long p = i + kPadOffset;
    long long before5 = L.Sum(p - 10, p - 6);
    long long after5 = L.Sum(p + 10, p + 14);
    return static_cast<double>(before5 - after5) / 5.0;
}

std::vector<FuelEvent> ScanRefillHits(const RecordList& list, const std::vector<int>& levels) {
    CheckSameLength(list, levels);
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
        hits.push_back(MakeEvent(list, static_cast<size_t>(i), RefillAmountTo(L, p, riseEnd)));
    }
    return hits;
}

std::vector<FuelEvent> ScanDropHits(const RecordList& list, const std::vector<int>& levels) {
    CheckSameLength(list, levels);
    std::vector<FuelEvent> hits;
    if (levels.size() < 2) return hits;
    PaddedLevels L(levels);
    const long candidates = static_cast<long>(levels.size()) - 1;
    for (long i = 0; i < candidates; ++i) {
        long p = i + kPadOffset;
        long long fall = static_cast<long long>(L(p - 1)) + L(p - 2) - L(p + 2) - L(p + 1);
        if (fall <= 120) continue;
        hits.push_back(MakeEvent(list, static_cast<size_t>(i), DropAmount(levels, i)));
    }
    return hits;
}

void MergeFuelHits(std::vector<FuelEvent>& hits, int minimum) {
    if (hits.empty()) return;
    // Each entry is judged against its predecessor in the unmerged list (the merge deletes
    // only at and after the entry it looks at), so one forward pass decides every entry.
    std::vector<char> keep(hits.size());
    keep[0] = hits[0].Litres() >= minimum;
    for (size_t b = 1; b < hits.size(); ++b)
        keep[b] = hits[b].record - hits[b - 1].record >= 10 && hits[b].Litres() >= minimum;
    size_t out = 0;
    for (size_t b = 0; b < hits.size(); ++b)
        if (keep[b]) {
            if (out != b) hits[out] = std::move(hits[b]);
            ++out;
        }
    hits.resize(out);
}

std::vector<TankPoint> RefillWindowAfterRun(const RecordList& list, int record) {
    return RefillWindow(list, record, 21);
}

std::vector<TankPoint> RefillWindowOnSelection(const RecordList& list, int record) {
    return RefillWindow(list, record, 0);
}

}  // namespace talvero
