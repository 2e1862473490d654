// What the program sets up around its windows: the application attributes Qt WebEngine
// needs, the Fusion style with a light palette, and where its own web folder is.
// Used by main.cpp and the shell's tests.
#pragma once

#include <QString>

class QApplication;

namespace talvero::gui {

// Before the QApplication exists.
void PrepareApplication();
// Fusion with a light palette, whatever the desktop's theme.
void ApplyLook(QApplication& app);
// The file URL (ending in "/") of the web folder beside the executable, or of the source
// tree's web/ when the program runs from its build tree.
QString DefaultWebBase();

}  // namespace talvero::gui
