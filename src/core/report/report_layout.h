// The three pages of the PDF report as the report canvas prints them: label texts read back
// from the main window's Board under titles, in boxes, beside the chart images, one line of
// the current font after another. Used by the report model of the main window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/fuel_events.h"
#include "lang/language.h"
#include "pages/board.h"
#include "report/report_document.h"

namespace talvero {

// Put in front of every label line: six blanks.
inline constexpr std::string_view kReportIndent = "      ";

// Language of the report's titles. The page steps ran every active variant and the labels
// hold the last one's words, so the titles follow the same rule: the last active language
// (French over English over Spanish). With no language active the titles are left out, as
// no text step writes anything then; their lines are still counted, so every box, label and
// image stays where it stands.
std::optional<Lang> ReportLanguage(const IniFile& ini);

struct ReportInputs {
    std::optional<Lang> lang;  // titles; none: titles left out
    std::string fileName;      // the data file's name, with its extension
    std::string company;       // header(10) of the file
    bool anyRefill = false;    // listcha has an entry: the litres-loaded line is printed
    bool machinery = false;    // the usage pie is ChartTP1 instead of Chart2
    std::string above100;      // FormatRecordDuration of the records above 100 km/h
    std::filesystem::path pdfDir;  // the folder of traj.bmp, the map's picture
    const ChartSet* charts = nullptr;  // the charts the report draws
    // Set when no map picture could be taken: page 3 shows this plot instead of traj.bmp.
    std::optional<TrajectoryPlot> plot;
    // The fuel drops of the run: their count, litres and times under the fuel figures, and
    // every one of them on a last page when they do not all fit there.
    std::vector<FuelEvent> drops;
};

// Drops listed on the first page; more go to a page of their own at the end.
inline constexpr size_t kReportDropsOnFirstPage = 4;

// The whole report. Texts are Arial, bold throughout, black; label lines are kReportIndent
// followed by the label's text with its line breaks turned into blanks (each label takes
// exactly one line of the report).
ReportDocument LayOutReport(const Board& board, const ReportInputs& in);

// The frame of the trajectory plot on page 3.
inline constexpr ReportRect kReportPlotFrame{0.7, 0.7, 20.7, 25.0};

// Capital letters of a UTF-8 text: a-z and the Latin-1 letters (á, ñ, ü ...); other
// characters are kept as they are.
std::string UpperCaseText(std::string_view text);

// One line of the report: CR LF, CR and LF each become one blank.
std::string SingleLine(std::string_view text);

}  // namespace talvero
