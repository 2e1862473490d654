// The main window's steps that combine page texts under the language rule with the data
// of the window: creation, the texts after a load, and the stages of the run that only
// write texts and charts. Used by MainWindowModel and AnalysisRun.
#pragma once

#include "app/window_context.h"

namespace talvero {

// Elements and charts as designed.
void DeclareWindow(Board& board, ChartSet& charts);
// Menus, page captions, graph texts, the update caption, chart texts.
void ApplyFrameTexts(WindowContext& ctx);
// ShowAnalysisHeading and ShowVehicleInfo after a load; may throw ConversionError.
void ShowLoadedFile(WindowContext& ctx);
// The machinery page and its pie image.
void MachineryStage(WindowContext& ctx);

}  // namespace talvero
