/*
 * Checks the period page over the fixture's hundred records and one refill. RunStage sets the time
 * line to the analysed span and clears the last analysis, and moving the section fills the start,
 * end and duration labels. The analyse button reads the records strictly inside the section in
 * place and fills the figures, the chart and the route page. It enables the geofence and marker
 * buttons only for short stretches, and every text is checked in each language. Ready opens the
 * window, loads the records and refills, builds a page and runs its stage; tests then move the
 * section with time2SectionPositionChanging before sButtonL1Click, since the analysis reads the
 * section that call set.
 */
#include "app/period_page_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "../pages/page_expect.h"
#include "pages/period_page.h"
#include "period_fixture.h"

namespace talvero {
namespace {

using test::ExpectTexts;
using test::Rec;
using test::RecordTime;
using test::Texts;

// Flag texts for Rec: on the period chart, points of records with kEngineOff are black and those
// with kEngineOn red.
constexpr const char* kEngineOff = "000000000000";
constexpr const char* kEngineOn = "000100000000";

// 100 records: 10 at 500, 40 at 450, a refill of 150 at record 51, 40 at 550, 10 at 400;
// 40 of them at 27 knots (50 km/h), 50 km in all; the engine runs from record 11 on.
RecordList HundredRecords() {
    RecordList list;
    for (int n = 1; n <= 100; ++n) {
        // The rise from 450 to 550 falls at record 51, where Ready places the refill of 150.
        int level = n <= 10 ? 500 : n <= 50 ? 450 : n <= 90 ? 550 : 400;
        // Records 21 to 60 move: 40 records 90 s apart at 50 km/h give 40 × 1.25 km = 50 km.
        bool moving = n > 20 && n <= 60;
        list.push_back(Rec(n, level, n <= 10 ? kEngineOff : kEngineOn, moving ? "27.0" : "0.0"));
    }
    return list;
}

// A refill at a record's time with only record, time and litres set; its other fields keep their
// defaults.
FuelEvent Refill(int record, int litres) {
    FuelEvent e;
    e.record = record;
    e.time = RecordTime(record);
    e.litres = litres;
    return e;
}

// The twelve result labels that RunStage must blank.
ElementId kResultLabels[] = {
    ui::kPeriodStartLabel,      ui::kPeriodEndLabel,          ui::kPeriodDurationLabel,
    ui::kPeriodDistanceLabel,   ui::kPeriodAverageSpeedLabel, ui::kPeriodMaxSpeedLabel,
    ui::kPeriodStartLevelLabel, ui::kPeriodEndLevelLabel,     ui::kPeriodConsumptionLabel,
    ui::kPeriodYieldLabel,      ui::kPeriodRefillCountLabel,  ui::kPeriodRefillLitresLabel};

class PeriodPageTest : public test::PeriodWindowTest {
  protected:
    // A run's stage over HundredRecords, then the section around all of them.
    PeriodPage& Ready(const std::string& langs = "es=1\nen=0\nfr=0\n") {
        Open(langs);
        SetList(HundredRecords());
        // The refill at record 51, as a run over these records would report it.
        data_.result.refills = {Refill(51, 150)};
        page_ = std::make_unique<PeriodPage>(*ctx_);
        // RunStage sets the time line from data_.result, so it must follow SetList.
        page_->RunStage();
        return *page_;
    }
    // One second either side of the first and last record, so every record lies strictly inside
    // the section.
    void ChooseAll() {
        page_->time2SectionPositionChanging(AddSeconds(RecordTime(1), -1),
                                            AddSeconds(RecordTime(100), 1));
    }
    std::unique_ptr<PeriodPage> page_;
};

TEST_F(PeriodPageTest, RunStageSetsTheTimeLineOverTheAnalysedSpan) {
    PeriodPage& page = Ready();
    const Board& b = board();
    // Min and max come from the first and last record times left by SetList.
    EXPECT_EQ(b.Get(ui::kPeriodTimeLine).min, RecordTime(1));
    EXPECT_EQ(b.Get(ui::kPeriodTimeLine).max, RecordTime(100));
    EXPECT_EQ(b.Get(ui::kTimeLineSectionStart).value, RecordTime(1));
    EXPECT_EQ(b.Get(ui::kTimeLineSectionEnd).value, RecordTime(100));
    // Record 100 comes 99 × 90 = 8910 s, or 2 h 28 min 30 s, after 08:00, and this label shows
    // seconds.
    EXPECT_EQ(b.Text(ui::kTimeLineSectionEnd), "15/03/2012 10:28:30");
    // The indicators show minutes only and carry their caption.
    EXPECT_EQ(b.Text(ui::kTimeLineIndicatorStart), "Inica a las: 15/03/2012 08:00");
    EXPECT_EQ(b.Text(ui::kTimeLineIndicatorEnd), "Acaba a las: 15/03/2012 10:28");
    EXPECT_EQ(b.Get(ui::kTimeLineIndicatorEnd).value, RecordTime(100));
    EXPECT_EQ(page.timeLine().sectionStart, RecordTime(1));
    // Under 1000 records the marks show only the time of day.
    EXPECT_EQ(page.timeLine().subdivisionFormat, "hh:mm");
    EXPECT_EQ(b.Text(ui::kTimeLineSubdivisionFormat), "hh:mm");
}

TEST_F(PeriodPageTest, SubdivisionMarksCarryTheDayFromOneThousandRecords) {
    Open();
    // A page built here, so one page can run its stage over two lists in turn.
    PeriodPage page(*ctx_);
    // The format changes at exactly 1000 records; 999 still keep hh:mm.
    for (auto [n, format] : {std::pair{999, "hh:mm"}, std::pair{1000, "dd/mm hh:mm"}}) {
        // n records, each at level 300, so only the count changes between the two runs.
        SetList(test::LevelList(std::vector<int>(static_cast<size_t>(n), 300)));
        page.RunStage();
        EXPECT_EQ(page.timeLine().subdivisionFormat, format) << n;
        EXPECT_EQ(board().Text(ui::kTimeLineSubdivisionFormat), format) << n;
    }
    // 1000 records end 24 h 58 min 30 s after the first.
    EXPECT_EQ(board().Text(ui::kTimeLineIndicatorEnd), "Acaba a las: 16/03/2012 08:58");
}

TEST_F(PeriodPageTest, PageAndTimeLineTextsInEachLanguage) {
    struct Case {
        const char* langs;
        Lang lang;
        Texts texts;
    } cases[] = {
        {"es=1\nen=0\nfr=0\n",
         Lang::es,
         {{ui::kPeriodSelectionGroup, " Seleccionar un periodo en la linea de tiempo arriba "},
          {ui::kPeriodStartCaptionLabel, "El periodo inicia el:"},
          {ui::kPeriodEndCaptionLabel, "Y acaba el:"},
          {ui::kPeriodDurationCaptionLabel, "Duracion del periodo:"},
          {ui::kPeriodAnalyseButton, "Analizar el periodo"},
          {ui::kPeriodCreateGeofenceButton, "Crear una Geocerca"},
          {ui::kPeriodCreateMarkerButton, "Crear un Marcador"},
          {ui::kPeriodScreenCaptureButton, "Capturar Pantalla"},
          {ui::kTimeLineIndicatorStart, "Inica a las: 15/03/2012 08:00"}}},
        {"es=0\nen=1\nfr=0\n",
         Lang::en,
         {{ui::kPeriodSelectionGroup, " Select a period from the here above time line "},
          {ui::kPeriodStartCaptionLabel, "Period start on the:"},
          {ui::kPeriodEndCaptionLabel, "Period ends on the:"},
          {ui::kPeriodDurationCaptionLabel, "Period duration:"},
          {ui::kPeriodAnalyseButton, "Analyze the period"},
          {ui::kPeriodCreateGeofenceButton, "Create a Geofence"},
          {ui::kPeriodCreateMarkerButton, "Create a Marker"},
          {ui::kPeriodScreenCaptureButton, "Screen Capture"},
          {ui::kTimeLineIndicatorStart, "Starts at: 15/03/2012 08:00"},
          {ui::kTimeLineIndicatorEnd, "Ends at: 15/03/2012 10:28"}}},
        {"es=0\nen=0\nfr=1\n",
         Lang::fr,
         {{ui::kPeriodSelectionGroup, " Sélectionner une période sur la ligne de temps ci-avant"},
          {ui::kPeriodStartCaptionLabel, "La période débute le:"},
          {ui::kPeriodEndCaptionLabel, "Et termine le:"},
          {ui::kPeriodDurationCaptionLabel, "Durée de la période:"},
          {ui::kPeriodAnalyseButton, "Analyser la période"},
          {ui::kPeriodCreateGeofenceButton, "Créer une Géozone"},
          {ui::kTimeLineIndicatorStart, "Débute le: 15/03/2012 08:00"},
          {ui::kTimeLineIndicatorEnd, "Termine le: 15/03/2012 10:28"}}},
        // Both: English over Spanish.
        {"es=1\nen=1\nfr=0\n",
         Lang::en,
         {{ui::kPeriodStartCaptionLabel, "Period start on the:"},
          {ui::kPeriodCreateGeofenceButton, "Create a Geofence"}}},
    };
    // Ready builds a new page for each case, so nothing carries over from the language before.
    for (const Case& c : cases) {
        Ready(c.langs);
        ExpectTexts(board(), c.texts, c.lang);
    }
}

TEST_F(PeriodPageTest, RunStageClearsTheDetailsOfTheLastAnalysis) {
    PeriodPage& page = Ready();
    ChooseAll();
    // An analysis first, so RunStage has something to clear.
    page.sButtonL1Click();
    // Guards the checks below: an empty list before RunStage would prove nothing.
    ASSERT_FALSE(page.listtl().empty());
    page.RunStage();
    const Board& b = board();
    for (ElementId name : kResultLabels) EXPECT_EQ(b.Text(name), "") << name;
    EXPECT_FALSE(b.Visible(ui::kPeriodChart));
    EXPECT_FALSE(charts().Get(ui::kPeriodChart).visible);
    EXPECT_FALSE(b.Visible(ui::kPeriodTrackMap));
    // The analyse button is disabled again too, until a section is chosen.
    for (ElementId name : {ui::kPeriodAnalyseButton, ui::kPeriodCreateGeofenceButton,
                           ui::kPeriodCreateMarkerButton, ui::kPeriodScreenCaptureButton})
        EXPECT_FALSE(b.Enabled(name)) << name;
    // The stretch, the figures and the analysis position are all dropped as well.
    EXPECT_TRUE(page.listtl().empty());
    EXPECT_FALSE(page.figures());
    EXPECT_FALSE(page.anaPosition());
}

TEST_F(PeriodPageTest, MovingTheSectionShowsThePeriodInMinutes) {
    PeriodPage& page = Ready();
    // Record 3 is at 08:03:00 and record 63 at 09:33:00 (62 × 90 s = 1 h 33 min after 08:00); 20 s
    // and 45 s later give the section ends.
    DateTime start = AddSeconds(RecordTime(3), 20), end = AddSeconds(RecordTime(63), 45);
    page.time2SectionPositionChanging(start, end);
    const Board& b = board();
    EXPECT_EQ(page.datetli(), start);
    EXPECT_EQ(page.datetlf(), end);
    // Choosing a section is what enables the analysis.
    EXPECT_TRUE(b.Enabled(ui::kPeriodAnalyseButton));
    EXPECT_EQ(b.Text(ui::kPeriodStartLabel), "15/03/2012 08:03");  // 08:03:20
    EXPECT_EQ(b.Text(ui::kPeriodEndLabel), "15/03/2012 09:33");    // 09:33:45
    EXPECT_EQ(b.Text(ui::kPeriodDurationLabel), "1 h 31 min");     // 1.51 h
    for (ElementId name : {ui::kPeriodStartLabel, ui::kPeriodDistanceLabel,
                           ui::kPeriodAverageSpeedLabel, ui::kPeriodYieldLabel})
        EXPECT_EQ(b.Get(name).fontColor, kPeriodLabelColour) << name;
    // A section change gives the refill count label no colour.
    EXPECT_FALSE(b.Get(ui::kPeriodRefillCountLabel).fontColor);
    // The section ends are written back to the time line as given.
    EXPECT_EQ(b.Get(ui::kTimeLineSectionStart).value, start);
    EXPECT_EQ(b.Get(ui::kTimeLineSectionEnd).value, end);
    EXPECT_EQ(b.Get(ui::kPeriodTimeLine).min, RecordTime(1));  // the range stays
}

TEST_F(PeriodPageTest, AnalysisTextsInEachLanguage) {
    struct Case {
        const char* langs;
        Lang lang;
        Texts texts;
    } cases[] = {
        {"es=1\nen=0\nfr=0\n",
         Lang::es,
         {{ui::kPeriodRefillCountLabel, "Nb de Cargas: 1"},
          {ui::kPeriodRefillLitresLabel, "Combustible Cargado: 150 lts"},
          {ui::kPeriodDistanceLabel, "Distancia Recorida: 50 km"},
          {ui::kPeriodAverageSpeedLabel, "Velocidad promedio: 50 km/h"},
          {ui::kPeriodMaxSpeedLabel, "Velocidad Max: 50 km/h"},
          {ui::kPeriodStartLevelLabel, "Al Inico: 500 litros"},
          {ui::kPeriodEndLevelLabel, "Al Final: 400 litros"},
          {ui::kPeriodConsumptionLabel, "Consumo: 250litros"},
          {ui::kPeriodYieldLabel, "Rendimiento: 0.2 Km/l"},
          {ui::kPeriodEngineOffLegendLabel, "Total tanque = Motor Apagado"},
          {ui::kPeriodEngineOnLegendLabel, "Total tanque = Motor Encendido"},
          {ui::kPeriodChartLitresAxis, "litros"},
          {ui::kPeriodChartTimeAxis, "tiempo"},
          {ui::kPeriodTank2Series, "Tanque 2"},
          {ui::kPeriodSpeedSeries, "Velocidad"}}},
        {"es=0\nen=1\nfr=0\n",
         Lang::en,
         {{ui::kPeriodRefillCountLabel, "Nb of Refills: 1"},
          {ui::kPeriodRefillLitresLabel, "Fuel Refilled: 150 lts"},
          {ui::kPeriodDistanceLabel, "Distance travelled: 50 km"},
          {ui::kPeriodAverageSpeedLabel, "Average Speed: 50 km/h"},
          {ui::kPeriodMaxSpeedLabel, "Max Speed: 50 km/h"},
          {ui::kPeriodStartLevelLabel, "At Start: 500 litros"},
          {ui::kPeriodEndLevelLabel, "At end: 400 litros"},
          {ui::kPeriodConsumptionLabel, "Consumption: 250 litros"},
          {ui::kPeriodYieldLabel, "Route's yield:  0.2 km/lts"},
          {ui::kPeriodEngineOffLegendLabel, "Total tank = Engine Off"},
          {ui::kPeriodEngineOnLegendLabel, "Total tank = Engine On"},
          {ui::kPeriodChartLitresAxis, "liters"},
          {ui::kPeriodChartTimeAxis, "time"},
          {ui::kPeriodTank1Series, "Tank 1"},
          {ui::kPeriodTank2Series, "tank 2"},
          {ui::kPeriodTotalTankSeries, "Total Tank"},
          {ui::kPeriodSpeedSeries, "Speed"}}},
        {"es=0\nen=0\nfr=1\n",
         Lang::fr,
         {{ui::kPeriodRefillCountLabel, "Nb de Recharges: 1"},
          {ui::kPeriodRefillLitresLabel, "Carburant Chargé: 150 lts"},
          {ui::kPeriodDistanceLabel, "Distance Parcourue: 50 km"},
          {ui::kPeriodAverageSpeedLabel, "Vitesse Moyenne: 50 km/h"},
          {ui::kPeriodMaxSpeedLabel, "Vitesse Max 50 km/h"},
          {ui::kPeriodStartLevelLabel, "Au debut: 500 litros"},
          {ui::kPeriodEndLevelLabel, "A la fin: 400 litros"},
          {ui::kPeriodConsumptionLabel, "Consommation: 250 litros"},
          {ui::kPeriodYieldLabel, "Rendement:  0.2 km/lts"},
          {ui::kPeriodEngineOffLegendLabel, "Total réservoir = Moteur Eteint"},
          {ui::kPeriodEngineOnLegendLabel, "Total réservoir = Moteur Allumé"},
          {ui::kPeriodChartLitresAxis, "litres"},
          {ui::kPeriodChartTimeAxis, "temps"},
          {ui::kPeriodTank2Series, "Réservoir 2"},
          {ui::kPeriodTotalTankSeries, "Total Réservoirs"},
          {ui::kPeriodSpeedSeries, "Vitesse"}}},
        // English over Spanish: English texts, the same figures.
        {"es=1\nen=1\nfr=0\n",
         Lang::en,
         {{ui::kPeriodRefillCountLabel, "Nb of Refills: 1"},
          {ui::kPeriodConsumptionLabel, "Consumption: 250 litros"}}},
    };
    for (const Case& c : cases) {
        // A fresh analysis of the whole run for each language.
        PeriodPage& page = Ready(c.langs);
        ChooseAll();
        page.sButtonL1Click();
        ExpectTexts(board(), c.texts, c.lang);
        const Chart& chart = charts().Get(ui::kPeriodChart);
        // The chart's axis and series titles follow the language of the labels.
        EXPECT_EQ(chart.leftAxisTitle, board().Text(ui::kPeriodChartLitresAxis));
        EXPECT_EQ(chart.Find(ui::kPeriodTank2Series)->title, board().Text(ui::kPeriodTank2Series));
    }
}

TEST_F(PeriodPageTest, AnalysisDrawsTheStretchAndItsRoute) {
    PeriodPage& page = Ready();
    // The end is one second past record 100, so record 100 is included.
    page.time2SectionPositionChanging(RecordTime(1), AddSeconds(RecordTime(100), 1));
    page.sButtonL1Click();
    EXPECT_EQ(page.listtl().size(), 99u);  // the record at the section start is left out
    // The first level is record 2's, 500.
    EXPECT_EQ(page.listtltt().front(), 500);

    const Chart& chart = charts().Get(ui::kPeriodChart);
    EXPECT_TRUE(chart.visible);
    EXPECT_TRUE(board().Visible(ui::kPeriodChart));
    for (ElementId s : {ui::kPeriodTank1Series, ui::kPeriodTank2Series, ui::kPeriodTank3Series,
                        ui::kPeriodSpeedSeries}) {
        EXPECT_EQ(chart.Find(s)->points.size(), 99u) << s;
        // The tank and speed series carry all 99 points, but only the total series is active.
        EXPECT_FALSE(chart.Find(s)->active) << s;
    }
    const Series& total = *chart.Find(ui::kPeriodTotalTankSeries);
    EXPECT_TRUE(total.active);
    ASSERT_EQ(total.points.size(), 99u);
    // The first point is record 2, matching the list.
    EXPECT_EQ(total.points[0].x, RecordTime(2));
    EXPECT_EQ(total.points[0].y, 500);
    EXPECT_EQ(total.points[0].colour, kBlack);               // record 2: engine off
    EXPECT_EQ(total.points[9].colour, kRed);                 // record 11: engine on
    // Point 19 is record 21, the first moving record, shown as 50 km/h.
    EXPECT_EQ(chart.Find(ui::kPeriodSpeedSeries)->points[19].y, 50);  // record 21 moves

    // The route page is written under the data folder's maps directory, and the track map shows
    // its path.
    auto page_file = env_.dataRoot / "maps" / "trajtl.html";
    EXPECT_TRUE(std::filesystem::exists(page_file));
    EXPECT_TRUE(board().Visible(ui::kPeriodTrackMap));
    EXPECT_EQ(std::filesystem::path(board().Text(ui::kPeriodTrackMap)), page_file);
    ASSERT_TRUE(page.anaPosition());
    // The analysis position is the position of the records in the stretch.
    EXPECT_DOUBLE_EQ(page.anaPosition()->anaLa, 19.4326);
    EXPECT_DOUBLE_EQ(page.anaPosition()->anaLo, -99.125);
    EXPECT_TRUE(board().Enabled(ui::kPeriodScreenCaptureButton));
    EXPECT_FALSE(board().Enabled(ui::kPeriodCreateGeofenceButton));  // 50 km
    // The marker button follows the same distance rule as the geofence button.
    EXPECT_FALSE(board().Enabled(ui::kPeriodCreateMarkerButton));
}

// A stretch of records in time order is read in place from the records under analysis, and
// the series of its chart share one set of times: nothing is copied.
TEST_F(PeriodPageTest, AStretchIsReadInPlace) {
    struct Case {
        const char* what;
        int first, last;  // records strictly inside
    } cases[] = {{"every record", 1, 100}, {"from the first", 1, 30}, {"to the last", 70, 100},
                 {"one record", 60, 60}};
    PeriodPage& page = Ready();
    for (const Case& c : cases) {
        // One second either side makes records first to last the ones strictly inside.
        page.time2SectionPositionChanging(AddSeconds(RecordTime(c.first), -1),
                                          AddSeconds(RecordTime(c.last), 1));
        page.sButtonL1Click();
        const RecordRows rows = page.listtl();
        ASSERT_EQ(rows.size(), size_t(c.last - c.first + 1)) << c.what;
        // The rows point into data_'s own table, which shows that they were not copied.
        EXPECT_EQ(rows.table(), &data_.Records()) << c.what << ": copied";
        // first() is the zero-based index of the first row, so record c.first is row c.first - 1.
        EXPECT_EQ(rows.first(), size_t(c.first - 1)) << c.what;
        // The levels are a view of the table's level column from that row on.
        EXPECT_EQ(page.listtltt().data(), data_.Records().level.data() + (c.first - 1)) << c.what;
        const Chart& chart = charts().Get(ui::kPeriodChart);
        const SeriesPoints& tank1 = chart.Find(ui::kPeriodTank1Series)->points;
        for (ElementId s : {ui::kPeriodTank2Series, ui::kPeriodTank3Series,
                            ui::kPeriodTotalTankSeries, ui::kPeriodSpeedSeries})
            EXPECT_EQ(chart.Find(s)->points.Keys().data(), tank1.Keys().data())
                << c.what << " " << s;
    }
}

TEST_F(PeriodPageTest, AStretchUnderOneKilometreOffersGeofenceAndMarker) {
    Open();
    PeriodPage page(*ctx_);
    // With one moving record, 90 s at 16 km/h is 0.4 km, under 1 km; 38 moving records make 15.2
    // km.
    for (auto [movingRecords, enabled] : {std::pair{1, true}, std::pair{38, false}}) {
        RecordList list;
        for (int n = 1; n <= 40; ++n)
            list.push_back(Rec(n, 300, kEngineOn, n <= movingRecords ? "8.64" : "0.0"));  // 16 km/h
        SetList(list);
        // RunStage after SetList, so the time line spans the new list.
        page.RunStage();
        // A small margin either side puts all 40 records strictly inside.
        page.time2SectionPositionChanging(RecordTime(1) - 1e-4, RecordTime(40) + 1e-4);
        page.sButtonL1Click();
        // Both buttons are enabled only for the short stretch.
        EXPECT_EQ(board().Enabled(ui::kPeriodCreateGeofenceButton), enabled) << movingRecords;
        EXPECT_EQ(board().Enabled(ui::kPeriodCreateMarkerButton), enabled) << movingRecords;
    }
}

// A stretch that holds no record shows the not-available texts, writes no route and offers
// no geofence (there is no place to start from).
TEST_F(PeriodPageTest, StretchWithoutRecordsShowsNotAvailable) {
    struct Case {
        const char* langs;
        Lang lang;
        Texts texts;
    } cases[] = {
        {"es=1\nen=0\nfr=0\n",
         Lang::es,
         {{ui::kPeriodDistanceLabel, "Distancia Recorida: 0 km"},
          {ui::kPeriodAverageSpeedLabel, "Velocidad promedio: 0 km/h"},
          {ui::kPeriodMaxSpeedLabel, "Velocidad Max: 0 km/h"},
          {ui::kPeriodStartLevelLabel, "Al Inico: ND"},
          {ui::kPeriodEndLevelLabel, "Al Final: ND"},
          {ui::kPeriodConsumptionLabel, "Consumo: ND"},
          {ui::kPeriodYieldLabel, "Rendimiento: ND"},
          {ui::kPeriodRefillCountLabel, ""}}},
        {"es=0\nen=1\nfr=0\n",
         Lang::en,
         {{ui::kPeriodDistanceLabel, "Distance travelled: 0 km"},
          {ui::kPeriodStartLevelLabel, "At Start: ND"},
          {ui::kPeriodEndLevelLabel, "At end: ND"},
          {ui::kPeriodConsumptionLabel, "Consumption: ND"},
          {ui::kPeriodYieldLabel, "Route's yield:  ND"}}},
        {"es=0\nen=0\nfr=1\n",
         Lang::fr,
         {{ui::kPeriodStartLevelLabel, "Au debut: ND"},
          {ui::kPeriodEndLevelLabel, "A la fin: ND"},
          {ui::kPeriodConsumptionLabel, "Consommation: ND"},
          {ui::kPeriodYieldLabel, "Rendement:  ND"}}},
    };
    for (const Case& c : cases) {
        PeriodPage& page = Ready(c.langs);
        // Removed first, so its absence shows that this analysis wrote no route.
        std::filesystem::remove(env_.dataRoot / "maps" / "trajtl.html");
        // From 10 s to 80 s after record 5, short of record 6 at 90 s, so no record falls inside.
        page.time2SectionPositionChanging(AddSeconds(RecordTime(5), 10),
                                          AddSeconds(RecordTime(5), 80));
        // An empty stretch must not throw.
        ASSERT_NO_THROW(page.sButtonL1Click());
        ExpectTexts(board(), c.texts, c.lang);
        // No rows were taken.
        EXPECT_TRUE(page.listtl().empty());
        EXPECT_FALSE(std::filesystem::exists(env_.dataRoot / "maps" / "trajtl.html"));
        EXPECT_FALSE(board().Visible(ui::kPeriodTrackMap));
        // The chart is still shown, with no points.
        EXPECT_TRUE(board().Visible(ui::kPeriodChart));
        EXPECT_TRUE(
            charts().Get(ui::kPeriodChart).Find(ui::kPeriodTotalTankSeries)->points.empty());
        EXPECT_FALSE(board().Enabled(ui::kPeriodCreateGeofenceButton));
        EXPECT_FALSE(board().Enabled(ui::kPeriodCreateMarkerButton));
        // Screen capture stays available even without a route.
        EXPECT_TRUE(board().Enabled(ui::kPeriodScreenCaptureButton));
        EXPECT_FALSE(page.anaPosition());
    }
}

// Every language shows the same figures: first minus last plus the refills inside, also over
// fewer than 10 records; a stretch that ends with more fuel than it used and was refilled has no
// consumption to show.
TEST_F(PeriodPageTest, SameFiguresInEveryLanguage) {
    struct Case {
        const char* langs;
        Lang lang;
        int first, last;
        bool refillListed;  // the rise at record 51 is a refill of the run
        // For records 45 to 53, 450 at the start, 550 at the end and 150 refilled inside give 450
        // - 550 + 150 = 50 litres; records 1 to 10 stay at 500 with the refill outside, giving 0.
        const char *consumption, *yield;
    } cases[] = {
        {"es=1\nen=0\nfr=0\n", Lang::es, 45, 53, true, "Consumo: 50litros", "Rendimiento: 0.22 Km/l"},
        {"es=0\nen=1\nfr=0\n", Lang::en, 45, 53, true, "Consumption: 50 litros", "Route's yield:  0.22 km/lts"},
        {"es=0\nen=0\nfr=1\n", Lang::fr, 45, 53, true, "Consommation: 50 litros", "Rendement:  0.22 km/lts"},
        {"es=0\nen=1\nfr=0\n", Lang::en, 1, 10, true, "Consumption: 0", "Route's yield:  0"},
        // 450 then 550 with no refill: 100 litres more at the end.
        {"es=1\nen=0\nfr=0\n", Lang::es, 45, 53, false, "Consumo: ND", "Rendimiento: ND"},
        {"es=0\nen=1\nfr=0\n", Lang::en, 45, 53, false, "Consumption: ND", "Route's yield:  ND"},
        {"es=0\nen=0\nfr=1\n", Lang::fr, 45, 53, false, "Consommation: ND", "Rendement:  ND"},
    };
    for (const Case& c : cases) {
        PeriodPage& page = Ready(c.langs);
        // Without the listed refill, the stretch ends 100 litres higher than it began, which
        // leaves consumption and yield as ND.
        if (!c.refillListed) data_.result.refills.clear();
        // A margin either side keeps records first to last strictly inside.
        page.time2SectionPositionChanging(RecordTime(c.first) - 1e-4, RecordTime(c.last) + 1e-4);
        page.sButtonL1Click();
        // Records first to last are all inside the section.
        EXPECT_EQ(page.listtl().size(), static_cast<size_t>(c.last - c.first + 1));
        ExpectTexts(board(),
                    Texts{{ui::kPeriodConsumptionLabel, c.consumption}, {ui::kPeriodYieldLabel, c.yield}},
                    c.lang);
    }
}

}  // namespace
}  // namespace talvero
