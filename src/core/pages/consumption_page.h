// Texts of the consumption page in one language: captions and fuel levels
// (ShowConsumptionCaptions), the refill or no-refill figures, the drop message, and the
// refill/drop bars of Series12 (Chart5) and BarSeries1 (ChartTP2). Run by the analysis run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/consumption.h"
#include "analysis/fuel_events.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"

namespace talvero {

inline constexpr uint32_t kRefillBarColour = kGreen;  // RGB(0, 128, 0)
inline constexpr uint32_t kDropBarColour = kRed;      // RGB(255, 0, 0)

// Group captions, buttons, departure and arrival litres; sLabelC6 copies the current text
// of sLabelU9, so ShowUsage runs first.
void ShowConsumptionCaptions(Board& board, Lang lang, const ConsumptionFigures& figures);

struct RefillConsumptionInputs {
    const ConsumptionFigures& figures;      // with refills
    const std::vector<FuelEvent>& refills;  // listcha & co., at least one entry
    int engineRunning = 0;                  // E = CountEngineRunning(list)
};

// At least one refill: the figures of the consumption page, the refill page texts
// (ShowRefillPageTexts), the green refill bars (replacing whatever the bar series held)
// and the machinery yield sLabelTP11.
void ShowRefillConsumption(Board& board, ChartSet& charts, Lang lang,
                           const RefillConsumptionInputs& in);

struct NoRefillConsumptionInputs {
    const ConsumptionFigures& figures;  // without refills
    int engineRunning = 0;              // E = CountEngineRunning(list)
};

// No refill: the figures of the consumption page and the machinery yield sLabelTP11.
void ShowNoRefillConsumption(Board& board, Lang lang, const NoRefillConsumptionInputs& in);

// sLabelTP11 of the machinery page (Spanish words whatever the language): litres per
// engine hour, consumed / (E x 0.025) to two decimals, or the not-available text.
std::string MachineryYieldText(int consumed, int engineRunning);

struct DropInputs {
    const std::vector<FuelEvent>& drops;  // listdisr/listdis & co.
};

// sLabelC10 and sButtonC5 after drop detection, and one red bar per drop after the refill
// bars (the red bars of an earlier variant are replaced, not repeated).
void ShowDropMessage(Board& board, ChartSet& charts, Lang lang, const DropInputs& in);

// Chart5 and ChartTP2 after drop detection: hidden without refills and drops, otherwise
// shown with the left axis titled in litres.
void ShowFuelBarCharts(ChartSet& charts, Lang lang, bool anyRefillOrDrop);

}  // namespace talvero
