/*
 * Turns a series' points into the per-colour key and value arrays that QCustomPlot graphs take.
 * SplitSequence is the only line splitter: both SplitLineByColour overloads give it an index
 * mapping, which is the identity, KeyOrder's sort or a caller's chosen indices. KeyOrder returns
 * empty when no sort is needed, and callers read empty as the identity order. Point and bar series
 * skip the splitting and are simply grouped by colour.
 */
#include "widgets/chart_series_data.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "widgets/widget_support.h"

namespace talvero::gui {

namespace {

// Linear search, so sets keep the order in which their colours first appear. A new set reserves
// `reserve` entries in both keys and values.
GraphData& DataFor(std::vector<GraphData>& sets, uint32_t colour, size_t reserve) {
    for (GraphData& d : sets)
        if (d.colour == colour) return d;
    GraphData& d = sets.emplace_back();
    d.colour = colour;
    d.keys.reserve(static_cast<qsizetype>(reserve));
    d.values.reserve(static_cast<qsizetype>(reserve));
    return d;
}

// The line through the points indexAt(0), ..., indexAt(n - 1), split by colour.
template <class IndexAt>
std::vector<GraphData> SplitSequence(const Series& series, uint32_t seriesColour, size_t n,
                                     IndexAt indexAt) {
    if (n == 0) return {};
    const SeriesPoints& pts = series.points;
    auto keyAt = [&](size_t k) { return AxisKey(series, pts.X(indexAt(k))); };
    auto valueAt = [&](size_t k) { return pts.Y(indexAt(k)); };
    auto colourAt = [&](size_t k) { return pts.Colour(indexAt(k)).value_or(seriesColour); };

    // Segment colours start at point 1, so point 0's colour never decides whether the line has one
    // colour.
    bool oneColour = true;
    if (pts.HasPointColours())
        for (size_t i = 2; i < n && oneColour; ++i) oneColour = colourAt(i) == colourAt(1);
    std::vector<GraphData> sets;
    if (oneColour) {
        // A single point has no segment, so point 0's colour names the set.
        GraphData& d = DataFor(sets, n > 1 ? colourAt(1) : colourAt(0), n);
        for (size_t i = 0; i < n; ++i) {
            d.keys.push_back(keyAt(i));
            d.values.push_back(valueAt(i));
        }
        return sets;
    }

    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    // Indexed like sets, so a new set must push its kNone entry at once.
    std::vector<size_t> lastPoint;  // per set: the position of the last point it holds
    for (size_t i = 1; i < n; ++i) {
        const uint32_t colour = colourAt(i);
        const size_t before = sets.size();
        // Only the first four colours reserve room (about half the points each); later ones grow
        // on demand.
        GraphData& d = DataFor(sets, colour, before < 4 ? n / 2 + 2 : 0);
        if (sets.size() != before) lastPoint.push_back(kNone);
        size_t& last = lastPoint[static_cast<size_t>(&d - sets.data())];
        // If this colour's last segment did not end at i-1, the colour paused. A NaN halfway
        // across the gap breaks its graph (not before its first run), and then the segment's start
        // point i-1 is added. Example: red segments up to 3, blue 4..6, red 7: red gets a NaN at
        // (key 3 + key 6) / 2, then points 6 and 7.
        if (last != i - 1) {
            if (last != kNone) {
                d.keys.push_back((keyAt(last) + keyAt(i - 1)) / 2);
                d.values.push_back(std::numeric_limits<double>::quiet_NaN());
            }
            d.keys.push_back(keyAt(i - 1));
            d.values.push_back(valueAt(i - 1));
        }
        d.keys.push_back(keyAt(i));
        d.values.push_back(valueAt(i));
        last = i;
    }
    return sets;
}

}  // namespace

double AxisKey(const Series& series, double x) {
    return series.xIsDateTime ? DayCountToUnixSeconds(x) : x;
}

// Compares raw x values, before AxisKey, and sorts only once a drop is found.
std::vector<size_t> KeyOrder(const SeriesPoints& points) {
    for (size_t i = 1; i < points.size(); ++i) {
        if (points.X(i) < points.X(i - 1)) {
            std::vector<size_t> order(points.size());
            std::iota(order.begin(), order.end(), size_t{0});
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return points.X(a) < points.X(b); });
            return order;
        }
    }
    return {};
}

std::vector<GraphData> SplitLineByColour(const Series& series, uint32_t seriesColour) {
    const std::vector<size_t> order = KeyOrder(series.points);
    if (order.empty())
        return SplitSequence(series, seriesColour, series.points.size(),
                             [](size_t k) { return k; });
    return SplitLineByColour(series, seriesColour, order);
}

std::vector<GraphData> SplitLineByColour(const Series& series, uint32_t seriesColour,
                                         std::span<const size_t> chosen) {
    return SplitSequence(series, seriesColour, chosen.size(), [&](size_t k) { return chosen[k]; });
}

std::vector<GraphData> GroupPointsByColour(const Series& series, uint32_t seriesColour) {
    // No breaks here: each point goes to its colour's set, in key order.
    const SeriesPoints& pts = series.points;
    const std::vector<size_t> order = KeyOrder(pts);
    std::vector<GraphData> sets;
    for (size_t k = 0; k < pts.size(); ++k) {
        const ChartPoint p = order.empty() ? pts[k] : pts[order[k]];
        GraphData& d = DataFor(sets, p.colour.value_or(seriesColour), 0);
        d.keys.push_back(AxisKey(series, p.x));
        d.values.push_back(p.y);
    }
    return sets;
}

}  // namespace talvero::gui
