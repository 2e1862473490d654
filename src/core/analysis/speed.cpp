#include "analysis/speed.h"

#include <cmath>

#include "text/number_text.h"

namespace talvero {

namespace {

// RecordSpeed gives whole tenths of km/h; comparing tenths keeps the band edges exact.
long long Tenths(double kmh) { return LRound(kmh * 10); }

// Whole km/h of a speed in tenths, exact halves to the even neighbour.
long long WholeKmh(long long tenths) {
    long long whole = tenths / 10, rest = tenths % 10;
    if (rest < 0) {
        rest += 10;
        --whole;
    }
    if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
    return whole;
}

}  // namespace

std::optional<int> SpeedBand(double kmh) {
    const long long t = Tenths(kmh);
    if (t < 500) return std::nullopt;
    if (t >= 1200) return kSpeedBandCount - 1;
    return static_cast<int>((t - 500) / 100);
}

SpeedBands CountSpeedBands(RecordRows rows) {
    SpeedBands bands;
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto b = SpeedBand(rows.Speed(i))) ++bands.counts[static_cast<size_t>(*b)];
    return bands;
}

int CountAboveSpeed(RecordRows rows, int limit) {
    int n = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        if (WholeKmh(Tenths(rows.Speed(i))) > limit) ++n;
    return n;
}

std::vector<SpeedHit> FilterAboveSpeed(RecordRows rows, double threshold) {
    std::vector<SpeedHit> hits;
    for (size_t i = 0; i < rows.size(); ++i) {
        const double v = rows.Speed(i);
        if (threshold < v) hits.push_back({i, rows.Time(i), v, rows.Position(i)});
    }
    return hits;
}

}  // namespace talvero
