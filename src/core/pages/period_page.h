// Texts of the period page ("Ana det") in one language: its captions (ApplyPeriodTexts), the
// annotations of the time line, the captions of Chart6 (ApplyPeriodChartTexts) and the
// figures of an analysed stretch. Run by PeriodPage under the language rule.
#pragma once

#include "analysis/period.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "text/date_time.h"

namespace talvero {

// The time line (ui::kPeriodTimeLine) keeps its range in min/max and its section start in
// value; beside it, elements of their own hold the section's ends (ui::kTimeLineSectionStart,
// ui::kTimeLineSectionEnd: value, and the instant as text), the two indicators
// (ui::kTimeLineIndicatorStart/End: annotation as text, position as value) and the format of
// the subdivision marks (ui::kTimeLineSubdivisionFormat).

// Font colour of the result labels once a period is chosen (white in its colour bytes).
inline constexpr uint32_t kPeriodLabelColour = 0x0FFFFFFF;

// Group, sLabelL1 to sLabelL3, sButtonL1; sButtonL2 to sButtonL4 in Spanish only.
void ApplyPeriodTexts(Board& board, Lang lang);

// The annotations of the start and end indicators of the time line.
void ApplyTimeLineTexts(Board& board, Lang lang, DateTime dateli, DateTime datelf);

// Legend labels, axis titles and series titles of Chart6, on the Board and in the chart.
void ApplyPeriodChartTexts(Board& board, Chart& chart6, Lang lang);

// sLabelL7, sLabelL9 to sLabelL14 and, in Spanish, the refill labels sLabelL15/sLabelL16.
// A figure the stretch cannot give (no record; fewer than 10 for the English and French
// consumption) reads "ND".
void ShowPeriodFigures(Board& board, Lang lang, const PeriodFigures& figures);

}  // namespace talvero
