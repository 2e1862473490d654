/*
 * Tests MainWindowModel through whole loads. sButtonFgrClick reads an fgr file, runs the analysis
 * while reporting progress to the test desktop, and fills the board, the charts and the data the
 * report is built from. Input files are either built by hand from Header and Raw, with samples 90
 * s apart, or simulated by fgrsim::Generate. The tests go on to drive the calendar, the period and
 * graph pages, the language keys and the refill list. They also check that a refused file, a
 * damaged line or an empty day leaves the analysis already in force as it was.
 */
#include "app/main_window_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../element_print.h"
#include "../test_support.h"
#include "fgr_sim.h"
#include "window_fixture.h"

namespace talvero {
namespace {

using test::Header;
using test::Join;
using test::Raw;

// A file of `levels.size()` samples from 15/03/2012 08:00 with the given total level on tank 1
// (engine on while the level is under 500, so the graph's colours can be checked).
std::string LevelFile(const std::vector<int>& levels, const std::string& date = "15/03/2012") {
    auto lines = Header();
    for (size_t i = 0; i < levels.size(); ++i) {
        // Sample i is i × 90 s after 08:00:00; e.g. i = 41 gives s = 3690, written 09:01:30, and
        // the % 16 keeps the hour between 08 and 23.
        int s = static_cast<int>(i) * 90;
        char t[16];
        std::snprintf(t, sizeof t, "%02d:%02d:%02d", 8 + s / 3600 % 16, s / 60 % 60, s % 60);
        std::string status = levels[i] < 500 ? "010100000000" : "000000000000";
        lines.push_back(Raw(static_cast<int>(i), date, t, std::to_string(levels[i]) + ".0,0.0,0.0", status));
    }
    return Join(lines);
}

std::vector<int> Flat(int n, int level) { return std::vector<int>(static_cast<size_t>(n), level); }

std::string SimFile(bool machinery = false) {
    fgrsim::Options o;
    o.seed = 3;
    o.days = 2;
    o.machinery = machinery;
    o.dropsTotal = 1;
    return fgrsim::Generate(o);
}

// Every column of two tables alike.
void ExpectSameRecords(const RecordTable& a, const RecordTable& b) {
    EXPECT_EQ(a.fileLine, b.fileLine);
    EXPECT_EQ(a.counter, b.counter);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.ownTime, b.ownTime);
    EXPECT_EQ(a.tank1, b.tank1);
    EXPECT_EQ(a.tank2, b.tank2);
    EXPECT_EQ(a.tank3, b.tank3);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.fuel, b.fuel);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.latitude, b.latitude);
    EXPECT_EQ(a.longitude, b.longitude);
}

// LevelFile with tank 1 of the given records (0-based) made unreadable: "3x0.0" for "300.0".
std::string DamagedLevelFile(int n, const std::vector<int>& damaged) {
    auto lines = Header();
    for (int i = 0; i < n; ++i) {
        int s = i * 90;
        char t[16];
        // Unlike LevelFile the hour is not wrapped; 40 records end at 08:58:30.
        std::snprintf(t, sizeof t, "%02d:%02d:%02d", 8 + s / 3600, s / 60 % 60, s % 60);
        // A damaged record gets a tank 1 field that does not convert; all records carry the same
        // status, and the others read 300 litres.
        const bool bad = std::find(damaged.begin(), damaged.end(), i) != damaged.end();
        lines.push_back(Raw(i, "15/03/2012", t, bad ? "3x0.0,0.0,0.0" : "300.0,0.0,0.0",
                            "010100000000"));
    }
    return Join(lines);
}

class MainWindow : public test::WindowTest {};

TEST_F(MainWindow, StartsWithOnlyTheStartAndMapPages) {
    auto& w = Window();
    const Board& b = w.board();
    // Every analysis page stays hidden until a file is loaded.
    for (ElementId tab :
         {ui::kUsageTab, ui::kConsumptionTab, ui::kRefillsTab, ui::kSpeedTab, ui::kGraphTab,
          ui::kDiagnosticsTab, ui::kEventsTab, ui::kPeriodTab, ui::kMachineryTab})
        EXPECT_FALSE(b.Visible(tab)) << tab;
    EXPECT_TRUE(b.Visible(ui::kStartTab));
    EXPECT_TRUE(b.Visible(ui::kMapTab));
    for (ElementId name : {ui::kPdfReportButton, ui::kDayCalendar, ui::kDayAnalysisGroup,
                           ui::kDateRangeGroup, ui::kProgressGauge, ui::kFileLoadedLabel})
        EXPECT_FALSE(b.Visible(name)) << name;
    EXPECT_FALSE(b.Enabled(ui::kAnalyzeDayButton));
    EXPECT_FALSE(b.Enabled(ui::kAnalyzePeriodButton));
    EXPECT_EQ(b.Get(ui::kProgressGauge).max, 100);
    EXPECT_EQ(b.Text(ui::kWelcomeBrowser), "http://web.test/talv_bienvenido.html");
    EXPECT_EQ(b.Text(ui::kToolsMenu), "Herramientas");
    EXPECT_EQ(b.Text(ui::kMainWindow), "Talvero Analyse");
    // Creating the window makes the temp, maps and pdf folders under the root.
    for (const char* dir : {"temp", "maps", "pdf"}) EXPECT_TRUE(std::filesystem::is_directory(root_ / dir));
    // The ini gets exactly these four sections, in this order.
    EXPECT_EQ(w.ini().ReadSections(), (std::vector<std::string>{"lang", "tank", "vehi", "map"}));
}

TEST_F(MainWindow, LoadRunsTheAnalysisInItsOrder) {
    auto& w = Window();
    const std::string path = WriteFile("camion.fgr", SimFile());
    ASSERT_TRUE(w.sButtonFgrClick(path));
    const Board& b = w.board();
    // Each stage of the run reports its percentage in a fixed order, ending at 100.
    EXPECT_EQ(desktop_.progress,
              (std::vector<int>{1, 5, 25, 45, 50, 52, 55, 58, 65, 70, 85, 90, 95, 97, 100}));
    EXPECT_EQ(b.Text(ui::kFileLoadedLabel), "El archivo camion.fgr fue cargado con exito");
    EXPECT_EQ(b.Text(ui::kMainPages), ElementName(ui::kStartTab));
    EXPECT_TRUE(b.Visible(ui::kPdfReportButton));
    EXPECT_FALSE(b.Visible(ui::kWelcomeBrowser));
    EXPECT_EQ(b.Text(ui::kMainWindow),
              "   Analisis Datos del 04/03/2013 00:00 hasta el 05/03/2013 23:58");
    EXPECT_FALSE(w.data().result.refills.empty());
    EXPECT_TRUE(b.Visible(ui::kRefillsTab));
    EXPECT_EQ(b.Get(ui::kRefillList).items.size(), w.data().result.refills.size());
    EXPECT_TRUE(b.Enabled(ui::kMapShowRefillsButton));
    EXPECT_TRUE(b.Visible(ui::kConsumptionFuelEventsChart));
    EXPECT_FALSE(b.Visible(ui::kMachineryTab));
    EXPECT_FALSE(b.Enabled(ui::kGraphZoomDetailsButton));
    // The run analyses the whole file and leaves its records as the load built them.
    EXPECT_FALSE(w.data().chosen);
    ExpectSameRecords(w.data().Records(), std::get<LoadedFile>(LoadFgrFile(path)).table);
    // Only the total line is switched on, red where the engine ran.
    const Chart& g = w.charts().Get(ui::kGraphChart);
    EXPECT_TRUE(g.Find(ui::kGraphTotalSeries)->active);
    EXPECT_FALSE(g.Find(ui::kGraphTank1Series)->active);
    EXPECT_EQ(g.Find(ui::kGraphTotalSeries)->points.size(), w.data().Records().size());
    // The run saves no picture: the report draws its charts when it is made.
    std::error_code ec;
    // With the error_code overload a missing folder does not throw; the message is printed if the
    // check fails.
    EXPECT_TRUE(std::filesystem::is_empty(root_ / "pdf", ec)) << ec.message();
    std::vector<ElementId> charts;
    // Collects, page by page, the chart that each report image is drawn from, skipping images that
    // have no chart.
    for (const ReportPage& page : BuildReport(b, w.charts(), w.ini(), w.data(), {root_, false}).pages)
        for (const ReportItem& item : page.items)
            if (const auto* image = std::get_if<ReportImage>(&item); image && image->chart)
                charts.push_back(*image->chart);
    // The report draws these three charts, in this order.
    EXPECT_EQ(charts,
              (std::vector<ElementId>{ui::kUsageChart, ui::kGraphChart, ui::kSpeedBandChart}));
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(MainWindow, WithoutRefillOrDropTheirPagesAndBarsHide) {
    auto& w = Window();
    // A flat 300-litre level gives no refill and no drop, so their pages, buttons and charts are
    // hidden.
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("plano.fgr", LevelFile(Flat(60, 300)))));
    const Board& b = w.board();
    EXPECT_FALSE(b.Visible(ui::kRefillsTab));
    EXPECT_FALSE(b.Visible(ui::kConsumptionSeeRefillsButton));
    EXPECT_FALSE(b.Visible(ui::kConsumptionDropsButton));
    EXPECT_FALSE(b.Visible(ui::kConsumptionFuelEventsChart));
    EXPECT_FALSE(b.Visible(ui::kMachineryFuelEventsChart));
    EXPECT_FALSE(b.Enabled(ui::kMapShowRefillsButton));
    EXPECT_EQ(b.Text(ui::kConsumptionDropsLabel), "");
}

TEST_F(MainWindow, MachineryShowsItsOwnPage) {
    // type=1 in [vehi] makes the vehicle machinery: its page shows and the road-vehicle pages are
    // hidden.
    auto& w = Window("[vehi]\ntype=1\n");
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("maquina.fgr", SimFile(true))));
    const Board& b = w.board();
    EXPECT_TRUE(b.Visible(ui::kMachineryTab));
    for (ElementId tab :
         {ui::kUsageTab, ui::kConsumptionTab, ui::kSpeedTab, ui::kEventsFilterGroup})
        EXPECT_FALSE(b.Visible(tab)) << tab;
    const ReportDocument report = BuildReport(b, w.charts(), w.ini(), w.data(), {root_, false});
    // The first image on the report's first page must be the machinery usage chart.
    const auto pie = std::find_if(report.pages[0].items.begin(), report.pages[0].items.end(),
                                  [](const ReportItem& i) { return std::holds_alternative<ReportImage>(i); });
    ASSERT_NE(pie, report.pages[0].items.end());
    EXPECT_EQ(std::get<ReportImage>(*pie).chart, ui::kMachineryUsageChart);
}

// Every run clears what it does not replace: a second file, without GPS, keeps nothing of the
// first one's zoom, trajectory or voltage events.
TEST_F(MainWindow, ASecondFileKeepsNothingOfTheFirst) {
    // volt=1 turns the voltage events on, so the first file leaves some for the second load to
    // clear.
    auto& w = Window("[map]\nvolt=1\n");
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    const Board& b = w.board();
    const double start = static_cast<double>(DateTimeToUnixValue(w.data().result.first));
    // Zooms from one hour to two hours after the file's first record.
    w.Chart1Zoom(start + 3600.0, start + 7200.0);
    ASSERT_NE(b.Text(ui::kGraphZoomStartLabel), "");
    ASSERT_TRUE(b.Visible(ui::kMapTrajectoryTab));

    fgrsim::Options o;
    o.seed = 5;
    o.days = 1;
    // The second file has no GPS, so it gives nothing that would replace the first file's
    // trajectory.
    o.gps = false;
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("sin_gps.fgr", fgrsim::Generate(o))));
    EXPECT_EQ(b.Text(ui::kGraphZoomStartLabel), "");
    EXPECT_EQ(b.Text(ui::kGraphZoomEndLabel), "");
    EXPECT_FALSE(b.Enabled(ui::kGraphZoomDetailsButton));
    EXPECT_FALSE(b.Visible(ui::kMapTrajectoryTab));
    EXPECT_FALSE(b.Visible(ui::kMapAnimationSlider));
    EXPECT_EQ(b.Get(ui::kMapAnimationSlider).max, 0);
    EXPECT_FALSE(b.Visible(ui::kMapVoltageEventsTab));
    EXPECT_TRUE(b.Get(ui::kVoltageEventList).items.empty());
}

// No caption the user can meet is a component's name, in any language or vehicle type.
TEST_F(MainWindow, NoCaptionIsAComponentName) {
    const char* configs[] = {"[lang]\nes=1\nen=0\nfr=0\n", "[lang]\nes=0\nen=1\nfr=0\n",
                             "[lang]\nes=0\nen=0\nfr=1\n",
                             "[lang]\nes=0\nen=1\nfr=0\n[vehi]\ntype=1\n"};
    for (const char* config : configs) {
        auto& w = Window(config);
        ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
        // Each element's text is compared with its name; any match is reported together with the
        // config that produced it.
        for (const auto& [id, name, e] : w.board().elements())
            EXPECT_NE(e.text, name) << config << name;
    }
}

TEST_F(MainWindow, ARefusedFileLeavesThePreviousOneInForce) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("bueno.fgr", SimFile())));
    auto caption = w.board().Text(ui::kMainWindow);
    auto records = w.data().Records().size();
    auto shortFile = Header();
    // Three records after the 27 header lines make the 30 lines that the message counts.
    for (int i = 0; i < 3; ++i) shortFile.push_back(Raw(i, "15/03/2012", "08:00:00"));
    EXPECT_FALSE(w.sButtonFgrClick(WriteFile("corto.fgr", Join(shortFile))));
    EXPECT_EQ(desktop_.messages.back(), "corto.fgr: ¡Analisis Cancelado: insuficiente datos (30 lineas)!");
    EXPECT_EQ(w.board().Text(ui::kMainWindow), caption);
    EXPECT_EQ(w.data().Records().size(), records);
    EXPECT_EQ(w.data().file.fileName, "bueno.fgr");

    // A file that does not exist is refused as well and changes nothing.
    EXPECT_FALSE(w.sButtonFgrClick((root_ / "missing.fgr").string()));
    EXPECT_EQ(w.data().file.fileName, "bueno.fgr");
}

// A line with a field that does not convert is left out at the load and listed; the rest of
// the file is analysed.
TEST_F(MainWindow, ALineThatDoesNotConvertIsLeftOutAndListed) {
    auto& w = Window();
    // Record 20 is line 48 of the file: 27 header lines come first.
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("malo.fgr", DamagedLevelFile(40, {20}))));
    EXPECT_TRUE(desktop_.messages.empty());
    const LoadedFile& f = w.data().file;
    ASSERT_EQ(f.damaged.size(), 1u);
    EXPECT_EQ(f.damaged[0].line, 48);
    EXPECT_EQ(f.damaged[0].field, "tank 1");
    EXPECT_EQ(f.damaged[0].text, "3x0.0");
    EXPECT_EQ(w.board().Text(ui::kDamagedLinesLabel),
              "Se omitieron 1 líneas dañadas del archivo:\r\nlínea 48, campo tanque 1: '3x0.0'");
    // The figures come from the other 39 records.
    const RecordTable& records = w.data().Records();
    ASSERT_EQ(records.size(), 39u);
    EXPECT_EQ(std::count(records.fileLine.begin(), records.fileLine.end(), 48u), 0);
    EXPECT_EQ(records.fileLine[20], 49u);
    // The result, the usage figures and the graph's points all count only the 39 kept records.
    EXPECT_EQ(w.data().result.records, 39u);
    EXPECT_EQ(w.data().result.usage.records, 39);
    EXPECT_EQ(w.charts().Get(ui::kGraphChart).Find(ui::kGraphTotalSeries)->points.size(), 39u);
}

// More damaged lines than usable ones: the file is refused with the first damaged line's
// file, line and field.
TEST_F(MainWindow, AFileOfMostlyDamagedLinesIsRefusedAndNamesTheFileLine) {
    auto& w = Window();
    std::vector<int> damaged;
    for (int i = 5; i < 26; ++i) damaged.push_back(i);  // 21 of 40
    EXPECT_FALSE(w.sButtonFgrClick(WriteFile("malo.fgr", DamagedLevelFile(40, damaged))));
    ASSERT_FALSE(desktop_.messages.empty());
    const std::string& message = desktop_.messages.back();
    EXPECT_NE(message.find("malo.fgr, línea 33, "), std::string::npos) << message;
    EXPECT_NE(message.find("campo tanque 1"), std::string::npos) << message;
    EXPECT_NE(message.find("'3x0.0'"), std::string::npos) << message;
    // No file was in force before: none is now.
    EXPECT_FALSE(w.data().loaded);
    EXPECT_TRUE(w.data().Records().empty());
}

TEST_F(MainWindow, DayAndPeriodChoices) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    // rfind at position 0 checks only that the label begins with this text.
    EXPECT_EQ(w.board().Text(ui::kReportSpanLabel).rfind("El archivo inicia el 04/03/2013", 0), 0u);
    // Picking a day enables the day button, and sButton1Click analyses that day alone.
    w.cal1Click(EncodeDate(2013, 3, 5));
    EXPECT_EQ(w.board().Text(ui::kSelectedDayLabel), "Dia seleccionado: 05/03/2013");
    EXPECT_TRUE(w.board().Enabled(ui::kAnalyzeDayButton));
    ASSERT_TRUE(w.sButton1Click());
    // One day of 90-second samples is 86400 / 90 = 960 records, starting at 00:00:00.
    ASSERT_EQ(w.data().Records().size(), 960u);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", w.data().Records().time.front()),
              "05/03/2013 00:00:00");
    EXPECT_EQ(w.data().result.first, w.data().Records().time.front());
    // The report names the day, not the file.
    EXPECT_EQ(w.board().Text(ui::kReportSpanLabel),
              "El periodo analizado inicia el 05/03/2013 a las 00:00 y termina el 05/03/2013 a las 23:58");
    EXPECT_EQ(w.board().Text(ui::kReportDurationLabel),
              "El periodo analizado dura 24 horas, con 960 registros");

    // An empty day: a message, the analysis of the day above stays.
    w.cal1Click(EncodeDate(2013, 3, 9));
    EXPECT_FALSE(w.sButton1Click());
    EXPECT_EQ(desktop_.messages.back(),
              "No hay muestras el 09/03/2013: se conserva el análisis anterior.");
    EXPECT_EQ(w.data().Records().size(), 960u);

    // The first double click sets the first day and asks for the last; the period button stays
    // disabled until both are set.
    w.cal1DblClick(EncodeDate(2013, 3, 5));
    EXPECT_EQ(w.board().Text(ui::kDateRangeFirstDayLabel), "05/03/2013");
    EXPECT_EQ(w.board().Text(ui::kDateRangeLastDayLabel), "Doble clic en el calendario");
    EXPECT_FALSE(w.board().Enabled(ui::kAnalyzePeriodButton));
    // A last day earlier than the first is still accepted, and the two days give 2 × 960 = 1920
    // records.
    w.cal1DblClick(EncodeDate(2013, 3, 4));
    EXPECT_EQ(w.board().Text(ui::kDateRangeLastDayLabel), "04/03/2013");
    EXPECT_TRUE(w.board().Enabled(ui::kAnalyzePeriodButton));
    ASSERT_TRUE(w.sButton3Click());
    EXPECT_EQ(w.data().Records().size(), 1920u);
    // sButton4Click clears only the last-day label; the period button stays enabled.
    w.sButton4Click();
    EXPECT_EQ(w.board().Text(ui::kDateRangeLastDayLabel), "");
    EXPECT_TRUE(w.board().Enabled(ui::kAnalyzePeriodButton));
}

// After a run the period's chart shows the graph page's points of the stretch; they go when
// the records under analysis are replaced, and the next run's points take their place.
TEST_F(MainWindow, APeriodDrawsTheGraphPagesPointsOfTheRecordsUnderAnalysis) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    // Sets the time line's section around records first to last and runs the period with
    // sButtonL1Click. It then checks the period's total-tank series against the same slice of the
    // graph page's total series: keys, values and colours.
    auto period = [&](size_t first, size_t last) {
        const RecordTable& records = w.data().Records();
        // Widening each end by 1e-6 puts both end records inside the section.
        w.time2SectionPositionChanging(records.time[first] - 1e-6, records.time[last] + 1e-6);
        w.sButtonL1Click();
        const SeriesPoints& drawn =
            w.charts().Get(ui::kPeriodChart).Find(ui::kPeriodTotalTankSeries)->points;
        const SeriesPoints& graph =
            w.charts().Get(ui::kGraphChart).Find(ui::kGraphTotalSeries)->points;
        ASSERT_EQ(drawn.size(), last - first + 1);
        const size_t n = drawn.size();
        EXPECT_TRUE(std::ranges::equal(drawn.Keys(), graph.Keys().subspan(first, n)));
        EXPECT_TRUE(std::ranges::equal(drawn.Values(), graph.Values().subspan(first, n)));
        // Stops at the first colour that differs, so one fault gives one failure.
        for (size_t k = 0; k < n; ++k)
            if (drawn.Colour(k) != graph.Colour(first + k)) {
                ADD_FAILURE() << "colour of point " << k;
                break;
            }
    };
    period(0, w.data().Records().size() - 1);
    period(100, 700);

    // Analysing a day replaces the records under analysis, which empties every period series.
    w.cal1Click(EncodeDate(2013, 3, 5));
    ASSERT_TRUE(w.sButton1Click());
    for (const Series& s : w.charts().Get(ui::kPeriodChart).series)
        EXPECT_TRUE(s.points.empty()) << s.name;
    // The indices now count within the day's records, and the graph page's points come from the
    // new run.
    period(10, 20);
}

TEST_F(MainWindow, CalendarMarksTheFirstAndLastDay) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    // The calendar starts at the file's first day.
    EXPECT_EQ(w.board().Get(ui::kDayCalendar).min, EncodeDate(2013, 3, 4));
    EXPECT_TRUE(w.cal1DateFill(EncodeDate(2013, 3, 4)).has_value());
    // 06/03/2013 is past the file's last day, so it gets no fill.
    EXPECT_FALSE(w.cal1DateFill(EncodeDate(2013, 3, 6)).has_value());
    EXPECT_EQ(w.cal1DateStatus(EncodeDate(2013, 3, 4))->text, "Inicio");
    EXPECT_EQ(w.cal1DateStatus(EncodeDate(2013, 3, 5))->text, "Final");
}

TEST_F(MainWindow, LanguageKeysDecideTheTexts) {
    // When more than one key is true the later one wins: es and en both true give English.
    struct Case { const char* keys; const char* ok; const char* menu; } cases[] = {
        {"es=1\nen=0\nfr=0\n", "El archivo f.fgr fue cargado con exito", "Herramientas"},
        {"es=0\nen=1\nfr=0\n", "The file f.fgr was succefully loaded", "Tools"},
        {"es=0\nen=0\nfr=1\n", "Le fichier f.fgr à été chargé avec succès", "Outils"},
        {"es=1\nen=1\nfr=0\n", "The file f.fgr was succefully loaded", "Tools"},
        // No key true: nothing is written, the design texts stay.
        {"es=0\nen=0\nfr=0\n", "", "Tool"},
    };
    for (const auto& c : cases) {
        // The desktop is reset so that each case starts with no messages and no progress.
        desktop_ = {};
        auto& w = Window(std::string("[lang]\n") + c.keys);
        ASSERT_TRUE(w.sButtonFgrClick(WriteFile("f.fgr", LevelFile(Flat(50, 300))))) << c.keys;
        EXPECT_EQ(w.board().Text(ui::kFileLoadedLabel), c.ok) << c.keys;
        EXPECT_EQ(w.board().Text(ui::kToolsMenu), c.menu) << c.keys;
    }
}

TEST_F(MainWindow, LanguageMenuWritesTheKeysAndRestarts) {
    auto& w = Window();
    // Choosing English writes es false and en true, then shows a message and asks for a restart.
    w.menu_enClick();
    EXPECT_FALSE(w.ini().ReadBool("lang", "es", true));
    EXPECT_TRUE(w.ini().ReadBool("lang", "en", false));
    EXPECT_EQ(desktop_.messages.back(), "To validate the language change the application will restart");
    EXPECT_EQ(desktop_.restarts, 1);
    EXPECT_TRUE(w.board().Get(ui::kEnglishMenu).checked);
    EXPECT_FALSE(w.board().Get(ui::kSpanishMenu).checked);
}

TEST_F(MainWindow, SelectingARefillRedrawsItsChart) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    ASSERT_GE(w.data().result.refills.size(), 1u);
    // Selecting refill 0 shows its litres and draws its chart, whose total series has 41 points
    // with x running from 0 to 60.
    w.sListBoxP1Click(0);
    EXPECT_EQ(w.board().Text(ui::kSelectedRefillLitresLabel),
              std::to_string(w.data().result.refills[0].litres) + " lts.");
    const Series* total = w.charts().Get(ui::kRefillChart).Find(ui::kRefillTotalSeries);
    ASSERT_EQ(total->points.size(), 41u);
    EXPECT_EQ(total->points.front().x, 0);
    EXPECT_EQ(total->points.back().x, 60);
    w.sListBoxP1Click(-1);  // nothing selected: nothing happens
    // An index past the end of the list is ignored too; the test only needs the call to return.
    w.sListBoxP1Click(99);
}

}  // namespace
}  // namespace talvero
