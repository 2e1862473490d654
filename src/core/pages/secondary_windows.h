// The element inventories of the three secondary windows: the drop-event window TFormDis, the
// options dialog TFormOp and the marker icon picker TFormIco, in their state in the form. Their
// window models declare their Boards from them.
#pragma once

#include <span>
#include <string>

#include "pages/board.h"
#include "pages/main_window_elements.h"

namespace talvero {

std::span<const ElementDecl> DropWindowElements();
std::span<const ElementDecl> OptionsWindowElements();
// Without the 174 icon images, which DeclareIconWindowElements adds.
std::span<const ElementDecl> IconWindowFixedElements();

// The window captions are the elements "FormDis", "FormOp" and "FormIco".
void DeclareDropWindowElements(Board& board);
void DeclareOptionsWindowElements(Board& board);
void DeclareIconWindowElements(Board& board);

// Component names of the picker's icon images: the numbered pin n (1 … 104) and the various
// pictogram n (0 … 69).
std::string NumberedIconImage(int n);
std::string VariousIconImage(int n);

}  // namespace talvero
