// How the report reaches paper: the core describes the pages, the shell draws them.
#pragma once

#include <filesystem>

#include "report/report_document.h"

namespace talvero {

// Draws a report description into a PDF file (QPdfWriter in the shell).
class ReportPainter {
public:
    virtual ~ReportPainter() = default;
    // Writes `doc` to `file`, replacing it. Throws std::exception with a text for the user
    // when the file cannot be written or an image cannot be read.
    virtual void WritePdf(const ReportDocument& doc, const std::filesystem::path& file) = 0;
};

}  // namespace talvero
