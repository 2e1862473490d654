#include "widgets/chart_line_graph.h"

#include <algorithm>
#include <climits>

namespace talvero::gui {

void LineGraph::getOptimizedLineData(QVector<QCPGraphData>* lineData,
                                     const QCPGraphDataContainer::const_iterator& begin,
                                     const QCPGraphDataContainer::const_iterator& end) const {
    const QCPAxis* keyAxis = mKeyAxis.data();
    if (!whole_ || !lineData || !keyAxis || begin == end)
        return QCPGraph::getOptimizedLineData(lineData, begin, end);
    // QCustomPlot's threshold, from the whole line's numbers.
    const double limit = 2 * whole_->span + 2;
    const int maxCount = limit < static_cast<double>(INT_MAX) ? static_cast<int>(limit) : INT_MAX;
    if (adaptiveSampling() && whole_->count >= maxCount) {
        SampleByPixel(*keyAxis, begin, end, lineData);
    } else {
        lineData->resize(end - begin);
        std::copy(begin, end, lineData->begin());
    }
}

// The rules of QCPGraph::getOptimizedLineData (QCustomPlot 2.1) once it samples, so that a
// reduced line draws the very polyline the whole line draws: the same intervals, the same
// extremes (a NaN first point leaves them NaN, later NaNs are passed over), the same extra
// first and last points.
void SampleByPixel(const QCPAxis& keyAxis, QCPGraphDataContainer::const_iterator begin,
                   QCPGraphDataContainer::const_iterator end, QVector<QCPGraphData>* lineData) {
    const int orientation = keyAxis.pixelOrientation();
    const int roundUp = orientation == -1 ? 1 : 0;
    auto intervalStart = [&](double key) {
        return keyAxis.pixelToCoord(static_cast<int>(keyAxis.coordToPixel(key) + roundUp));
    };
    auto pixelWidth = [&](double startKey) {
        return qAbs(startKey - keyAxis.pixelToCoord(keyAxis.coordToPixel(startKey) + orientation));
    };
    const bool logarithmic = keyAxis.scaleType() == QCPAxis::stLogarithmic;

    auto first = begin;
    double start = intervalStart(begin->key);
    double epsilon = pixelWidth(start);
    double previousEnd = start;  // key of the last point of the interval before
    double low = begin->value, high = begin->value;
    int count = 1;
    // Closes the interval [first, next): `next` is the first point after it, or end.
    auto close = [&](QCPGraphDataContainer::const_iterator next) {
        if (count < 2) {
            lineData->append(QCPGraphData(first->key, first->value));
            return;
        }
        if (previousEnd < start - epsilon)
            lineData->append(QCPGraphData(start + epsilon * 0.2, first->value));
        lineData->append(QCPGraphData(start + epsilon * 0.25, low));
        lineData->append(QCPGraphData(start + epsilon * 0.75, high));
        if (next != end && next->key > start + epsilon * 2)
            lineData->append(QCPGraphData(start + epsilon * 0.8, (next - 1)->value));
    };
    for (auto it = begin + 1; it != end; ++it) {
        if (it->key < start + epsilon) {
            if (it->value < low)
                low = it->value;
            else if (it->value > high)
                high = it->value;
            ++count;
            continue;
        }
        close(it);
        previousEnd = (it - 1)->key;
        first = it;
        low = high = it->value;
        start = intervalStart(it->key);
        if (logarithmic) epsilon = pixelWidth(start);
        count = 1;
    }
    close(end);
}

}  // namespace talvero::gui
