/*
 * Builds the report's ReportDocument through a Canvas that appends items to the last page and
 * keeps a vertical position moved by the line height of the current font. Boxes, chart pictures
 * and the drops box stand at fixed centimetres, while texts flow line by line, so the number of
 * NewLine calls is what puts each text inside its box. LayOutReport opens page one and then calls
 * the vehicle, speed, map and extra-drops steps in that order. Titles need a language; without
 * one, TitleLn still moves down a line, so nothing below shifts.
 */
#include "report/report_layout.h"

#include <algorithm>
#include <utility>

#include "analysis/consumption.h"
#include "lang/catalogue.h"
#include "settings/ini_file.h"

namespace talvero {

namespace {

// The report canvas: a current line that new lines move down by the height of the current
// font; every print starts at the left edge. Bold stays on for the whole report.
class Canvas {
public:
    Canvas(ReportDocument& doc, const Board& board, std::optional<Lang> lang)
        : doc_(doc), board_(board), lang_(lang) {}

    void NewPage() {
        doc_.pages.emplace_back();
        y_ = 0;
    }
    void SetFont(double sizePt) { sizePt_ = sizePt; }
    // At 10 pt a line is 10 × 1.2 / 72 × 2.54 ≈ 0.423 cm.
    void NewLine(int n = 1) { y_ += n * LineHeightCm(sizePt_); }
    void MoveTo(double yCm) { y_ = yCm; }
    double Y() const { return y_; }

    // x stays 0 with left alignment, so indentation comes only from leading blanks in the text.
    void Print(std::string text) {
        ReportText t;
        t.text = std::move(text);
        t.font.sizePt = sizePt_;
        t.font.bold = true;
        t.y = y_;
        Add(std::move(t));
    }
    void PrintLn(std::string text) {
        Print(std::move(text));
        NewLine();
    }
    // A title in the report's language after `prefix`, its placeholder (if any) filled with
    // `arg`; without a language nothing is printed.
    void Title(std::string_view prefix, Msg title, std::string_view arg = {}) {
        // No language means nothing is printed, but callers using TitleLn still advance by one
        // line.
        if (!lang_) return;
        Print(std::string(prefix) + Format(*lang_, title, arg));
    }
    void TitleLn(std::string_view prefix, Msg title, std::string_view arg = {}) {
        Title(prefix, title, arg);
        NewLine();
    }
    // A label line of the main window.
    void Label(ElementId label, bool newLine = true) {
        // Every label line is indented and flattened to one line, so each label takes exactly one
        // line of the report.
        std::string s(kReportIndent);
        s += SingleLine(board_.Text(label));
        Print(std::move(s));
        if (newLine) NewLine();
    }
    void Labels(std::initializer_list<ElementId> labels) {
        for (ElementId l : labels) Label(l);
    }
    void Box(double left, double top, double right, double bottom) {
        ReportBox b;
        b.rect = {left, top, right, bottom};
        Add(std::move(b));
    }
    void Image(std::filesystem::path file, double x, double y, double sx, double sy) {
        // No chart id is given, so the picture comes from the file.
        Add(ReportImage{std::move(file), x, y, sx, sy, {}, false});
    }
    void ChartPicture(ElementId chart, double x, double y, double sx, double sy,
                      bool hideLegend = false) {
        // The file path is empty, so the picture is drawn from the chart set.
        Add(ReportImage{{}, x, y, sx, sy, chart, hideLegend});
    }
    // Needs a page to exist: LayOutReport calls NewPage before any print.
    void Add(ReportItem item) { doc_.pages.back().items.push_back(std::move(item)); }

    const Board& board() const { return board_; }
    std::optional<Lang> lang() const { return lang_; }

private:
    ReportDocument& doc_;
    const Board& board_;
    std::optional<Lang> lang_;
    double sizePt_ = 10;
    double y_ = 0;
};

// "Drops detected: N, L litres in all", indented as a label.
std::string DropCountLine(Lang lang, const std::vector<FuelEvent>& drops) {
    // The count is the number of drops, and the litres come from SumListValues.
    return std::string(kReportIndent) + Format(lang, Msg::report_drop_count, std::to_string(drops.size()),
                                               std::to_string(SumListValues(drops)));
}

// Under the fuel figures: how many drops, how many litres, and when.
void DropsBox(Canvas& c, const ReportInputs& in) {
    if (!c.lang()) return;
    const Lang lang = *c.lang();
    // The box is fixed near the foot of page one; its text starts at 25.6 cm, whatever the flow
    // above reached.
    c.Box(0.5, 25.4, 21.0, 28.9);
    c.MoveTo(25.6);
    c.SetFont(12);
    c.TitleLn(kReportIndent, Msg::report_drops);
    c.SetFont(10);
    c.NewLine();
    if (in.drops.empty()) {
        c.PrintLn(std::string(kReportIndent) + Text(lang, Msg::report_no_drops));
        return;
    }
    c.PrintLn(DropCountLine(lang, in.drops));
    // A list longer than the box keeps its last line for the pointer to the full list.
    const size_t shown = in.drops.size() <= kReportDropsOnFirstPage ? in.drops.size()
                                                                     : kReportDropsOnFirstPage - 1;
    for (size_t k = 0; k < shown; ++k)
        c.PrintLn(std::string(kReportIndent) + "   " +
                  Format(lang, Msg::report_drop_line, in.drops[k].TimeText(),
                         std::to_string(in.drops[k].litres)));
    if (shown < in.drops.size())
        c.PrintLn(std::string(kReportIndent) + "   " +
                  Format(lang, Msg::report_more_drops, std::to_string(in.drops.size() - shown)));
}

// Every drop, with its position, when the first page could not hold them all.
void DropsPages(Canvas& c, const ReportInputs& in) {
    // Uses the same threshold as DropsBox: extra pages appear only when the box had to cut its
    // list.
    if (!c.lang() || in.drops.size() <= kReportDropsOnFirstPage) return;
    const Lang lang = *c.lang();
    // A new page starts when a line would begin below 27.5 cm, so the line still ends inside the
    // box that closes at 28.5 cm.
    constexpr double kBottom = 27.5;
    auto page = [&] {
        c.NewPage();
        c.Box(0.5, 1.0, 21.0, 28.5);
        c.SetFont(12);
        // Three 12 pt lines, about 1.69 cm, put the title below the box top at 1.0 cm.
        c.NewLine(3);
        c.TitleLn(kReportIndent, Msg::report_drops);
        c.SetFont(10);
        c.NewLine();
    };
    page();
    c.PrintLn(DropCountLine(lang, in.drops));
    c.NewLine();
    for (const FuelEvent& d : in.drops) {
        if (c.Y() > kBottom) page();
        // A drop at the origin has no position and is printed as "-".
        const std::string place = d.AtOrigin() ? std::string("-") : d.LatLngText();
        c.PrintLn(std::string(kReportIndent) + "   " +
                  Format(lang, Msg::report_drop_line_at, d.TimeText(), std::to_string(d.litres), place));
    }
}

void VehiclePage(Canvas& c, const ReportInputs& in) {
    // Starts on the page that LayOutReport opened.
    c.SetFont(14);
    c.NewLine(2);
    c.TitleLn("", Msg::report_file_title, in.fileName);
    c.SetFont(12);
    // There is no newline here: the next NewLine runs after the switch to 10 pt, so it moves by a
    // 10 pt line.
    c.Print("   " + UpperCaseText(in.company));
    c.SetFont(10);
    c.NewLine();
    c.Labels({ui::kReportSpanLabel, ui::kReportDurationLabel});
    c.NewLine();

    // The boxes are drawn at fixed places, and the labels printed after them land inside by their
    // counted lines.
    c.Box(0.5, 3.3, 21.0, 8.8);
    c.SetFont(10);
    c.Labels({ui::kMakeModelLabel, ui::kModelYearLabel, ui::kEcoNumberLabel, ui::kLicencePlateLabel,
              ui::kActiveTanksLabel, ui::kTank1CapacityLabel, ui::kTank2CapacityLabel,
              ui::kTank3CapacityLabel, ui::kTotalCapacityLabel, ui::kSerialNumberLabel});
    // The install date and the installer share one line.
    c.PrintLn(std::string(kReportIndent) + SingleLine(c.board().Text(ui::kInstallDateLabel)) + " " +
              SingleLine(c.board().Text(ui::kInstallerLabel)));
    c.Label(ui::kGpsSystemLabel);
    c.NewLine(2);

    c.Box(0.5, 9.2, 21.0, 12.3);
    c.SetFont(12);
    c.TitleLn(kReportIndent, Msg::report_issues);
    c.SetFont(10);
    c.NewLine();
    // The GPS line sLabelDR5 is not printed.
    c.Labels({ui::kDiagPowerSummaryLabel, ui::kDiagIgnitionSummaryLabel,
              ui::kDiagEngineSummaryLabel, ui::kDiagTankSummaryLabel});
    c.NewLine(2);

    c.Box(0.5, 12.6, 21.0, 18.3);
    c.SetFont(12);
    c.TitleLn(kReportIndent, Msg::report_use);
    c.SetFont(10);
    c.NewLine();
    c.Labels({ui::kUsageStoppedLabel, ui::kUsageEngineOffLabel, ui::kUsageEngineOnLabel,
              ui::kUsageMovingLabel, ui::kUsageRouteDurationLabel});
    c.NewLine();
    c.Labels({ui::kUsageDistanceLabel, ui::kUsageAverageSpeedLabel, ui::kSpeedMaxLabel});
    // The picture is placed beside the use labels at a fixed spot, and the machinery flag chooses
    // which chart it is.
    c.ChartPicture(in.machinery ? ui::kMachineryUsageChart : ui::kUsageChart, 11.3, 12.7, 0.6, 0.4);
    // Seven blank lines move the flow past the chart to the fuel box.
    c.NewLine(7);

    c.Box(0.5, 20.3, 7.5, 25.0);
    c.SetFont(12);
    c.TitleLn(kReportIndent, Msg::report_fuel);
    c.SetFont(10);
    c.NewLine();
    c.Labels({ui::kConsumptionRefillCountLabel, ui::kInitialLitresLabel});
    // This optional line pushes the labels below it down by one line, while the box stays fixed.
    if (in.anyRefill) c.Label(ui::kRefilledLitresLabel);
    c.Labels({ui::kFinalLitresLabel, ui::kConsumedLitresLabel});
    c.NewLine();
    c.Label(ui::kConsumptionYieldLabel);
    // The last label adds no newline, since DropsBox moves to a fixed position anyway.
    c.Label(ui::kConsumptionCo2Label, false);
    // The chart is drawn without its legend.
    c.ChartPicture(ui::kGraphChart, 7.8, 18.5, 0.45, 0.4, true);
    DropsBox(c, in);
}

void SpeedPage(Canvas& c, const ReportInputs& in) {
    c.NewPage();
    c.Box(0.5, 1.0, 21.0, 25.0);
    c.SetFont(12);
    c.NewLine(3);
    c.Title(kReportIndent, Msg::report_speed);
    c.SetFont(10);
    c.NewLine(2);
    c.Labels({ui::kUsageAverageSpeedLabel, ui::kSpeedMaxLabel});
    // above100 fills the title's placeholder. Nothing on this page comes after it in the flow.
    c.Title(kReportIndent, Msg::report_above_100, in.above100);
    c.ChartPicture(ui::kSpeedBandChart, 2.5, 7.0, 1.0, 1.0);
}

void MapPage(Canvas& c, const ReportInputs& in) {
    c.NewPage();
    if (!in.plot) {
        // Without a plot, the map picture is taken from the pdf folder at scale 1.
        c.Image(in.pdfDir / "traj.bmp", 0.7, 0.7, 1.0, 1.0);
        return;
    }
    const TrajectoryPlot& plot = *in.plot;
    // The plot is added as one item, and the note added after it is drawn on top of it.
    c.Add(plot);
    if (plot.track.empty() && plot.refills.empty() && c.lang()) {
        ReportText t;
        t.text = Text(*c.lang(), Msg::report_no_positions);
        t.font.sizePt = 12;
        t.font.bold = true;
        t.x = (plot.frame.left + plot.frame.right) / 2;
        // y is the top of a line, so half a line height up centres the note vertically in the
        // frame.
        t.y = (plot.frame.top + plot.frame.bottom) / 2 - LineHeightCm(12) / 2;
        t.align = ReportAlign::Center;
        c.Add(std::move(t));
    }
}

}  // namespace

std::optional<Lang> ReportLanguage(const IniFile& ini) {
    std::vector<Lang> langs = ActiveLanguages(ini);
    if (langs.empty()) return std::nullopt;
    // The last active language wins, matching the words the labels hold.
    return langs.back();
}

// The order of these calls is the page order: vehicle, speed, map, then any extra drop pages.
ReportDocument LayOutReport(const Board& board, const ReportInputs& in) {
    ReportDocument doc;
    doc.charts = in.charts;
    Canvas c(doc, board, in.lang);
    c.NewPage();
    VehiclePage(c, in);
    SpeedPage(c, in);
    MapPage(c, in);
    DropsPages(c, in);
    return doc;
}

std::string UpperCaseText(std::string_view text) {
    std::string s(text);
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(s[i]);
        // ASCII small letters lose 0x20: 'a' (0x61) becomes 'A' (0x41).
        if (ch >= 'a' && ch <= 'z') {
            s[i] = static_cast<char>(ch - 0x20);
        } else if (ch == 0xC3 && i + 1 < s.size()) {
            // U+00E0..U+00FE are the small letters of U+00C0..U+00DE, except U+00F7 (÷).
            unsigned char next = static_cast<unsigned char>(s[i + 1]);
            // In UTF-8, à..þ are C3 A0..C3 BE, and subtracting 0x20 from the second byte gives
            // À..Þ: ñ (C3 B1) becomes Ñ (C3 91). ÿ (C3 BF) is left alone, and ++i skips the byte
            // just handled.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) s[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return s;
}

std::string SingleLine(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r') {
            // CR LF becomes one blank, not two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            s += ' ';
        } else if (ch == '\n') {
            s += ' ';
        } else {
            s += ch;
        }
    }
    return s;
}

}  // namespace talvero
