#include "widgets/chart_series_data.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "widgets/widget_support.h"

namespace talvero::gui {

namespace {

// Indices in key order; empty when the points already are (the usual case: one pass).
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

GraphData& DataFor(std::vector<GraphData>& sets, uint32_t colour, size_t reserve) {
    for (GraphData& d : sets)
        if (d.colour == colour) return d;
    GraphData& d = sets.emplace_back();
    d.colour = colour;
    d.keys.reserve(static_cast<qsizetype>(reserve));
    d.values.reserve(static_cast<qsizetype>(reserve));
    return d;
}

}  // namespace

double AxisKey(const Series& series, double x) {
    return series.xIsDateTime ? DayCountToUnixSeconds(x) : x;
}

std::vector<GraphData> SplitLineByColour(const Series& series, uint32_t seriesColour) {
    const SeriesPoints& pts = series.points;
    const size_t n = pts.size();
    if (n == 0) return {};
    const std::vector<size_t> order = KeyOrder(pts);
    auto at = [&](size_t i) -> ChartPoint { return order.empty() ? pts[i] : pts[order[i]]; };
    auto colourAt = [&](size_t i) { return at(i).colour.value_or(seriesColour); };

    bool oneColour = true;
    for (size_t i = 2; i < n && oneColour; ++i) oneColour = colourAt(i) == colourAt(1);
    std::vector<GraphData> sets;
    if (oneColour) {
        GraphData& d = DataFor(sets, n > 1 ? colourAt(1) : colourAt(0), n);
        for (size_t i = 0; i < n; ++i) {
            d.keys.push_back(AxisKey(series, at(i).x));
            d.values.push_back(at(i).y);
        }
        return sets;
    }

    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    std::vector<size_t> lastPoint;  // per set: the index of the last point it holds
    for (size_t i = 1; i < n; ++i) {
        const uint32_t colour = colourAt(i);
        const size_t before = sets.size();
        GraphData& d = DataFor(sets, colour, before < 4 ? n / 2 + 2 : 0);
        if (sets.size() != before) lastPoint.push_back(kNone);
        size_t& last = lastPoint[static_cast<size_t>(&d - sets.data())];
        if (last != i - 1) {
            if (last != kNone) {
                const double gapKey =
                    (AxisKey(series, at(last).x) + AxisKey(series, at(i - 1).x)) / 2;
                d.keys.push_back(gapKey);
                d.values.push_back(std::numeric_limits<double>::quiet_NaN());
            }
            d.keys.push_back(AxisKey(series, at(i - 1).x));
            d.values.push_back(at(i - 1).y);
        }
        d.keys.push_back(AxisKey(series, at(i).x));
        d.values.push_back(at(i).y);
        last = i;
    }
    return sets;
}

std::vector<GraphData> GroupPointsByColour(const Series& series, uint32_t seriesColour) {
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
