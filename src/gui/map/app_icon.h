// The program's own icon, drawn by our code at any size: a fuel drop holding a tank-level
// curve with a refill and a sudden drop, on the program's blue. Used by the window and by
// tools/icon-gen, which writes the desktop icons installed with the program.
#pragma once

#include <QImage>

namespace talvero::gui {

// Square, transparent outside the rounded background.
QImage PaintAppIcon(int size);

}  // namespace talvero::gui
