/*
 * Tests the report builder and its PDF button. Run feeds a generated log through the window model,
 * copies the resulting data into the fixture and wraps it in a WindowContext. BuildReport and
 * ReportModel then work on that context, with FakeHost and FakePainter recording every capture,
 * save prompt and written file. The tests check the text of each page in each language, the speed
 * figures, and whether page three holds the map picture or a plotted trajectory. They also check
 * where the PDF lands, what is reported when a step fails, and the summary row of a run.
 */
#include "app/report_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "../test_support.h"
#include "report/report_layout.h"
#include "settings/data_root.h"
#include "window_fixture.h"

namespace talvero {
namespace {

using test::Header;
using test::Join;
using test::Raw;

// 60 samples at 300 l, then 60 at 520 l (one refill), the last 8 faster than 100 km/h.
std::string RefillFile(bool gps = true) {
    auto lines = Header();
    for (int i = 0; i < 120; ++i) {
        // Records are 90 s apart, so the run starts at 08:00:00. Record 119 falls at 119 × 90 =
        // 10710 s, which is 2:58:30 later, so the last stamp is 10:58:30.
        int s = i * 90;
        char t[16];
        // The hour is at most 8 + 10710 / 3600 = 10, so every field stays two digits and fits the
        // 16-byte buffer with its terminator.
        std::snprintf(t, sizeof t, "%02d:%02d:%02d", 8 + s / 3600, s / 60 % 60, s % 60);
        // The level jumps from 300 to 520 at record 60, and that jump is the single refill the
        // tests expect.
        std::string level = i < 60 ? "300.0" : "520.0";
        // Indices 112 to 119 give eight fast records, and 8 × 90 s is the 12 minutes on the speed
        // page.
        std::string speed = i >= 112 ? "56.2" : "20.0";  // knots: 104.1 and 37 km/h
        // With gps off every record carries zero coordinates, which the no-GPS case on page three
        // relies on.
        lines.push_back(Raw(i, "15/03/2012", t, level + ",0.0,0.0", "010100000000", speed,
                            gps ? "1925.956,N,09907.500,W" : "0000.000,N,00000.000,W"));
    }
    return Join(lines);
}

// Map capture records the path, writes a picture only while `writes` is set and returns
// `mapShown`. A capture can therefore claim success and leave no file. Period capture writes and
// returns by the one `periodWorks` flag. AskSaveName returns `answer`, so by default no name is
// chosen.
struct FakeHost : SnapshotHost {
    bool CaptureMapBrowser(const std::filesystem::path& file) override {
        captures.push_back(file);
        if (writes) std::ofstream(file, std::ios::binary) << "BM map";
        return mapShown;
    }
    bool CapturePeriodArea(const std::filesystem::path& file) override {
        periodCaptures.push_back(file);
        if (periodWorks) std::ofstream(file, std::ios::binary) << "BM period";
        return periodWorks;
    }
    std::optional<std::filesystem::path> AskSaveName(const SaveDialogRequest& r) override {
        requests.push_back(r);
        return answer;
    }
    bool mapShown = true;
    bool periodWorks = true;
    std::optional<std::filesystem::path> answer;
    std::vector<std::filesystem::path> captures, periodCaptures;
    std::vector<SaveDialogRequest> requests;
    bool writes = true;
};

// When `fail` is set it throws that text before recording anything. Otherwise it keeps the path
// and the page count and leaves a stub file behind.
struct FakePainter : ReportPainter {
    void WritePdf(const ReportDocument& doc, const std::filesystem::path& file) override {
        if (!fail.empty()) throw std::runtime_error(fail);
        written.push_back(file);
        pages = doc.pages.size();
        std::ofstream(file) << "%PDF";
    }
    std::string fail;
    std::vector<std::filesystem::path> written;
    size_t pages = 0;
};

class ReportTest : public test::WindowTest {
protected:
    // A run of RefillFile in the given languages; ctx_ over a copy of the window's data.
    void Run(const std::string& langs, bool gps = true) {
        // The language flags go into a `[lang]` section of the settings the window is built with.
        MainWindowModel& w = Window("[lang]\n" + langs);
        // If loading fails, the last desktop message is shown with the assertion.
        ASSERT_TRUE(w.sButtonFgrClick(WriteFile("eco15.fgr", RefillFile(gps))))
            << (desktop_.messages.empty() ? "" : desktop_.messages.back());
        // A copy, so tests can alter `data_` without touching the window. `ctx_` points at this
        // copy.
        data_ = w.data();
        ctx_ = std::make_unique<WindowContext>(
            WindowContext{w.board(), w.charts(), data_, w.ini(), desktop_, env_});
    }
    // Collects only the text items of one page, in order, skipping images and plots. `at` throws
    // for a page the document lacks.
    std::vector<std::string> Page(const ReportDocument& doc, size_t page) {
        std::vector<std::string> texts;
        for (const ReportItem& item : doc.pages.at(page).items)
            if (const auto* t = std::get_if<ReportText>(&item)) texts.push_back(t->text);
        return texts;
    }
    // Label lines carry a six-space indent and read the board's current text, so expectations
    // follow whichever language was applied.
    std::string L(ElementId label) { return "      " + ctx_->board.Text(label); }

    WindowData data_;
    std::unique_ptr<WindowContext> ctx_;
    FakeHost host_;
    FakePainter painter_;
};

TEST_F(ReportTest, FirstPageReadsTheLabelsBackInEachLanguage) {
    struct Case {
        const char* langs;
        const char* title;
        const char* issues;
        const char* model;  // start of sLabel_Model in that language
    } cases[] = {
        {"es=1\nen=0\nfr=0\n", "   Análisis del archivo eco15.fgr", "Problemas técnicos encontrados", "Modelo: "},
        {"es=0\nen=1\nfr=0\n", "   File analysed: eco15.fgr", "technical issues", "Make/Model: "},
        {"es=0\nen=0\nfr=1\n", "   Analyse du fichier eco15.fgr", "Problémes technique", "Marque/Modèle: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.langs);
        Run(c.langs);
        // The trailing flag set to true asks for the map picture on page three, as the third-page
        // test shows.
        ReportDocument doc = BuildReport(ctx_->board, ctx_->charts, ctx_->ini, data_, {root_, true});
        auto p1 = Page(doc, 0);
        // 2 head lines, 2 period, 12 vehicle, 3 titles, 4 + 8 + 7 labels, the drops box's 2
        ASSERT_EQ(p1.size(), 40u);
        // The indices follow the counts above: 0–1 head, 2–3 period, 4–15 vehicle, then a title at
        // 16, 21 and 30, each followed by its labels.
        EXPECT_EQ(p1[0], c.title);
        EXPECT_EQ(p1[1], "    TRANSPORTES DEL NORTE");
        EXPECT_EQ(p1[2], L(ui::kReportSpanLabel));
        EXPECT_EQ(p1[4], L(ui::kMakeModelLabel));
        EXPECT_EQ(p1[4].rfind(std::string("      ") + c.model, 0), 0u) << p1[4];
        // Install date and installer share one line.
        EXPECT_EQ(p1[14], "      " + ctx_->board.Text(ui::kInstallDateLabel) + " " +
                              ctx_->board.Text(ui::kInstallerLabel));
        EXPECT_EQ(p1[16], std::string("      ") + c.issues);
        EXPECT_EQ(p1[17], L(ui::kDiagPowerSummaryLabel));
        EXPECT_EQ(p1[22], L(ui::kUsageStoppedLabel));
        EXPECT_EQ(p1[31], L(ui::kConsumptionRefillCountLabel));
        EXPECT_EQ(p1[33], L(ui::kRefilledLitresLabel));  // a refill was found
        EXPECT_FALSE(ctx_->board.Text(ui::kRefilledLitresLabel).empty());
        // size − 3 is index 37, the last consumption label just before the two lines of the drops
        // box.
        EXPECT_EQ(p1[p1.size() - 3], L(ui::kConsumptionCo2Label));
    }
}

TEST_F(ReportTest, SpeedPageCountsRecordsAbove100) {
    Run("es=0\nen=1\nfr=0\n");
    ReportDocument doc = BuildReport(ctx_->board, ctx_->charts, ctx_->ini, data_, {root_, true});
    auto p2 = Page(doc, 1);
    ASSERT_EQ(p2.size(), 4u);
    EXPECT_EQ(p2[0], "      Speed");
    EXPECT_EQ(p2[1], L(ui::kUsageAverageSpeedLabel));
    EXPECT_EQ(p2[2], L(ui::kSpeedMaxLabel));
    EXPECT_EQ(p2[3], "      Time running above 100 km/h: 12 minutos.");  // 8 records
}

// With Spanish and English both on, the title and the labels both come out in English.
TEST_F(ReportTest, SeveralLanguagesPrintTheLastOnesTitles) {
    Run("es=1\nen=1\nfr=0\n");
    ReportDocument doc = BuildReport(ctx_->board, ctx_->charts, ctx_->ini, data_, {root_, true});
    EXPECT_EQ(Page(doc, 0)[0], "   File analysed: eco15.fgr");
    EXPECT_EQ(Page(doc, 0)[4].rfind("      Make/Model: ", 0), 0u);  // the labels agree
}

TEST_F(ReportTest, ThirdPageIsTheMapOrTheOwnTrajectory) {
    Run("es=1\nen=0\nfr=0\n");
    ReportDocument withMap = BuildReport(ctx_->board, ctx_->charts, ctx_->ini, data_, {root_, true});
    ASSERT_EQ(withMap.pages[2].items.size(), 1u);
    // The picture is the map capture saved as traj.bmp in the PDF folder.
    EXPECT_EQ(std::get<ReportImage>(withMap.pages[2].items[0]).file, PdfDir(root_) / "traj.bmp");

    // Without the map the page draws the route itself and marks the one refill on it.
    ReportDocument noMap = BuildReport(ctx_->board, ctx_->charts, ctx_->ini, data_, {root_, false});
    const auto& plot = std::get<TrajectoryPlot>(noMap.pages[2].items.at(0));
    EXPECT_FALSE(plot.track.empty());
    EXPECT_EQ(plot.refills.size(), 1u);

    // No position at all: a map picture would show nothing of the route either.
    Run("es=1\nen=0\nfr=0\n", false);
    ReportDocument noGps = BuildReport(ctx_->board, ctx_->charts, ctx_->ini, data_, {root_, true});
    // Even with the map asked for, the page holds an empty plot and a notice instead of a picture.
    ASSERT_EQ(noGps.pages[2].items.size(), 2u);
    EXPECT_TRUE(std::get<TrajectoryPlot>(noGps.pages[2].items[0]).track.empty());
    EXPECT_EQ(std::get<ReportText>(noGps.pages[2].items[1]).text, "Sin posiciones GPS");
}

TEST_F(ReportTest, ButtonWritesIntoTheWorkingDirectoryAndOpensIt) {
    Run("es=1\nen=0\nfr=0\n");
    std::filesystem::create_directories(root_ / "cwd");
    ReportModel report(*ctx_, host_, painter_);
    // The PDF is named after the log, eco15, and goes into the given directory. The map is
    // captured once, the painter writes three pages, and the file is opened.
    auto file = report.sButtonPDFClick(root_ / "cwd");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, root_ / "cwd" / "eco15.pdf");
    EXPECT_EQ(host_.captures, std::vector<std::filesystem::path>{PdfDir(root_) / "traj.bmp"});
    EXPECT_EQ(painter_.written, std::vector<std::filesystem::path>{*file});
    EXPECT_EQ(painter_.pages, 3u);
    EXPECT_EQ(desktop_.opened, std::vector<std::filesystem::path>{*file});
    EXPECT_TRUE(desktop_.messages.empty());
    // Twice in a row: the same file again.
    EXPECT_EQ(report.sButtonPDFClick(root_ / "cwd"), file);
}

TEST_F(ReportTest, UnwritableWorkingDirectoryFallsBackToThePdfFolderAndSaysSo) {
    Run("es=1\nen=0\nfr=0\n");
    // `plain` is a regular file, so `plain/cwd` cannot be written into.
    std::ofstream(root_ / "plain") << "x";
    ReportModel report(*ctx_, host_, painter_);
    auto file = report.sButtonPDFClick(root_ / "plain" / "cwd");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, PdfDir(root_) / "eco15.pdf");
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0],
              "La carpeta actual no admite escritura; el reporte se guardó en: " + file->string());
    EXPECT_EQ(desktop_.opened, std::vector<std::filesystem::path>{*file});
}

TEST_F(ReportTest, MissingImageOrPainterFailureWritesAndOpensNothing) {
    Run("es=0\nen=1\nfr=0\n");
    std::filesystem::create_directories(root_ / "cwd");
    // A capture that said it went through but left no picture.
    std::filesystem::remove(PdfDir(root_) / "traj.bmp");
    host_.writes = false;
    ReportModel report(*ctx_, host_, painter_);
    EXPECT_FALSE(report.sButtonPDFClick(root_ / "cwd"));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0],
              "A picture of the report was not found: " + (PdfDir(root_) / "traj.bmp").string());
    EXPECT_TRUE(painter_.written.empty());

    // The picture is put back by hand, since `writes` is still off. The painter now throws, and
    // its text ends the message.
    std::ofstream(PdfDir(root_) / "traj.bmp") << "BM";
    painter_.fail = "disk full";
    EXPECT_FALSE(report.sButtonPDFClick(root_ / "cwd"));
    EXPECT_EQ(desktop_.messages.back(), "The report could not be written: disk full");
    // Neither attempt opened anything.
    EXPECT_TRUE(desktop_.opened.empty());
}

TEST_F(ReportTest, WithoutAScreenTheReportDrawsItsOwnTrajectory) {
    Run("es=1\nen=0\nfr=0\n");
    // With no screen to capture, page three is the plotted trajectory and no traj.bmp is made.
    NullSnapshotHost none;
    std::filesystem::create_directories(root_ / "cwd");
    ReportModel report(*ctx_, none, painter_);
    ASSERT_TRUE(report.sButtonPDFClick(root_ / "cwd"));
    EXPECT_TRUE(std::holds_alternative<TrajectoryPlot>(report.LastDocument().pages[2].items.at(0)));
    EXPECT_FALSE(std::filesystem::exists(PdfDir(root_) / "traj.bmp"));
}

TEST_F(ReportTest, NothingBeforeAnyFile) {
    Window();
    WindowData empty;
    // Empty data means no file was loaded, so the button returns nothing, captures nothing and
    // shows no message.
    WindowContext ctx{model_->board(), model_->charts(), empty, model_->ini(), desktop_, env_};
    ReportModel report(ctx, host_, painter_);
    EXPECT_FALSE(report.sButtonPDFClick(root_));
    EXPECT_TRUE(host_.captures.empty());
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(ReportTest, SummaryRowOfTheRun) {
    Run("es=1\nen=0\nfr=0\n");
    SummaryRow r = BuildSummaryRow(data_);
    EXPECT_EQ(r.file, "eco15.fgr");
    EXPECT_EQ(r.company, "Transportes del Norte");
    EXPECT_EQ(r.economicNumber, "117");
    EXPECT_EQ(r.plates, "AB-123-CD");
    EXPECT_EQ(r.firstRecord, "15/03/2012 08:00:00");
    EXPECT_EQ(r.lastRecord, "15/03/2012 10:58:30");
    EXPECT_EQ(r.records, "120");
    EXPECT_EQ(r.refills, "1");
    EXPECT_EQ(r.litresRefilled, std::to_string(data_.result.consumption.refilled));
    EXPECT_EQ(r.litresConsumed, std::to_string(data_.result.consumption.consumed));
    EXPECT_EQ(r.drops, "0");
    EXPECT_EQ(r.litresLost, "0");
    EXPECT_EQ(r.co2Kg, std::to_string(data_.result.consumption.co2));
    // 120 records at 90 s each is 10800 s, which is 3 h.
    EXPECT_EQ(r.engineHours, "3");  // 120 records with the engine running
    EXPECT_EQ(r.kmPerLitre.empty(), !data_.result.consumption.yield.has_value());

    // A negative consumption has no figures to list.
    data_.result.consumption.consumed = -20;
    data_.result.consumption.yield = -2.5;
    data_.result.consumption.co2 = -53;
    r = BuildSummaryRow(data_);
    EXPECT_EQ(r.litresConsumed, "");
    EXPECT_EQ(r.kmPerLitre, "");
    EXPECT_EQ(r.co2Kg, "");
}

}  // namespace
}  // namespace talvero
