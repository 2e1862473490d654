// The PDF painter of the report: draws a ReportDocument (texts, boxes, pictures, the
// trajectory plot, one page after another) at its centimetre positions with QPdfWriter.
// Used by the desktop program's report button and by `talvero-cli report`.
#pragma once

#include <filesystem>

#include "ports/report_painter.h"

namespace talvero::gui {

class QtPdfPainter : public ReportPainter {
  public:
    // Paper of the document's size without margins: (0, 0) is the paper's top-left corner.
    // The PDF goes to a temporary file beside `file` that replaces `file` only once it is
    // complete, so a failure leaves an earlier report as it was and no partial file.
    // Throws std::runtime_error naming the file when `file` cannot be written or a picture
    // cannot be read. Needs a QGuiApplication.
    void WritePdf(const ReportDocument& doc, const std::filesystem::path& file) override;
};

}  // namespace talvero::gui
