// Chart pictures without a window: a chart model drawn by the same chart views the main
// window shows (ChartView, PieChartView), at the size they give a chart that is not on
// screen. Used by the report painter for the report's charts, drawn when the report is made.
#pragma once

#include <QImage>

#include <filesystem>

#include "pages/chart_model.h"

namespace talvero::gui {

// A chart with a pie series is drawn as a pie, any other by the chart view. ".bmp" writes a
// Windows bitmap, as the window does. False when the file could not be written. Needs a
// QApplication (the views are widgets, never shown).
bool SaveChartImageOffscreen(const Chart& chart, const std::filesystem::path& file,
                             bool hideLegend);
// The same picture in memory.
QImage RenderChartOffscreen(const Chart& chart, bool hideLegend);

}  // namespace talvero::gui
