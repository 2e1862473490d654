// The machinery page (ShowMachinery): engine use, copies of the usage and consumption
// labels, and the pie PieSeries2 of ChartTP1. It has Spanish words only and runs once per
// analysis run of a machinery vehicle, whatever the language, after the usage and
// consumption steps whose labels it copies.
#pragma once

#include <string_view>

#include "analysis/usage.h"
#include "pages/board.h"
#include "pages/chart_model.h"

namespace talvero {

struct MachineryInputs {
    const UsageCounts& counts;     // CountUsage(list)
    std::string_view routeLength;  // TrackLengthText(list), " km" included
};

void ShowMachinery(Board& board, ChartSet& charts, const MachineryInputs& in);

}  // namespace talvero
