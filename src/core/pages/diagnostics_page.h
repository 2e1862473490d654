// Texts of the diagnostics page: the summary lines, the power-source, GPS and tank-sensor
// sub-pages, one language variant per call (the tank texts are Spanish in every language).
// Run by the diagnostics page model of the main window.
#pragma once

#include <string>
#include <vector>

#include "analysis/diagnostics.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "text/date_time.h"

namespace talvero {

// sLabelDR2 to sLabelDR5 of the summary sub-page (sLabelDR1 belongs to the power source).
void ShowDiagnosticSummary(Board& board, Lang lang, const DiagnosticCounts& counts);

// sLabelDR1 when the power was never cut; `clockReset` is pdate of the loaded file.
void ShowPowerSourceConnected(Board& board, Lang lang, bool clockReset);
// sLabelDR1 (seconds and hours of `cutRecords` records), sLabelDP1 and the axis titles of
// ChartDP1, in the Board (ChartDP1.LeftAxis, ChartDP1.BottomAxis) and the chart model.
void ShowPowerSourceCut(Board& board, ChartSet& charts, Lang lang, int cutRecords);
// The lines of sListBoxDP1: prefix + event time for each cut, then for each reconnection,
// so that line k belongs to position k of the switches.
std::vector<std::string> PowerEventItems(Lang lang, const FlagSwitches& power, DateTime dateli);
// sLabelDP2 in red: the power was off from the first record on and never came back.
void ShowPowerOffWholeTrip(Board& board, Lang lang);

// sLabelDGps1 (coverage `percent`), the caption of sGroupBoxDGps1 and sLabelDGps2.
void ShowGpsDiagnosis(Board& board, Lang lang, int percent);

// Tank sub-page texts (tank = 1, 2, 3), Spanish whatever the language.
std::string TankNoCutText(int tank);
// The duration is FormatRecordDuration of the period analysis.
std::string TankCutDurationText(int tank, int cutRecords);
std::string TankWholeTripText(int tank);
// The lines of the tank in sListBoxDT1: its cuts, then its reconnections.
std::vector<std::string> TankEventItems(int tank, const FlagSwitches& sensor, DateTime dateli);

}  // namespace talvero
