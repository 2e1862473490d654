// The points of one chart series as QCustomPlot graphs take them: keys in axis units, sorted,
// and one data set per colour for series coloured point by point. Used by ChartView and
// LineFeed.
#pragma once

#include <QVector>

#include <cstdint>
#include <span>
#include <vector>

#include "pages/chart_model.h"

namespace talvero::gui {

struct GraphData {
    uint32_t colour = 0;  // 0xBBGGRR
    QVector<double> keys, values;
};

// The key of x on its axis: a day count becomes seconds since 1970 on a date-time axis.
double AxisKey(const Series& series, double x);

// Point indices in key order (a stable sort keeps equal keys in file order); empty when the
// points already are in key order, the usual case.
std::vector<size_t> KeyOrder(const SeriesPoints& points);

// Lines and areas: one data set per colour. The segment from point i-1 to point i takes the
// colour of its end point i (so the first point's own colour never shows, and a run of red
// points draws red from the black point before it). Where a colour pauses, its data set gets
// a NaN value placed halfway across the pause: the graph breaks there, and the break survives
// QCustomPlot's adaptive sampling whenever the pause spans a pixel or more.
// Points out of key order are sorted first.
std::vector<GraphData> SplitLineByColour(const Series& series, uint32_t seriesColour);
// The same rules over some of the points only: `chosen` lists point indices in key order, and
// the line runs from one chosen point to the next as if the others were not there.
std::vector<GraphData> SplitLineByColour(const Series& series, uint32_t seriesColour,
                                         std::span<const size_t> chosen);

// Point and bar series: one data set per colour, without gaps.
std::vector<GraphData> GroupPointsByColour(const Series& series, uint32_t seriesColour);

}  // namespace talvero::gui
