/*
 * Maps a chart's name to its ChartStyle by starting from the defaults and overriding only what
 * that chart needs; unknown names keep the defaults. LineWidthFor looks up per-series widths
 * before falling back to the chart-wide one.
 */
#include "widgets/chart_styles.h"

namespace talvero::gui {

namespace {

// Zoom rectangle looks shared by several charts, all with width 3 where ZoomRectStyle defaults to
// 2.
const ZoomRectStyle kBlueDashed{QColor(128, 128, 192), Qt::DashLine, 3};
const ZoomRectStyle kRedDashDot{QColor(255, 0, 0), Qt::DashDotLine, 3};
const ZoomRectStyle kPurpleDashDot{QColor(128, 0, 64), Qt::DashDotLine, 3};

ChartStyle MakeStyle(std::string_view name) {
    ChartStyle s;
    if (name == "Chart1") {
        s.legendPlace = LegendPlace::Top;
        s.zoomRect = kBlueDashed;
        s.seriesLineWidths = {{"Series4", 3}};
    } else if (name == "Chart6") {
        s.zoomRect = kBlueDashed;
    } else if (name == "Chart4") {
        s.legendPlace = LegendPlace::Top;
        s.zoomRect = kRedDashDot;
        s.seriesLineWidths = {{"Series8", 3}, {"Series9", 3}, {"Series3", 2}, {"Series11", 3}};
    } else if (name == "Chart7") {
        s.zoomRect = kRedDashDot;
        s.areaOpacity = 0.25;
    } else if (name == "ChartDP1" || name == "ChartDT1") {
        s.zoomRect = kPurpleDashDot;
        s.lineWidth = 18;
        s.leftAxisGrouped = true;
        // The power source is one band at height 1; the tanks stand at 1, 2 and 3. Fixed
        // scales keep the 18-pixel bands clear of the frame.
        s.leftAxisFixed = name == "ChartDP1" ? std::make_pair(0.0, 2.0) : std::make_pair(0.5, 3.5);
    } else if (name == "Chart5" || name == "ChartTP2") {
        s.zoomAllowed = false;
    } else if (name == "Chart3") {
        s.valueFormat = QStringLiteral("0.0%");
        s.legendPercentFirst = true;
        s.pie3D = true;
    } else if (name == "Chart2" || name == "ChartTP1") {
        s.zoomAllowed = false;
    }
    return s;
}

}  // namespace

ChartStyle StyleForChart(std::string_view chartName) {
    return MakeStyle(chartName);
}

// The first matching entry wins; series not listed get style.lineWidth.
int LineWidthFor(const ChartStyle& style, std::string_view seriesName) {
    for (const auto& [name, width] : style.seriesLineWidths)
        if (name == seriesName) return width;
    return style.lineWidth;
}

}  // namespace talvero::gui
