// The main window's frame: its elements and charts as designed and the texts every page
// shares (menus, captions). Used by MainWindowModel.
#pragma once

#include "app/window_context.h"

namespace talvero {

// Elements and charts as designed.
void DeclareWindow(Board& board, ChartSet& charts);
// Menus, page captions, graph texts, the update caption, chart texts.
void ApplyFrameTexts(WindowContext& ctx);

}  // namespace talvero
