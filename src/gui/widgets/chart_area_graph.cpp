/*
 * Thins the points of a filled area series before drawing. When there are clearly more points than
 * pixel columns, each column keeps only its highest and/or lowest value; otherwise LineGraph's own
 * handling is used. A fed whole line decides for every slice alike.
 */
#include "widgets/chart_area_graph.h"

#include <cmath>
#include <limits>

namespace talvero::gui {

void AreaGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                     const QCPGraphDataContainer::const_iterator& begin,
                                     const QCPGraphDataContainer::const_iterator& end) const {
    const QCPAxis* keyAxis = mKeyAxis.data();
    // A fed area decides by its whole line, as LineGraph does.
    const std::optional<WholeLine>& whole = wholeLine();
    const auto count = whole ? whole->count : end - begin;
    if (!lineData || !keyAxis || begin == end || count < 2)
        return LineGraph::getOptimizedLineData(lineData, begin, end);
    const double span =
        whole ? whole->span
              : std::abs(keyAxis->coordToPixel(begin->key) - keyAxis->coordToPixel((end - 1)->key));
    // With fewer points than two per pixel column plus two, LineGraph draws them: over a 300-pixel
    // span, 500 points stay as they are and 700 are thinned.
    if (static_cast<double>(count) < 2 * span + 2)
        return LineGraph::getOptimizedLineData(lineData, begin, end);

    lineData->clear();
    lineData->reserve(static_cast<qsizetype>(2 * span) + 8);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    long column = 0;
    double firstKey = 0, lastKey = 0, lo = kNaN, hi = kNaN;
    auto flush = [&] {
        if (std::isnan(hi)) {
            lineData->append(QCPGraphData(firstKey, kNaN));
        } else {
            // A column with values -2 and 5 gives (firstKey, 5) then (lastKey, -2). One with only
            // -3 and -1 gives just (firstKey, -3). A column of NaNs appends a NaN point, so the
            // curve breaks there.
            if (hi > 0 || lo >= 0) lineData->append(QCPGraphData(firstKey, hi));
            if (lo < 0) lineData->append(QCPGraphData(hi > 0 ? lastKey : firstKey, lo));
        }
    };
    for (auto it = begin; it != end; ++it) {
        // Points are grouped by the whole pixel their key falls in.
        const long c = std::lround(std::floor(keyAxis->coordToPixel(it->key)));
        if (it == begin || c != column) {
            if (it != begin) flush();
            column = c;
            firstKey = it->key;
            lo = hi = kNaN;
        }
        lastKey = it->key;
        if (std::isnan(it->value)) continue;
        if (std::isnan(hi) || it->value > hi) hi = it->value;
        if (std::isnan(lo) || it->value < lo) lo = it->value;
    }
    flush();
}

}  // namespace talvero::gui
