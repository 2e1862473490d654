// Fonts of the PDF report: "Arial" drawn with Liberation Sans (same metrics) where Arial
// itself is not installed. Used by the PDF painter; needs a QGuiApplication.
#pragma once

#include <QString>

namespace talvero::gui {

// Registers Liberation Sans from the system's font folder when fontconfig does not offer
// it, and makes it the substitute of Arial. Cheap after the first call.
void PrepareReportFonts();

// The family that will actually draw `family` (for checks and messages).
QString ResolvedFamily(const QString& family);

}  // namespace talvero::gui
