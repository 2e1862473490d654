// Texts of the speed page ("Velocidad"), one language variant per call: the summary
// (ShowSpeedSummary), the band pie Series6 of Chart3, the filter list and its status line.
// Used by the speed page model; the report reads sLabelS1 back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/speed.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"

namespace talvero {

struct SpeedSummaryInputs {
    double maxSpeed = 0;  // km/h
};

// sGroupBoxS1, sLabelS1 to sLabelS3, sButtonS1, the dial text of GaugeS, the title of Chart3.
void ShowSpeedSummary(Board& board, ChartSet& charts, Lang lang, const SpeedSummaryInputs& in);

// "Entre 50 y 60 km/h" ... "Mas de 120 km/h" for band 0 to 7.
std::string SpeedBandLabel(Lang lang, int band);

// Series6 of Chart3 replaced by one slice per band that holds records, in band order,
// labelled in `lang` and sized by its record count (the chart shows the shares).
void ShowSpeedBandPie(ChartSet& charts, Lang lang, const SpeedBands& bands);

// The line of sListBoxS1 for one record.
std::string SpeedFilterLine(Lang lang, const SpeedHit& hit);
// sListBoxS1 replaced by the lines of `hits`, nothing selected.
void ShowSpeedFilterList(Board& board, Lang lang, const std::vector<SpeedHit>& hits);
// sLabelS3 after a filter of `count` lines with the threshold as typed.
void ShowSpeedFilterStatus(Board& board, Lang lang, size_t count, std::string_view editText);

// The message of a threshold that is not a number.
std::string SpeedThresholdMessage(Lang lang, std::string_view editText);

}  // namespace talvero
