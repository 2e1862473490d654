// The look of each chart of the windows beyond what the chart model carries: legend place,
// line widths, zoom rectangle, area transparency, axis formats and the pies' value format.
// Read by ChartView and PieChartView by chart name; unknown charts get the default look.
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvero::gui {

enum class LegendPlace { Top, Bottom };

struct ZoomRectStyle {
    QColor colour{128, 128, 192};
    Qt::PenStyle style = Qt::DashLine;
    int width = 2;
};

struct ChartStyle {
    LegendPlace legendPlace = LegendPlace::Bottom;
    bool zoomAllowed = true;
    ZoomRectStyle zoomRect;
    double areaOpacity = 0.4;  // the speed area: 60 % transparent
    int lineWidth = 2;
    std::vector<std::pair<std::string, int>> seriesLineWidths;
    bool leftAxisGrouped = false;  // "#,###": thousands grouped, no decimals, 0 left blank
    std::optional<std::pair<double, double>> leftAxisFixed;
    // Pies: the format of the shares ("0.###%": up to three decimals; "0.0%": exactly one).
    QString valueFormat = QStringLiteral("0.###%");
    bool legendPercentFirst = false;  // legend rows read "12.5% label"
    bool pie3D = false;
};

ChartStyle StyleForChart(std::string_view chartName);
int LineWidthFor(const ChartStyle& style, std::string_view seriesName);

}  // namespace talvero::gui
