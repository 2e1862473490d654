#include "app/main_window_model.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "window_fixture.h"
#include "fgr_sim.h"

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

class MainWindow : public test::WindowTest {};

TEST_F(MainWindow, StartsWithOnlyTheStartAndMapPages) {
    auto& w = Window();
    const Board& b = w.board();
    for (const char* tab : {"sTabSheet2", "sTabSheet3", "sTabSheet4", "sTabSheet5", "sTabSheet7",
                            "sTabSheet8", "sTabSheet9", "sTabSheet10", "sTabSheet11"})
        EXPECT_FALSE(b.Visible(tab)) << tab;
    EXPECT_TRUE(b.Visible("sTabSheet1"));
    EXPECT_TRUE(b.Visible("sTabSheet6"));
    for (const char* name : {"sButtonPDF", "cal1", "sGroupBox1", "sGroupBox3", "sGauge1", "sLabelOk"})
        EXPECT_FALSE(b.Visible(name)) << name;
    EXPECT_FALSE(b.Enabled("sButton1"));
    EXPECT_FALSE(b.Enabled("sButton3"));
    EXPECT_EQ(b.Get("sGauge1").max, 100);
    EXPECT_EQ(b.Text("WebBrowserI"), "http://web.test/talv_bienvenido.html");
    EXPECT_EQ(b.Text("menu_t"), "Herramientas");
    EXPECT_EQ(b.Text("Form1"), "Talvero Analyse");
    for (const char* dir : {"temp", "maps", "pdf"}) EXPECT_TRUE(std::filesystem::is_directory(root_ / dir));
    EXPECT_EQ(w.ini().ReadSections(), (std::vector<std::string>{"lang", "tank", "vehi", "map"}));
}

TEST_F(MainWindow, LoadRunsTheAnalysisInItsOrder) {
    auto& w = Window();
    const std::string path = WriteFile("camion.fgr", SimFile());
    ASSERT_TRUE(w.sButtonFgrClick(path));
    const Board& b = w.board();
    EXPECT_EQ(desktop_.progress,
              (std::vector<int>{1, 5, 25, 45, 50, 52, 55, 58, 65, 70, 85, 90, 95, 97, 100}));
    EXPECT_EQ(b.Text("sLabelOk"), "El archivo camion.fgr fue cargado con exito");
    EXPECT_EQ(b.Text("sPageControl1"), "sTabSheet1");
    EXPECT_TRUE(b.Visible("sButtonPDF"));
    EXPECT_FALSE(b.Visible("WebBrowserI"));
    EXPECT_EQ(b.Text("Form1"), "   Analisis Datos del 04/03/2013 00:00 hasta el 05/03/2013 23:58");
    EXPECT_FALSE(w.data().refills.empty());
    EXPECT_TRUE(b.Visible("sTabSheet4"));
    EXPECT_EQ(b.Get("sListBoxP1").items.size(), w.data().refills.size());
    EXPECT_TRUE(b.Enabled("sButtonM6"));
    EXPECT_TRUE(b.Visible("Chart5"));
    EXPECT_FALSE(b.Visible("sTabSheet11"));
    EXPECT_FALSE(b.Enabled("sButtonCZ"));
    // The run reads list and leaves it as the load built it.
    EXPECT_EQ(w.data().list, std::get<LoadedFile>(LoadFgrFile(path)).list);
    // Only the total line is switched on, red where the engine ran.
    const Chart& g = w.charts().Get("Chart1");
    EXPECT_TRUE(g.Find("Series4")->active);
    EXPECT_FALSE(g.Find("Series1")->active);
    EXPECT_EQ(g.Find("Series4")->points.size(), w.data().list.size());
    ASSERT_EQ(desktop_.images.size(), 3u);
    EXPECT_EQ(desktop_.images[0].file, root_ / "pdf" / "use_pie.bmp");
    EXPECT_EQ(desktop_.images[1].file, root_ / "pdf" / "s_pie.bmp");
    EXPECT_EQ(desktop_.images[2].file, root_ / "pdf" / "tankt.bmp");
    EXPECT_TRUE(desktop_.images[2].hideLegend);
    EXPECT_TRUE(desktop_.messages.empty());
}

TEST_F(MainWindow, WithoutRefillOrDropTheirPagesAndBarsHide) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("plano.fgr", LevelFile(Flat(60, 300)))));
    const Board& b = w.board();
    EXPECT_FALSE(b.Visible("sTabSheet4"));
    EXPECT_FALSE(b.Visible("sButtonC1"));
    EXPECT_FALSE(b.Visible("sButtonC5"));
    EXPECT_FALSE(b.Visible("Chart5"));
    EXPECT_FALSE(b.Visible("ChartTP2"));
    EXPECT_FALSE(b.Enabled("sButtonM6"));
    EXPECT_EQ(b.Text("sLabelC10"), "");
}

TEST_F(MainWindow, MachineryShowsItsOwnPage) {
    auto& w = Window("[vehi]\ntype=1\n");
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("maquina.fgr", SimFile(true))));
    const Board& b = w.board();
    EXPECT_TRUE(b.Visible("sTabSheet11"));
    for (const char* tab : {"sTabSheet2", "sTabSheet3", "sTabSheet5", "sGroupBoxH1"})
        EXPECT_FALSE(b.Visible(tab)) << tab;
    EXPECT_EQ(desktop_.images.back().file, root_ / "pdf" / "use_pietp.bmp");
}

TEST_F(MainWindow, ARefusedFileLeavesThePreviousOneInForce) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("bueno.fgr", SimFile())));
    auto caption = w.board().Text("Form1");
    auto records = w.data().list.size();
    auto shortFile = Header();
    for (int i = 0; i < 3; ++i) shortFile.push_back(Raw(i, "15/03/2012", "08:00:00"));
    EXPECT_FALSE(w.sButtonFgrClick(WriteFile("corto.fgr", Join(shortFile))));
    EXPECT_EQ(desktop_.messages.back(), "¡Analisis Cancelado: insuficiente datos (30 lineas)!");
    EXPECT_EQ(w.board().Text("Form1"), caption);
    EXPECT_EQ(w.data().list.size(), records);
    EXPECT_EQ(w.data().file.fileName, "bueno.fgr");

    EXPECT_FALSE(w.sButtonFgrClick((root_ / "missing.fgr").string()));
    EXPECT_EQ(w.data().file.fileName, "bueno.fgr");
}

TEST_F(MainWindow, AFieldThatDoesNotConvertStopsTheRunAndNamesTheFileLine) {
    auto& w = Window();
    auto text = LevelFile(Flat(40, 300));
    text.replace(text.find(",300.0,0.0,0.0,", text.size() / 2), 15, ",300,0.0,0.0,");
    EXPECT_FALSE(w.sButtonFgrClick(WriteFile("malo.fgr", text)));
    ASSERT_FALSE(desktop_.messages.empty());
    const std::string& message = desktop_.messages.back();
    EXPECT_NE(message.find("malo.fgr, line "), std::string::npos) << message;
    EXPECT_NE(message.find("tank 1"), std::string::npos) << message;
    // No file was in force before: none is now.
    EXPECT_FALSE(w.data().loaded);
    EXPECT_TRUE(w.data().list.empty());
}

TEST_F(MainWindow, DayAndPeriodChoices) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    w.cal1Click(EncodeDate(2013, 3, 5));
    EXPECT_EQ(w.board().Text("sLabel1"), "Dia seleccionado: 05/03/2013");
    EXPECT_TRUE(w.board().Enabled("sButton1"));
    ASSERT_TRUE(w.sButton1Click());
    EXPECT_EQ(w.data().list.size(), 960u);
    EXPECT_EQ(w.data().list.front().substr(0, 22), "1,05/03/2013,00:00:00,");

    // An empty day: a message, the analysis of the day above stays.
    w.cal1Click(EncodeDate(2013, 3, 9));
    EXPECT_FALSE(w.sButton1Click());
    EXPECT_EQ(desktop_.messages.back(),
              "No hay muestras el 09/03/2013: se conserva el análisis anterior.");
    EXPECT_EQ(w.data().list.size(), 960u);

    w.cal1DblClick(EncodeDate(2013, 3, 5));
    EXPECT_EQ(w.board().Text("sLabel5"), "05/03/2013");
    EXPECT_EQ(w.board().Text("sLabel6"), "Doble clic en el calendario");
    EXPECT_FALSE(w.board().Enabled("sButton3"));
    w.cal1DblClick(EncodeDate(2013, 3, 4));
    EXPECT_EQ(w.board().Text("sLabel6"), "04/03/2013");
    EXPECT_TRUE(w.board().Enabled("sButton3"));
    ASSERT_TRUE(w.sButton3Click());
    EXPECT_EQ(w.data().list.size(), 1920u);
    w.sButton4Click();
    EXPECT_EQ(w.board().Text("sLabel6"), "");
    EXPECT_TRUE(w.board().Enabled("sButton3"));
}

// After a run the period's chart shows the graph page's own points of the stretch; they go
// when the records under analysis are replaced, and the next run's points take their place.
TEST_F(MainWindow, APeriodDrawsTheGraphPagesPointsOfTheRecordsUnderAnalysis) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    auto period = [&](size_t first, size_t last) {
        const RecordList& list = w.data().list;
        w.time2SectionPositionChanging(RecordDateTime(list[first]) - 1e-6,
                                       RecordDateTime(list[last]) + 1e-6);
        w.sButtonL1Click();
        const SeriesPoints& drawn = w.charts().Get("Chart6").Find("LineSeries4")->points;
        const SeriesPoints& graph = w.charts().Get("Chart1").Find("Series4")->points;
        ASSERT_EQ(drawn.size(), last - first + 1);
        EXPECT_EQ(drawn.Keys().data(), graph.Keys().data() + first);
        EXPECT_EQ(drawn.Values().data(), graph.Values().data() + first);
        for (size_t k : {size_t{0}, drawn.size() - 1})
            EXPECT_EQ(drawn[k].colour, graph[first + k].colour);
    };
    period(0, w.data().list.size() - 1);
    period(100, 700);

    w.cal1Click(EncodeDate(2013, 3, 5));
    ASSERT_TRUE(w.sButton1Click());
    for (const Series& s : w.charts().Get("Chart6").series) EXPECT_TRUE(s.points.empty()) << s.name;
    period(10, 20);
}

TEST_F(MainWindow, CalendarMarksTheFirstAndLastDay) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    EXPECT_EQ(w.board().Get("cal1").min, EncodeDate(2013, 3, 4));
    EXPECT_TRUE(w.cal1DateFill(EncodeDate(2013, 3, 4)).has_value());
    EXPECT_FALSE(w.cal1DateFill(EncodeDate(2013, 3, 6)).has_value());
    EXPECT_EQ(w.cal1DateStatus(EncodeDate(2013, 3, 4))->text, "Inicio");
    EXPECT_EQ(w.cal1DateStatus(EncodeDate(2013, 3, 5))->text, "Final");
}

TEST_F(MainWindow, LanguageKeysDecideTheTexts) {
    struct Case { const char* keys; const char* ok; const char* menu; } cases[] = {
        {"es=1\nen=0\nfr=0\n", "El archivo f.fgr fue cargado con exito", "Herramientas"},
        {"es=0\nen=1\nfr=0\n", "The file f.fgr was succefully loaded", "Tools"},
        {"es=0\nen=0\nfr=1\n", "Le fichier f.fgr à été chargé avec succès", "Outils"},
        {"es=1\nen=1\nfr=0\n", "The file f.fgr was succefully loaded", "Tools"},
        // No key true: nothing is written, the design texts stay.
        {"es=0\nen=0\nfr=0\n", "", "Tool"},
    };
    for (const auto& c : cases) {
        desktop_ = {};
        auto& w = Window(std::string("[lang]\n") + c.keys);
        ASSERT_TRUE(w.sButtonFgrClick(WriteFile("f.fgr", LevelFile(Flat(50, 300))))) << c.keys;
        EXPECT_EQ(w.board().Text("sLabelOk"), c.ok) << c.keys;
        EXPECT_EQ(w.board().Text("menu_t"), c.menu) << c.keys;
    }
}

TEST_F(MainWindow, LanguageMenuWritesTheKeysAndRestarts) {
    auto& w = Window();
    w.menu_enClick();
    EXPECT_FALSE(w.ini().ReadBool("lang", "es", true));
    EXPECT_TRUE(w.ini().ReadBool("lang", "en", false));
    EXPECT_EQ(desktop_.messages.back(), "To validate the language change the application will restart");
    EXPECT_EQ(desktop_.restarts, 1);
    EXPECT_TRUE(w.board().Get("menu_en").checked);
    EXPECT_FALSE(w.board().Get("menu_es").checked);
}

TEST_F(MainWindow, SelectingARefillRedrawsItsChart) {
    auto& w = Window();
    ASSERT_TRUE(w.sButtonFgrClick(WriteFile("camion.fgr", SimFile())));
    ASSERT_GE(w.data().refills.size(), 1u);
    w.sListBoxP1Click(0);
    EXPECT_EQ(w.board().Text("sLabelP3"), w.data().refills[0].litres + " lts.");
    const Series* total = w.charts().Get("Chart4").Find("Series11");
    ASSERT_EQ(total->points.size(), 41u);
    EXPECT_EQ(total->points.front().x, 0);
    EXPECT_EQ(total->points.back().x, 60);
    w.sListBoxP1Click(-1);  // nothing selected: nothing happens
    w.sListBoxP1Click(99);
}

}  // namespace
}  // namespace talvero
