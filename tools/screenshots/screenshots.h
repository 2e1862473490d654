// The screenshot tour of talvero-screenshots (DIR FILE [LANGS]): loads FILE in the real
// windows and writes a picture of every page that shows, in each language (Spanish and
// English unless LANGS says "es,en,fr"), plus the secondary windows, as
// DIR/<lang>_<page>.png. For reviewing the layout without a person at the screen.
#pragma once

#include <QString>
#include <QStringList>

#include "app/window_context.h"

class QWidget;

namespace talvero::gui {

int RunScreenshots(const QString& dir, const QString& file, const AppEnvironment& env,
                   const QStringList& languages = {QStringLiteral("es"), QStringLiteral("en")});

// Lets events run for `ms` milliseconds, then until the browsers under `root` that show
// finished loading (at most `limitMs` in all).
void SettleWindow(QWidget* root, int ms, int limitMs = 4000);

}  // namespace talvero::gui
