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

// The time line's state beside the element time2 (range in min/max, section start in
// value): the section's ends (value, and the instant as text), the two indicators
// (annotation as text, position as value) and the format of the subdivision marks.
inline constexpr ElementId kTimeLineSectionStart = ui::kTimeLineSectionStart;
inline constexpr ElementId kTimeLineSectionEnd = ui::kTimeLineSectionEnd;
inline constexpr ElementId kTimeLineIndicatorStart = ui::kTimeLineIndicator0;
inline constexpr ElementId kTimeLineIndicatorEnd = ui::kTimeLineIndicator1;
inline constexpr ElementId kTimeLineSubdivisionFormat = ui::kTimeLineSubdivisionFormat;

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
