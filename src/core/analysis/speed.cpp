#include "analysis/speed.h"

#include <cmath>

#include "analysis/levels.h"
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

double SpeedAt(const RecordList& list, size_t i) {
    try {
        return RecordSpeed(list[i]);
    } catch (const ConversionError& e) {
        ThrowAtRecord(e, i);
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<int> SpeedBand(double kmh) {
    const long long t = Tenths(kmh);
    if (t < 500) return std::nullopt;
    if (t >= 1200) return kSpeedBandCount - 1;
    return static_cast<int>((t - 500) / 100);
}

SpeedBands CountSpeedBands(const RecordList& list) {
    SpeedBands bands;
    for (size_t i = 0; i < list.size(); ++i)
        if (auto b = SpeedBand(SpeedAt(list, i))) ++bands.counts[static_cast<size_t>(*b)];
    return bands;
}

SpeedBands CountSpeedBands(std::span<const double> speeds) {
    SpeedBands bands;
    for (double v : speeds)
        if (auto b = SpeedBand(v)) ++bands.counts[static_cast<size_t>(*b)];
    return bands;
}

int CountAboveSpeed(const RecordList& list, int limit) {
    int n = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (WholeKmh(Tenths(SpeedAt(list, i))) > limit) ++n;
    return n;
}

std::vector<SpeedHit> FilterAboveSpeed(const RecordList& list, double threshold) {
    std::vector<SpeedHit> hits;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& line = list[i];
        try {
            const double v = RecordSpeed(line);
            if (!(threshold < v)) continue;
            // FormatNumber(v) is RecordSpeedText without reading the field again.
            hits.push_back({RecordMinuteText(line),
                            FormatNumber(v), RecordLatLng(line)});
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    return hits;
}

double ItemSpeed(std::string_view line) {
    const size_t k = line.rfind('k');
    const size_t colon = k == std::string_view::npos ? k : line.rfind(':', k);
    if (colon == std::string_view::npos) throw ConversionError("speed", std::string(line), "floating point");
    return ParseReal(Trim(line.substr(colon + 1, k - colon - 1)), "speed");
}

std::string_view ItemLatLng(std::string_view line) {
    const size_t colon = line.rfind(':');
    return colon == std::string_view::npos ? line : line.substr(colon + 1);
}

}  // namespace talvero
