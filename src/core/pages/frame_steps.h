// The frame-text steps: each writes one language variant of the frame texts into a window's
// Board. Callers run them under the language rule (RunFrameStep); the main window model at
// creation, the options dialog and the drop-event window each time they are shown.
#pragma once

#include <span>
#include <utility>

#include "lang/frame_texts.h"
#include "lang/language.h"
#include "pages/board.h"

namespace talvero {

class IniFile;
struct Chart;

// Writes every row that has a text in `lang`; rows without one are left as they are.
void WriteFrameTexts(Board& board, Lang lang, std::span<const FrameText> rows);
// Replaces the whole list of `name` when every item has a text in `lang`, else leaves it.
void WriteFrameItems(Board& board, Lang lang, ElementId name, std::span<const Msg> items);

// Main window, at creation.
void ApplyMenuTexts(Board& board, Lang lang);  // menus, language check marks, sButtonFgr
// Pages, sub-pages, `sButtonCZ` (Spanish) and `sLabelType` for the vehicle type of
// section "vehi" (0 truck, anything else machinery).
void ApplyPageCaptions(Board& board, Lang lang, int vehicleType);
void ApplyGraphTexts(Board& board, Lang lang);  // graph page and map page
void ShowUpdateAvailable(Board& board, Lang lang);
void ShowUpToDate(Board& board, Lang lang);

// The check mark of the language menu on `lang`'s item, off on the other two.
void SetLanguageMenuChecks(Board& board, Lang lang);

// Options dialog (TFormOp) Board: captions and the vehicle-type list, replaced whole.
void ApplyOptionsTexts(Board& board, Lang lang);
// Drop-event window (TFormDis) Board.
void ApplyDropWindowTexts(Board& board, Lang lang);

// Runs `step(board, lang)` for each active language, Spanish, English, French.
template <class Step>
void RunFrameStep(const IniFile& ini, Board& board, Step&& step) {
    RunLanguageVariants(ini, [&](Lang lang) { step(board, lang); });
}

// The chart texts a step wrote into the Board (the elements <chart>.LeftAxis, <chart>.BottomAxis,
// <chart>.Title, series titles under the series' ids), copied into the chart model that the
// shell draws. Texts the Board does not hold leave the model as it is.
void CopyChartTexts(const Board& board, Chart& chart);

}  // namespace talvero
