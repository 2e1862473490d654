/*
 * Draws a chart model into an image through a new, never-shown chart widget (the pie view when any
 * series is a pie), and saves that image under a path passed as UTF-8.
 */
#include "report/offscreen_charts.h"

#include <QString>

#include <algorithm>

#include "widgets/chart_view.h"
#include "widgets/image_file.h"
#include "widgets/pie_chart_view.h"

namespace talvero::gui {

QImage RenderChartOffscreen(const Chart& chart, bool hideLegend) {
    // A single pie series among several is enough to draw the whole chart with the pie view.
    const bool pie = std::any_of(chart.series.begin(), chart.series.end(),
                                 [](const Series& s) { return s.kind == SeriesKind::Pie; });
    // A new view per picture: nothing of an earlier chart (zoom, switched-off series) stays.
    if (pie) {
        PieChartView view;
        view.SetChart(chart);
        return view.RenderImage(hideLegend);
    }
    ChartView view;
    view.SetChart(chart);
    return view.RenderImage(hideLegend);
}

bool SaveChartImageOffscreen(const Chart& chart, const std::filesystem::path& file,
                             bool hideLegend) {
    const std::u8string name = file.u8string();
    // Built from the path's UTF-8 bytes and length, so a name with non-ASCII letters reaches Qt
    // unchanged.
    const QString path = QString::fromUtf8(reinterpret_cast<const char*>(name.data()),
                                           static_cast<qsizetype>(name.size()));
    return SaveImageFile(RenderChartOffscreen(chart, hideLegend), path);
}

}  // namespace talvero::gui
