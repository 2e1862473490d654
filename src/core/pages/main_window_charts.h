// The design of the main window's charts: series, kinds, colours, axes and legends, as the
// charts stand before the first run. Used by the main window model at creation.
#pragma once

#include "pages/chart_model.h"

namespace talvero {

void DeclareMainWindowCharts(ChartSet& charts);

}  // namespace talvero
