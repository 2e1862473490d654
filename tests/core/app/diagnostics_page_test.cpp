/*
 * Checks the diagnostics page, which turns the status characters of a run into power, ignition,
 * engine, tank and GPS findings in up to three languages. Each test builds records through
 * Records, which also stores the tank-capacity header and the run's analysis in data_. RunStage
 * then fills the board's labels, lists, charts and map pages from that state, and the list click
 * handlers redraw the map for a picked event. The language flags live in the window's INI file and
 * can change between RunStage calls. The expected times show the records are 90 seconds apart.
 */
#include "app/diagnostics_page_model.h"

#include <gtest/gtest.h>

#include "../analysis/record_builder.h"
#include "../element_print.h"
#include "../pages/page_expect.h"
#include "../settings/ini_test_folder.h"
#include "app/analysis_settings.h"
#include "window_fixture.h"

namespace talvero {
namespace {

using test::Rec;
using test::Texts;

// An all-zero position, which the page treats as no fix and writes as "0,0".
constexpr const char* kNoFix = "0000.000,N,00000.000,W";
constexpr const char* kThere = "1930.000,N,09910.000,W";  // 19.5,-99.16667

// Status characters: power cut, ignition, engine and the three tank cuts; the rest 0.
struct Flags {
    // The fields follow the order of the status string, so a brace list such as {'0', '1', '1'}
    // sets power, ignition and engine, and designated fields such as .t1 leave the rest '0'.
    char power = '0', ignition = '0', engine = '0', t1 = '0', t2 = '0', t3 = '0';
    // Indexes 0, 1, 3, 9, 10 and 11 carry the six flags; index 2 and indexes 4 to 8 stay '0'.
    std::string Text() const {
        std::string s = "000000000000";
        s[0] = power;
        s[1] = ignition;
        s[3] = engine;
        s[9] = t1;
        s[10] = t2;
        s[11] = t3;
        return s;
    }
};

// Positions as the pages write them.
std::vector<std::string> PointTexts(const std::vector<GeoPoint>& points) {
    std::vector<std::string> texts;
    for (const GeoPoint& p : points) texts.push_back(p.Text());
    return texts;
}

// Holds one main window, the data a run reads and one page bound to both; each call to Records
// replaces the data of the previous call.
class DiagnosticsPageTest : public test::WindowTest {
  protected:
    // Records from 15/03/2012 08:00:00, one per entry; tank capacities in the header.
    void Records(const std::vector<Flags>& flags, const std::vector<std::string>& pos = {},
                 const char* cap1 = "400", const char* cap2 = "300", const char* cap3 = "0") {
        // Records are numbered from 1; each takes its position from pos while pos lasts, and
        // test::kHere after that.
        RecordList list;
        for (size_t i = 0; i < flags.size(); ++i)
            list.push_back(Rec(static_cast<int>(i) + 1, 100, flags[i].Text(), "0.0",
                               i < pos.size() ? pos[i] : test::kHere));
        // The analysis settings read the header, so the capacities decide which tanks count; a
        // capacity of "0" leaves tank 1 uninstalled in ALoneTankCutDuringTheWholeList.
        data_.file.header = test::Header(cap1, cap2, cap3);
        data_.file.table = testing::TableOf(list);
        // The run's analysis, which the page shows.
        data_.result = Analyse(data_.Records(),
                               ReadAnalysisSettings(window_.ini(), root_, data_.file.header));
    }
    // Builds one Flags per character, with only the power character set.
    std::vector<Flags> Power(const std::string& cuts) {
        std::vector<Flags> f(cuts.size());
        for (size_t i = 0; i < cuts.size(); ++i) f[i].power = cuts[i];
        return f;
    }
    void Languages(bool es, bool en, bool fr) {
        window_.ini().WriteBool("lang", "es", es);
        window_.ini().WriteBool("lang", "en", en);
        window_.ini().WriteBool("lang", "fr", fr);
    }
    // Turns exactly one language on and the other two off.
    void Language(Lang l) { Languages(l == Lang::es, l == Lang::en, l == Lang::fr); }

    const Board& B() const { return window_.board(); }
    const Series& S(ElementId chart, ElementId series) const {
        return *window_.charts().Get(chart).Find(series);
    }
    std::filesystem::path Maps(const char* page) const { return root_ / "maps" / page; }

    MainWindowModel& window_ = Window();  // before the context that borrows its parts
    WindowData data_;
    // Members are built in declaration order, so ctx_ finds window_ and data_ already made, and
    // page_ is built after the ctx_ it takes.
    WindowContext ctx_{window_.board(), window_.charts(), data_, window_.ini(), desktop_, env_};
    DiagnosticsPage page_{ctx_};
};

// With "00110" the cut is at index 2 and the return at index 4: two records of 90 s make 180
// seconds, and 180 / 3600 = 0.05 hours.
TEST_F(DiagnosticsPageTest, PowerCutOnceAndBack) {
    // Power-cut characters 0 0 1 1 0: a cut at record 3, a reconnection at record 5.
    Records(Power("00110"), {test::kHere, test::kHere, kThere, test::kHere, kNoFix});
    struct Case {
        Lang lang;
        Texts texts;
        std::vector<std::string> items;
    } cases[] = {
        {Lang::es,
         {{ui::kDiagPowerSummaryLabel,
           "El Equipo no fue conectado con la fuente de poder por 180 segundos o 0.05 horas."},
          {ui::kDiagPowerCutListCaptionLabel, "Seleccionar un evento de corte:"},
          {ui::kDiagPowerCutChartPowerAxis, "fuente de poder"},
          {ui::kDiagPowerCutChartTimeAxis, "tiempo"}},
         {"Fuente de poder cortada el 15/03/2012 08:03:00",
          "Fuente de poder reconnectada el 15/03/2012 08:06:00"}},
        {Lang::en,
         {{ui::kDiagPowerSummaryLabel,
           "The system wasn t connected to the power source for 180 seconds or 0.05 hours."},
          {ui::kDiagPowerCutListCaptionLabel, "Select a cut event:"},
          {ui::kDiagPowerCutChartPowerAxis, "power source"},
          {ui::kDiagPowerCutChartTimeAxis, "time"}},
         {"Power source Off on the  15/03/2012 08:03:00",
          "Power source On again on the 15/03/2012 08:06:00"}},
        {Lang::fr,
         {{ui::kDiagPowerSummaryLabel,
           "Le boitier n a pas été conencté a l alimentation pendant 180 secondes ou 0.05 heures."},
          {ui::kDiagPowerCutListCaptionLabel, "Sélectionner une coupure:"},
          {ui::kDiagPowerCutChartPowerAxis, "alimentation"},
          {ui::kDiagPowerCutChartTimeAxis, "temps"}},
         {"Alimentation coupée le 15/03/2012 08:03:00",
          "Alimentation reconnectée le 15/03/2012 08:06:00"}},
    };
    // One analysed run is shown in each language in turn, so each RunStage must rewrite every text
    // it owns.
    for (const Case& c : cases) {
        Language(c.lang);
        page_.RunStage();
        test::ExpectTexts(B(), c.texts, c.lang);
        EXPECT_EQ(B().Get(ui::kDiagPowerCutList).items, c.items) << test::LangName(c.lang);
        EXPECT_EQ(window_.charts().Get(ui::kDiagPowerCutChart).leftAxisTitle,
                  c.texts.at(ui::kDiagPowerCutChartPowerAxis));
    }
    for (ElementId name : {ui::kDiagPowerSourceTab, ui::kDiagPowerCutChart, ui::kDiagPowerCutList,
                           ui::kDiagPowerCutMap})
        EXPECT_TRUE(B().Visible(name)) << name;
    EXPECT_EQ(B().Text(ui::kDiagPowerOffWholeTripLabel), "");
    // The cut at index 2 is at kThere and the reconnection at index 4 has no fix, so the second
    // point reads "0,0".
    EXPECT_EQ(PointTexts(page_.GpsPow()), (std::vector<std::string>{"19.5,-99.16667", "0,0"}));

    const Series& s = S(ui::kDiagPowerCutChart, ui::kDiagPowerCutSeries);
    ASSERT_EQ(s.points.size(), 5u);
    std::vector<std::optional<uint32_t>> colours;
    for (const ChartPoint& p : s.points) {
        colours.push_back(p.colour);
        EXPECT_EQ(p.y, 1);
    }
    // A point is red while the power character is '1', and the x of the last point is the time of
    // its record.
    EXPECT_EQ(colours, (std::vector<std::optional<uint32_t>>{kGreen, kGreen, kRed, kRed, kGreen}));
    EXPECT_EQ(DateTimeToText(s.points[4].x), "15/03/2012 08:06:00");

    // The map shows the first cut.
    EXPECT_EQ(B().Text(ui::kDiagPowerCutMap), Maps("fp.html").string());
    EXPECT_NE(test::ReadBytes(Maps("fp.html")).find("19.5,-99.16667"), std::string::npos);
}

TEST_F(DiagnosticsPageTest, PowerOffDuringTheWholeList) {
    Records(Power("1111"));
    for (Lang l : kAllLangs) {
        Language(l);
        page_.RunStage();
        // The array is in es, en, fr order to match the cast of each Lang.
        const char* whole[] = {"La fuente de poder fue desconectada durante toda la ruta.",
                               "The power source was Off during the whole trip.",
                               "L'alimentation a été déconnectée pendant toute la route."};
        EXPECT_EQ(B().Text(ui::kDiagPowerOffWholeTripLabel), whole[static_cast<size_t>(l)]);
    }
    EXPECT_EQ(B().Get(ui::kDiagPowerOffWholeTripLabel).fontColor, kRed);
    EXPECT_TRUE(B().Get(ui::kDiagPowerCutList).items.empty());
    for (const ChartPoint& p : S(ui::kDiagPowerCutChart, ui::kDiagPowerCutSeries).points)
        EXPECT_EQ(p.colour, kRed);
    // No switch, so no place to map: no page that was never written.
    EXPECT_FALSE(B().Visible(ui::kDiagPowerCutMap));
    EXPECT_FALSE(std::filesystem::exists(Maps("fp.html")));

    // A cut that comes back is not a whole-trip cut: the label is emptied.
    Records(Power("1100"));
    page_.RunStage();
    EXPECT_EQ(B().Text(ui::kDiagPowerOffWholeTripLabel), "");
}

// Each case first runs a file with a cut, so the parts shown for it must be hidden again by the
// second run; pdate picks the date-time-reset wording and whether the power tab stays visible.
TEST_F(DiagnosticsPageTest, NoPowerCut) {
    struct Case {
        bool pdate;
        Lang lang;
        const char* text;
    } cases[] = {
        {false, Lang::es, "La fuente de poder fue conectada al 100%, sin reseteo de fecha hora"},
        {false, Lang::en,
         "The power source stayed connected 100% of the time, without any date time reset"},
        {false, Lang::fr,
         "L'alimentation est restée connectée 100% du temps, sans aucun reset de la date heure"},
        {true, Lang::es,
         "La fuente de poder fue conectada al 100%, pero hubo reseteo de fecha hora"},
        {true, Lang::en,
         "The power source stayed connected 100% of the time, but there was a date time reset"},
        {true, Lang::fr,
         "L'alimentation est restée connectée 100% du temps, mais il y a eu un reset de la date "
         "heure"},
    };
    for (const Case& c : cases) {
        // A run with a cut first, so that the no-cut run has something to hide.
        Language(c.lang);
        Records(Power("010"));
        data_.file.pdate = false;
        page_.RunStage();
        Records(Power("000"));
        data_.file.pdate = c.pdate;
        page_.RunStage();
        EXPECT_EQ(B().Text(ui::kDiagPowerSummaryLabel), c.text);
        EXPECT_EQ(B().Visible(ui::kDiagPowerSourceTab), c.pdate);
        if (c.pdate) {
            // Only the clock-reset label is left.
            EXPECT_EQ(B().Text(ui::kDiagPowerCutListCaptionLabel), "");
            for (ElementId name :
                 {ui::kDiagPowerCutChart, ui::kDiagPowerCutList, ui::kDiagPowerCutMap})
                EXPECT_FALSE(B().Visible(name)) << name;
            EXPECT_FALSE(window_.charts().Get(ui::kDiagPowerCutChart).visible);
        }
    }
}

// An event without a fix has no map: neither a map of 0, 0 nor the page of an earlier file.
// Each entry decides for itself, as on the refill and speed pages.
TEST_F(DiagnosticsPageTest, EventsWithoutAFixHideTheirMap) {
    // An earlier file whose first cut had a fix.
    Records(Power("0110"), {test::kHere, test::kHere, test::kHere, kThere});
    page_.RunStage();
    EXPECT_TRUE(B().Visible(ui::kDiagPowerCutMap));
    EXPECT_EQ(B().Text(ui::kDiagPowerCutMap), Maps("fp.html").string());

    // With "0101" the events are a cut at index 1, a reconnection at index 2 and a cut at index 3,
    // and only index 3 has a fix.
    Records(Power("0101"), {kNoFix, kNoFix, kNoFix, kThere});
    page_.RunStage();
    // Cuts are listed before reconnections, so the points follow indexes 1, 3, 2.
    EXPECT_EQ(PointTexts(page_.GpsPow()),
              (std::vector<std::string>{"0,0", "19.5,-99.16667", "0,0"}));
    EXPECT_FALSE(B().Visible(ui::kDiagPowerCutMap));
    page_.sListBoxDP1Click(1);  // the reconnection at record 4 has a fix
    EXPECT_EQ(B().Get(ui::kDiagPowerCutList).itemIndex, 1);
    EXPECT_TRUE(B().Visible(ui::kDiagPowerCutMap));
    EXPECT_NE(test::ReadBytes(Maps("fp.html")).find("19.5,-99.16667"), std::string::npos);
    // Entry 2 has no fix, so the map hides again.
    page_.sListBoxDP1Click(2);
    EXPECT_FALSE(B().Visible(ui::kDiagPowerCutMap));

    // Tank sensors: the same for the first event and for a picked one.
    std::vector<Flags> tanks(4);
    tanks[1].t1 = tanks[2].t1 = '1';
    Records(tanks, {test::kHere, kThere, kThere, test::kHere});
    page_.RunStage();
    EXPECT_TRUE(B().Visible(ui::kDiagTankCutMap));
    EXPECT_NE(test::ReadBytes(Maps("st.html")).find("19.5,-99.16667"), std::string::npos);
    Records(tanks, {test::kHere, kNoFix, kNoFix, test::kHere});
    page_.RunStage();
    EXPECT_FALSE(B().Visible(ui::kDiagTankCutMap));
    page_.sListBoxDT1Click(1);
    EXPECT_TRUE(B().Visible(ui::kDiagTankCutMap));
    EXPECT_NE(test::ReadBytes(Maps("st.html")).find("19.4326,-99.125"), std::string::npos);
}

TEST_F(DiagnosticsPageTest, PickingAPowerEvent) {
    // The cut at index 1 is at kHere and the reconnection at index 3 is at kThere, so picking
    // entry 1 maps kThere.
    Records(Power("0110"), {test::kHere, test::kHere, test::kHere, kThere});
    page_.RunStage();
    page_.sListBoxDP1Click(1);  // the reconnection at record 4
    EXPECT_EQ(B().Get(ui::kDiagPowerCutList).itemIndex, 1);
    EXPECT_EQ(B().Text(ui::kDiagPowerCutMap), Maps("fp.html").string());
    EXPECT_NE(test::ReadBytes(Maps("fp.html")).find("19.5,-99.16667"), std::string::npos);
    // A line the list does not hold changes nothing.
    std::filesystem::remove(Maps("fp.html"));
    page_.sListBoxDP1Click(2);
    page_.sListBoxDP1Click(-1);
    EXPECT_EQ(B().Get(ui::kDiagPowerCutList).itemIndex, 1);
    EXPECT_FALSE(std::filesystem::exists(Maps("fp.html")));
}

// With two languages on, the lines are written once, in English here; cuts come before
// reconnections, hence 08:01:30 and 08:04:30 before 08:03:00.
TEST_F(DiagnosticsPageTest, SeveralLanguagesLeaveOneSetOfLines) {
    Records(Power("0101"));
    Languages(true, true, false);
    page_.RunStage();
    EXPECT_EQ(B().Get(ui::kDiagPowerCutList).items,
              (std::vector<std::string>{"Power source Off on the  15/03/2012 08:01:30",
                                        "Power source Off on the  15/03/2012 08:04:30",
                                        "Power source On again on the 15/03/2012 08:03:00"}));
}

TEST_F(DiagnosticsPageTest, NoLanguageWritesNoTextButStillDecides) {
    Records(Power("0110"));
    Languages(false, false, false);
    // The labels are read before the run so the test can show that RunStage leaves them as they
    // were, while the tab and the four chart points are still set.
    const std::string dr1 = B().Text(ui::kDiagPowerSummaryLabel),
                      dr2 = B().Text(ui::kDiagIgnitionSummaryLabel);
    page_.RunStage();
    EXPECT_EQ(B().Text(ui::kDiagPowerSummaryLabel), dr1);
    EXPECT_EQ(B().Text(ui::kDiagIgnitionSummaryLabel), dr2);
    EXPECT_TRUE(B().Get(ui::kDiagPowerCutList).items.empty());
    EXPECT_TRUE(B().Visible(ui::kDiagPowerSourceTab));
    EXPECT_EQ(S(ui::kDiagPowerCutChart, ui::kDiagPowerCutSeries).points.size(), 4u);
}

// Each case is analysed once and shown in all three languages. In case 2, ignition and engine each
// change between the two records, tank 1 is cut at the first record only and the second record has
// no fix. Case 3 checks only the GPS text for a run with no fix at all.
TEST_F(DiagnosticsPageTest, Summary) {
    struct Case {
        std::vector<Flags> flags;
        std::vector<std::string> pos;
        Texts es, en, fr;
    } cases[] = {
        {{{'0', '1', '1'}, {'0', '1', '1'}},  // constant 1: disconnected, like constant 0
         {test::kHere, test::kHere},
         {{ui::kDiagIgnitionSummaryLabel, "El sensor de ignicion es desconectado"},
          {ui::kDiagEngineSummaryLabel, "El sensor del motor es desconectado"},
          {ui::kDiagTankSummaryLabel, "No hubo problemas con los tanques"},
          {ui::kDiagGpsSummaryLabel, "El Gps function corectamente"}},
         {{ui::kDiagIgnitionSummaryLabel, "The ignition sensor is disconnected"},
          {ui::kDiagEngineSummaryLabel, "The engine sensor is disconnected"},
          {ui::kDiagTankSummaryLabel, "There were no problems with the fuel tanks"},
          {ui::kDiagGpsSummaryLabel, "The GPS is working OK."}},
         {{ui::kDiagIgnitionSummaryLabel, "Le senseur d'ignition est déconnecté"},
          {ui::kDiagEngineSummaryLabel, "Le senseur moteur est déconnecté."},
          {ui::kDiagTankSummaryLabel, "Il n'y a eu aucun problème au niveau des réservoirs"},
          {ui::kDiagGpsSummaryLabel, "Le GPS a fonctionné comme prévu"}}},
        {{{'0', '1', '0', '1'}, {'0', '0', '1'}},
         {test::kHere, kNoFix},
         {{ui::kDiagIgnitionSummaryLabel, "El sensor de ignicion funciono"},
          {ui::kDiagEngineSummaryLabel, "El sensor del motor funciono"},
          {ui::kDiagTankSummaryLabel, "Hubo problemas con los tanques"},
          {ui::kDiagGpsSummaryLabel, "Hubo problemas con el gps"}},
         {{ui::kDiagIgnitionSummaryLabel, "The ignition sensor is working OK"},
          {ui::kDiagEngineSummaryLabel, "The engine sensor is working OK"},
          {ui::kDiagTankSummaryLabel, "There were problems with the fuel tanks"},
          {ui::kDiagGpsSummaryLabel, "There were problems with the GPS"}},
         {{ui::kDiagIgnitionSummaryLabel, "Le senseur d'ignition fonctionne à 100%"},
          {ui::kDiagEngineSummaryLabel, "Le senseur moteur a fonctionné à 100%"},
          {ui::kDiagTankSummaryLabel, "Il y a eu des problèmes au niveau des réservoirs"},
          {ui::kDiagGpsSummaryLabel, "Il y a eu des problèmes avec le GPS"}}},
        {{{}, {}},
         {kNoFix, kNoFix},
         {{ui::kDiagGpsSummaryLabel, "No hay Gps conectado al equipo"}},
         {{ui::kDiagGpsSummaryLabel, "There are no GPOS connected"}},
         {{ui::kDiagGpsSummaryLabel, "Le GPS n'est pas connecté au système"}}},
    };
    for (const Case& c : cases) {
        Records(c.flags, c.pos);
        for (Lang l : kAllLangs) {
            Language(l);
            page_.RunStage();
            test::ExpectTexts(B(), l == Lang::es ? c.es : l == Lang::en ? c.en : c.fr, l);
        }
    }
}

TEST_F(DiagnosticsPageTest, HelpPagesForSignalsThatNeverChange) {
    // Ignition stays '1' in all three records, so its help tab and page show; the engine goes 0,
    // 1, 0 and its tab stays hidden. The second run swaps the two.
    Records({{'0', '1', '0'}, {'0', '1', '1'}, {'0', '1', '0'}});
    page_.RunStage();
    EXPECT_TRUE(B().Visible(ui::kDiagIgnitionTab));
    EXPECT_EQ(B().Text(ui::kDiagIgnitionHelpBrowser), "http://web.test/talv_IGN_ES.html");
    EXPECT_TRUE(B().Visible(ui::kDiagIgnitionHelpBrowser));
    EXPECT_FALSE(B().Visible(ui::kDiagEngineTab));

    Records({{'0', '0', '0'}, {'0', '1', '0'}});
    page_.RunStage();
    EXPECT_FALSE(B().Visible(ui::kDiagIgnitionTab));
    EXPECT_TRUE(B().Visible(ui::kDiagEngineTab));
    EXPECT_EQ(B().Text(ui::kDiagEngineHelpBrowser), "http://web.test/talv_MOT_ES.html");
}

TEST_F(DiagnosticsPageTest, ThreeTanksOnlyTank1CutOnce) {
    // Tank 1 is cut at index 1 and back at index 2, which is 90 s or 1.5 minutes; capacities 400,
    // 300 and 200 install all three tanks.
    Records({{}, {.t1 = '1'}, {}}, {test::kHere, kThere, test::kHere}, "400", "300", "200");
    for (Lang l : kAllLangs) {
        // The tank texts are Spanish in every language.
        Language(l);
        page_.RunStage();
        EXPECT_EQ(B().Text(ui::kDiagTank1CutLabel),
                  "El Equipo no fue conectado al tanque 1 por 1.5 minutos.");
        EXPECT_EQ(B().Text(ui::kDiagTank2CutLabel),
                  "EL tanque 2 fue conectado al 100%, sin ningun corte.");
        EXPECT_EQ(B().Text(ui::kDiagTank3CutLabel),
                  "EL tanque 3 fue conectado al 100%, sin ningun corte.");
        EXPECT_EQ(B().Get(ui::kDiagTankCutList).items,
                  (std::vector<std::string>{"Tanque 1 cortado el 15/03/2012 08:01:30",
                                            "Tanque 1 reconnectado el 15/03/2012 08:03:00"}));
    }
    EXPECT_TRUE(B().Visible(ui::kDiagTankTab));
    EXPECT_EQ(B().Get(ui::kDiagTank2CutLabel).fontColor, kGreen);
    EXPECT_EQ(B().Get(ui::kDiagTank3CutLabel).fontColor, kGreen);
    EXPECT_EQ(B().Get(ui::kDiagTankCutList).itemIndex, 0);
    EXPECT_TRUE(B().Visible(ui::kDiagTankCutList));
    EXPECT_TRUE(B().Visible(ui::kDiagTankCutListCaptionLabel));
    // The cut was at kThere and the reconnection at kHere.
    EXPECT_EQ(PointTexts(page_.ListCoor()),
              (std::vector<std::string>{"19.5,-99.16667", "19.4326,-99.125"}));
    EXPECT_EQ(page_.Tanks().tanks[0].switches.cuts, (std::vector<int>{2}));

    const Chart& chart = window_.charts().Get(ui::kDiagTankCutChart);
    EXPECT_TRUE(chart.legendVisible);
    // Each tank has its own series at a y equal to its number, red only where tank 1 is cut.
    ElementId names[] = {ui::kDiagTank1CutSeries, ui::kDiagTank2CutSeries, ui::kDiagTank3CutSeries};
    for (int k = 0; k < 3; ++k) {
        const Series& s = *chart.Find(names[k]);
        EXPECT_TRUE(s.active) << names[k];
        ASSERT_EQ(s.points.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(s.points[i].y, k + 1);
            EXPECT_EQ(s.points[i].colour, k == 0 && i == 1 ? kRed : kGreen) << names[k] << i;
        }
    }
    EXPECT_EQ(B().Text(ui::kDiagTankCutMap), Maps("st.html").string());
    EXPECT_NE(test::ReadBytes(Maps("st.html")).find("19.5,-99.16667"), std::string::npos);

    // Entry 1 is the reconnection at kHere.
    page_.sListBoxDT1Click(1);
    EXPECT_EQ(B().Get(ui::kDiagTankCutList).itemIndex, 1);
    EXPECT_NE(test::ReadBytes(Maps("st.html")).find("19.4326,-99.125"), std::string::npos);
}

TEST_F(DiagnosticsPageTest, ALoneTankCutDuringTheWholeList) {
    // Only tank 2 is installed; its series is off in the design and must be switched on.
    Records({{.t1 = '1', .t2 = '1'}, {.t2 = '1'}, {.t2 = '1'}}, {}, "0", "300", "0");
    page_.RunStage();
    // Uninstalled tanks get empty labels.
    EXPECT_EQ(B().Text(ui::kDiagTank1CutLabel), "");
    EXPECT_EQ(B().Text(ui::kDiagTank2CutLabel),
              "EL tanque 2 fue desconectado durante toda la ruta.");
    EXPECT_EQ(B().Get(ui::kDiagTank2CutLabel).fontColor, kRed);
    EXPECT_EQ(B().Text(ui::kDiagTank3CutLabel), "");
    // No event to list.
    EXPECT_TRUE(B().Get(ui::kDiagTankCutList).items.empty());
    EXPECT_FALSE(B().Visible(ui::kDiagTankCutList));
    EXPECT_FALSE(B().Visible(ui::kDiagTankCutListCaptionLabel));
    // There is no event, so there are no coordinates and no st.html.
    EXPECT_TRUE(page_.ListCoor().empty());
    EXPECT_FALSE(std::filesystem::exists(Maps("st.html")));

    const Chart& chart = window_.charts().Get(ui::kDiagTankCutChart);
    EXPECT_FALSE(chart.legendVisible);
    EXPECT_FALSE(chart.Find(ui::kDiagTank1CutSeries)->active);
    EXPECT_TRUE(
        chart.Find(ui::kDiagTank1CutSeries)->points.empty());  // tank 1's flag does not count
    EXPECT_TRUE(chart.Find(ui::kDiagTank2CutSeries)->active);
    EXPECT_EQ(chart.Find(ui::kDiagTank2CutSeries)->points.size(), 3u);
    EXPECT_FALSE(chart.Find(ui::kDiagTank3CutSeries)->active);
    EXPECT_EQ(page_.Tanks().tanks[0].installed, false);
}

// The cut runs from index 1 for cutRecords records of 90 s each: 5 give 450 s or 7.5 minutes, 40
// give 3600 s or 1 hour, 60 give 5400 s or 1 hour 30 minutes, and 1000 give 90000 s or 1 day 1
// hour.
TEST_F(DiagnosticsPageTest, TankCutDurations) {
    struct Case {
        int cutRecords;
        const char* text;
    } cases[] = {
        {5, "El Equipo no fue conectado al tanque 1 por 7.5 minutos."},
        {40, "El Equipo no fue conectado al tanque 1 por 1 horas."},
        {60, "El Equipo no fue conectado al tanque 1 por 1 horas con 30 minutos."},
        {1000, "El Equipo no fue conectado al tanque 1 por 1 dias con 1 hora."},
    };
    for (const Case& c : cases) {
        // A clear record before and after the cut gives one cut and one reconnection, hence two
        // list items.
        std::vector<Flags> f(static_cast<size_t>(c.cutRecords) + 2);
        for (int i = 1; i <= c.cutRecords; ++i) f[static_cast<size_t>(i)].t1 = '1';
        Records(f);
        page_.RunStage();
        EXPECT_EQ(B().Text(ui::kDiagTank1CutLabel), c.text);
        EXPECT_EQ(B().Get(ui::kDiagTankCutList).items.size(), 2u);
    }
}

TEST_F(DiagnosticsPageTest, NoTankCutKeepsTheTankPageHidden) {
    // This run has a reconnection at index 1, which shows the tank tab and fills ListCoor; the
    // second run has no tank flag at all.
    Records({{.t1 = '1'}, {}});
    page_.RunStage();
    ASSERT_TRUE(B().Visible(ui::kDiagTankTab));
    ASSERT_FALSE(page_.ListCoor().empty());
    Records({{}, {}});
    page_.RunStage();
    EXPECT_FALSE(B().Visible(ui::kDiagTankTab));
    EXPECT_EQ(B().Text(ui::kDiagTankSummaryLabel), "No hubo problemas con los tanques");
    // listcoor is new for every run; a pick on the old list maps nothing.
    EXPECT_TRUE(page_.ListCoor().empty());
    std::filesystem::remove(Maps("st.html"));
    page_.sListBoxDT1Click(0);
    EXPECT_FALSE(std::filesystem::exists(Maps("st.html")));
}

TEST_F(DiagnosticsPageTest, Gps) {
    // One of three records has a fix, so 1/3 shows as 33 percent.
    Records({{}, {}, {}}, {test::kHere, kNoFix, kNoFix});
    struct Case {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kDiagGpsConnectedPercentLabel, "El gps fue conectado al 33 porciento"},
          {ui::kDiagGpsSelectedLogGroup, " Registro Seleccionado "},
          {ui::kDiagGpsSelectedLogLabel, "No hay registros seleccionados !"}}},
        {Lang::en,
         {{ui::kDiagGpsConnectedPercentLabel, "The GPS was connected at 33 percent"},
          {ui::kDiagGpsSelectedLogGroup, " Selected log "},
          {ui::kDiagGpsSelectedLogLabel, "No log has been selected !"}}},
        {Lang::fr,
         {{ui::kDiagGpsConnectedPercentLabel, "Le GPS est resté connecté pour 33 % du temps"},
          {ui::kDiagGpsSelectedLogGroup, " Registre Sélectionné "},
          {ui::kDiagGpsSelectedLogLabel, "Aucun registre n'a été sélectionné !"}}},
    };
    for (const Case& c : cases) {
        Language(c.lang);
        page_.RunStage();
        test::ExpectTexts(B(), c.texts, c.lang);
    }
    EXPECT_TRUE(B().Visible(ui::kDiagGpsTab));
    // The no-fix list gives the times of indexes 1 and 2.
    EXPECT_EQ(B().Get(ui::kDiagGpsNoFixList).items,
              (std::vector<std::string>{"15/03/2012 08:01:30", "15/03/2012 08:03:00"}));
    page_.sListBoxDGps1Click(1);
    EXPECT_EQ(B().Text(ui::kDiagGpsSelectedLogLabel), "15/03/2012 08:03:00");
    // Index 2 is past the end of the list, so the label keeps the last pick.
    page_.sListBoxDGps1Click(2);
    EXPECT_EQ(B().Text(ui::kDiagGpsSelectedLogLabel), "15/03/2012 08:03:00");

    // Every record with a fix: the sub-page goes.
    Records({{}, {}});
    page_.RunStage();
    EXPECT_FALSE(B().Visible(ui::kDiagGpsTab));
}

}  // namespace
}  // namespace talvero
