// The refill page ("Cargas"): its captions in one language, the list of refill times and the
// tank-level chart Chart4 around a refill. Used by the analysis run (through
// ShowRefillConsumption) and by the handler of a click on sListBoxP1.
#pragma once

#include <vector>

#include "analysis/fuel_events.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"

namespace talvero {

struct RefillPageInputs {
    const std::vector<FuelEvent>& refills;  // listchar/listchat/listcha/... after the merge
};

// One language variant: group captions, sLabelP1 (count), sLabelP2 (prompt), the axis
// titles of Chart4 and the titles of its four series.
void ShowRefillPageTexts(Board& board, ChartSet& charts, Lang lang, const RefillPageInputs& in);

// sListBoxP1 gets one line per refill, its time (listchat), nothing selected.
void FillRefillList(Board& board, const std::vector<FuelEvent>& refills);

// Chart4 as the run draws it, around the first refill (x 31.5 .. 91.5); only the total
// series stays switched on. Nothing happens without refills.
void ShowRefillChartAfterRun(ChartSet& charts, RecordRows list,
                             const std::vector<FuelEvent>& refills);

// Chart4 around the refill selected in sListBoxP1 (x 0 .. 60); tanks 1 to 3 switched off,
// the total keeps its state.
void ShowRefillChartOnSelection(ChartSet& charts, RecordRows list, const FuelEvent& refill);

// sLabelP3 for the selected refill: its litres + " lts.".
void ShowSelectedRefillAmount(Board& board, const FuelEvent& refill);

}  // namespace talvero
