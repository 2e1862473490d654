// The points of one chart series as QCustomPlot graphs take them: keys in axis units, sorted,
// and one data set per colour for series coloured point by point. Used by ChartView.
#pragma once

#include <QVector>

#include <cstdint>
#include <vector>

#include "pages/chart_model.h"

namespace talvero::gui {

struct GraphData {
    uint32_t colour = 0;  // 0xBBGGRR
    QVector<double> keys, values;
};

// The key of x on its axis: a day count becomes seconds since 1970 on a date-time axis.
double AxisKey(const Series& series, double x);

// Lines and areas: one data set per colour. The segment from point i-1 to point i takes the
// colour of its end point i (so the first point's own colour never shows, and a run of red
// points draws red from the black point before it). Where a colour pauses, its data set gets
// a NaN value placed halfway across the pause: the graph breaks there, and the break survives
// QCustomPlot's adaptive sampling whenever the pause spans a pixel or more.
// Points out of key order are sorted first (a stable sort keeps equal keys in file order).
std::vector<GraphData> SplitLineByColour(const Series& series, uint32_t seriesColour);

// Point and bar series: one data set per colour, without gaps.
std::vector<GraphData> GroupPointsByColour(const Series& series, uint32_t seriesColour);

}  // namespace talvero::gui
