/*
 * Builds the PDF report and the summary row from the last run. BuildReport gathers header fields,
 * refill and drop figures and an optional trajectory plot into ReportInputs, and lays them out
 * against the Board. sButtonPDFClick first captures the map, then builds the document, checks that
 * its image files exist, picks a target, paints, reports a fallback location and opens the result.
 * BuildSummaryRow turns header fields and result figures into strings.
 */
#include "app/report_model.h"

#include <system_error>

#include "analysis/period.h"
#include "analysis/speed.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "report/report_files.h"
#include "report/report_layout.h"
#include "report/trajectory_plot.h"
#include "settings/data_root.h"
#include "text/conversion.h"
#include "text/number_text.h"
#include "text/path_text.h"

namespace talvero {

namespace {

// An index past the header's end gives an empty view, so a short header yields empty fields
// instead of failing.
std::string_view Header(const RecordList& header, size_t i) {
    return i < header.size() ? HeaderValue(header[i]) : std::string_view{};
}

}  // namespace

// The company is header field 10.
ReportDocument BuildReport(const Board& board, const ChartSet& charts, const IniFile& ini,
                           const WindowData& data, const ReportPaths& paths) {
    ReportInputs in;
    in.lang = ReportLanguage(ini);
    in.fileName = data.file.fileName;
    in.company = std::string(Header(data.file.header, 10));
    in.anyRefill = !data.result.refills.empty();
    // The run gives the route length of machinery only.
    in.machinery = data.result.trackLength.has_value();
    in.above100 = FormatRecordDuration(CountAboveSpeed(data.Records(), 100));
    in.pdfDir = PdfDir(paths.dataRoot);
    in.charts = &charts;
    in.drops = data.result.drops;
    // The plot is drawn when there is no map picture or when no record has a GPS fix; otherwise it
    // stays at its default.
    if (!paths.mapPicture || data.result.gpsFixes == 0)
        in.plot = PlotTrajectory(data.Records(), data.result.refills, kReportPlotFrame);
    return LayOutReport(board, in);
}

// If the current directory cannot be read, ec is set and cwd is empty; the overload receives it
// unchanged.
std::optional<std::filesystem::path> ReportModel::sButtonPDFClick() {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    return sButtonPDFClick(cwd);
}

std::optional<std::filesystem::path> ReportModel::sButtonPDFClick(const std::filesystem::path& cwd) {
    const WindowData& d = ctx_.data;
    // Nothing happens, and nothing is shown, before a file is loaded or when it has no records.
    if (!d.loaded || d.Records().empty()) return std::nullopt;
    const std::filesystem::path& root = ctx_.env.dataRoot;
    const Lang lang = ctx_.MessageLang();

    // The capture runs first, so traj.bmp exists before the image check; its result tells
    // BuildReport whether to use the map picture.
    bool map = host_.CaptureMapBrowser(PdfDir(root) / "traj.bmp");
    try {
        // last_ is replaced even when a later step stops, so LastDocument shows this attempt.
        last_ = BuildReport(ctx_.board, ctx_.charts, ctx_.ini, d, {root, map});
    } catch (const ConversionError& e) {
        ctx_.desktop.ShowMessage(ConversionFailedMessage(lang, ConversionMessage(lang, e)));
        return std::nullopt;
    }
    std::error_code ec;
    // Checked before the painter starts, so that no half-made PDF is left behind.
    for (const ReportPage& page : last_.pages)
        for (const ReportItem& item : page.items)
            if (const auto* image = std::get_if<ReportImage>(&item);
                image && !image->chart &&
                !std::filesystem::is_regular_file(image->file, ec)) {
                // Only the first missing file is named. Chart images are skipped because they are
                // drawn from the chart set at paint time.
                ctx_.desktop.ShowMessage(
                    Format(lang, Msg::report_image_missing, PathToUtf8(image->file)));
                return std::nullopt;
            }

    // fellBack means the file went under DataRoot/pdf and not into cwd.
    ReportTargetChoice target = ReportTarget(cwd, root, PdfFileName(d.file.fileName));
    try {
        painter_.WritePdf(last_, target.file);
    } catch (const std::exception& e) {
        ctx_.desktop.ShowMessage(Format(lang, Msg::report_failed, ErrorText(lang, e)));
        return std::nullopt;
    }
    if (target.fellBack)
        ctx_.desktop.ShowMessage(Format(lang, Msg::report_saved_in, PathToUtf8(target.file)));
    ctx_.desktop.OpenDocument(target.file);
    return target.file;
}

// Header fields 10, 13 and 14 are trimmed of blanks.
SummaryRow BuildSummaryRow(const WindowData& d) {
    SummaryRow r;
    r.file = d.file.fileName;
    r.company = std::string(TrimBlanks(Header(d.file.header, 10)));
    r.economicNumber = std::string(TrimBlanks(Header(d.file.header, 13)));
    r.plates = std::string(TrimBlanks(Header(d.file.header, 14)));
    const AnalysisResult& a = d.result;
    // A run without records leaves both times empty.
    if (a.records != 0) {
        r.firstRecord = FormatDateTime("dd/mm/yyyy hh:nn:ss", a.first);
        r.lastRecord = FormatDateTime("dd/mm/yyyy hh:nn:ss", a.last);
    }
    r.records = std::to_string(a.records);
    // Rounded half to even at two places, so 12.125 km becomes 12.12.
    r.km = FormatNumber(RoundHalfEven(a.consumption.distance, 2));
    // Not-available figures stay empty, as the yield of a run without one.
    if (!a.consumption.Negative()) r.litresConsumed = std::to_string(a.consumption.consumed);
    r.refills = std::to_string(a.refills.size());
    r.litresRefilled = std::to_string(a.consumption.refilled);
    // The litres of all drops are summed in a long long before being written as text.
    long long lost = 0;
    for (const FuelEvent& e : a.drops) lost += e.litres;
    r.drops = std::to_string(a.drops.size());
    r.litresLost = std::to_string(lost);
    if (!a.consumption.Negative()) {
        if (a.consumption.yield) r.kmPerLitre = FormatNumber(*a.consumption.yield);
        r.co2Kg = std::to_string(a.consumption.co2);
    }
    // Engine hours are always filled, even when the consumption figures are left out.
    r.engineHours = UsageHours(a.usage.engineRunning);
    return r;
}

}  // namespace talvero
