// What the program sets up around its windows: the application attributes Qt WebEngine
// needs, the Fusion style with a light palette, and where its own web folder is.
// Used by main.cpp and the shell's tests.
#pragma once

#include <QString>

#include "lang/language.h"

class QApplication;

namespace talvero::gui {

// Before the QApplication exists.
void PrepareApplication();
// Fusion with a light palette, whatever the desktop's theme; the program's icon.
void ApplyLook(QApplication& app);
// Every web request of the program names it: the tile servers of the open maps ask for an
// identifying User-Agent. Once the QApplication exists.
void IdentifyWebRequests();
// "TalveroAnalyse/VERSION (desktop analysis of fuel-monitoring logs)".
QString ProgramUserAgent();
// The file URL (ending in "/") of the program's web folder, found from its executable
// (InstalledWebBase); "" with a warning when it is missing.
QString DefaultWebBase();
// Qt's own texts (file dialogs, standard buttons, message boxes) and its default locale in
// `lang`; false when Qt's catalogue for it is not installed (they stay in English).
bool ApplyQtLanguage(Lang lang);

}  // namespace talvero::gui
