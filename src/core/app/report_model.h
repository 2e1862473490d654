// The PDF report of the main window (sButtonPDFClick) built from its Board and the last run,
// drawn by the shell's painter, and the summary line of `talvero-cli report`. Owned by the
// main window; the CLI uses BuildSummaryRow.
#pragma once

#include <filesystem>
#include <optional>

#include "app/snapshot_model.h"
#include "app/window_context.h"
#include "app/window_data.h"
#include "ports/report_painter.h"
#include "report/report_document.h"
#include "report/summary.h"

namespace talvero {

struct ReportPaths {
    std::filesystem::path dataRoot;  // images under PdfDir(dataRoot)
    // PdfDir/traj.bmp was just taken from a map. When false, or when no record under
    // analysis has a position, page 3 shows the trajectory plot instead of that picture.
    bool mapPicture = true;
};

// The report of the last run: titles in ReportLanguage(ini), the label texts of `board`, the
// file name and company of data.file, the litres-loaded line when the run found a refill, the
// time above 100 km/h of the records under analysis, the charts drawn from `charts` when the
// report is painted (the machinery pie for machinery). Throws ConversionError for a header
// line that does not convert.
ReportDocument BuildReport(const Board& board, const ChartSet& charts, const IniFile& ini,
                           const WindowData& data, const ReportPaths& paths);

class ReportModel {
public:
    ReportModel(WindowContext& ctx, SnapshotHost& host, ReportPainter& painter)
        : ctx_(ctx), host_(host), painter_(painter) {}

    // The PDF button, writing into the process's current directory (or DataRoot/pdf).
    std::optional<std::filesystem::path> sButtonPDFClick();
    // 1. the map browser into DataRoot/pdf/traj.bmp; 2. the description; 3. every image it
    // names must exist, else one message names the missing one and nothing is written;
    // 4. ReportTarget(cwd, DataRoot, PdfFileName(file name)); 5. the painter writes it;
    // 6. when it went to DataRoot/pdf a message says where; 7. the desktop opens it.
    // Returns the PDF written; nothing before a run or after a failure (one message shown).
    std::optional<std::filesystem::path> sButtonPDFClick(const std::filesystem::path& cwd);

    // The description of the last click, for the CLI and the tests.
    const ReportDocument& LastDocument() const { return last_; }

private:
    WindowContext& ctx_;
    SnapshotHost& host_;
    ReportPainter& painter_;
    ReportDocument last_;
};

// The summary line of the last run (file, vehicle from the header, span, distance, fuel,
// CO2, engine hours). Before any run the figures are those of an empty result.
SummaryRow BuildSummaryRow(const WindowData& data);

}  // namespace talvero
