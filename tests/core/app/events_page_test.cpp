/*
 * Tests the events page of the main window, which lists hours of a run by their fuel use and
 * details the hour chosen. Page builds the page over a record list and first runs the analysis, so
 * data_.result.hours is filled. RunStage then fills the texts, the period list and the tab.
 * sButtonH1Click filters the hours by the litres typed in the edit box and by the short-distance
 * check, and sListBoxH1Click shows the selected hour's labels, chart and track map. A selection
 * belongs to the lines in use, so a new run or filter clears it.
 */
#include "app/events_page_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../analysis/record_builder.h"
#include "../pages/page_expect.h"
#include "window_fixture.h"

namespace talvero {
namespace {

using test::LangConfig;
using test::ExpectTexts;
using test::LangName;
using test::Rec;
using test::Texts;

// Status fields for the records. The two strings differ in one character, and the chart test shows
// that difference as red and black points.
constexpr const char* kEngineOn = "000100000000";
constexpr const char* kEngineOff = "000000000000";

// Level of record k of an hour: the first five at `from`, the last five at `to`.
int HourLevel(size_t k, int from, int to) {
    // Example with from 300 and to 280: records 0 to 4 read 300, records 5 to 34 read 290 and
    // records 35 to 39 read 280, so the hour loses 20 litres.
    return k < 5 ? from : k >= 35 ? to : (from + to) / 2;
}

// Hour 0 (from 08:00): 20 litres, 20 records at 50 km/h and 10 standing with the engine on,
// 10 with it off: 25 km. Hour 1 (from 09:00): 15 litres standing with the engine off.
// Hour 2 is made of copies of the last record.
RecordList TwoHours() {
    RecordList list;
    // Records are 90 seconds apart, since the first hour ends at 08:58:30. So the 20 moving
    // records make 0.5 h, which is 25 km at the 50 km/h the page shows. Records 20 to 29 and 30 to
    // 39 each make 0.25 h standing, with the engine on and off.
    for (int i = 0; i < 40; ++i)
        list.push_back(Rec(i + 1, HourLevel(static_cast<size_t>(i), 300, 280),
                           i < 30 ? kEngineOn : kEngineOff, i < 20 ? "27.0" : "0.0"));
    // Hour 1 starts at record 40 and falls from 280 to 265 with the engine off and no speed
    // argument: 15 litres and 0 km.
    for (int i = 40; i < 80; ++i)
        list.push_back(Rec(i + 1, HourLevel(static_cast<size_t>(i - 40), 280, 265), kEngineOff));
    return list;
}

// Padding placed between the start time and the record label of a period line.
std::string Blanks(size_t n) { return std::string(n, ' '); }

class EventsPageTest : public test::WindowTest {
protected:
    // The page over `list`, with the result of a run over it.
    EventsPage& Page(const std::string& config, const RecordList& list) {
        // The page's context takes the board and charts of this window model, together with the
        // fixture's data, desktop and environment.
        MainWindowModel& m = Window(config);
        data_.file.table = testing::TableOf(list);
        // The analysis runs with default settings before the page exists, so RunStage finds the
        // hours already computed.
        data_.result = Analyse(data_.Records(), AnalysisSettings{});
        // The context is rebuilt on each call, so each case of a loop gets a page over its own
        // window and result.
        ctx_ = std::make_unique<WindowContext>(
            WindowContext{m.board(), m.charts(), data_, m.ini(), desktop_, env_});
        page_ = std::make_unique<EventsPage>(*ctx_);
        return *page_;
    }
    Board& board() { return model_->board(); }
    const std::vector<std::string>& Lines() { return board().Get(ui::kExcessPeriodList).items; }
    const Chart& Chart7() { return model_->charts().Get(ui::kEventsChart); }

    WindowData data_;
    std::unique_ptr<WindowContext> ctx_;
    std::unique_ptr<EventsPage> page_;
};

TEST_F(EventsPageTest, RunStageShowsTheHoursOfTheRun) {
    EventsPage& page = Page(LangConfig(Lang::es), TwoHours());
    page.RunStage();
    const std::vector<HourEntry>& h = data_.result.hours;
    // The 80 records fill two hours. The third begins at record 80, one past the last record, and
    // reports 0 litres and 0 km.
    ASSERT_EQ(h.size(), 3u);
    const struct {
        int hour, first;
        const char* start;
        long long litres, km;
    } expected[] = {{0, 0, "15/03/2012 08:00:00", 20, 25},
                    {1, 40, "15/03/2012 09:00:00", 15, 0},
                    {2, 80, "15/03/2012 10:00:00", 0, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h[i].hour, expected[i].hour);
        EXPECT_EQ(h[i].first, expected[i].first);
        EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", h[i].start), expected[i].start);
        EXPECT_EQ(h[i].litres, expected[i].litres);
        EXPECT_EQ(h[i].km, expected[i].km);
    }
    // The run stage must report 58 among the progress values the desktop receives.
    EXPECT_NE(std::find(desktop_.progress.begin(), desktop_.progress.end(), 58),
              desktop_.progress.end());
    EXPECT_TRUE(board().Visible(ui::kEventsTab));
}

TEST_F(EventsPageTest, RunStageTextsAndPeriodLinesInEachLanguage) {
    const struct {
        Lang lang;
        Texts texts;
        std::string word, from;
        std::vector<std::string> series;  // LineSeries5..8, AreaSeries2
    } cases[] = {
        {Lang::es,
         {{ui::kEventsPromptLabel, "Seleccionar un periodo:"},
          {ui::kEventsFilterGroup, " filtros "},
          {ui::kEventsInfoGroup, " Ningun periodo fue seleccionado  "},
          {ui::kEventsFilterAboveLabel, "Periodos con un consumo superior a"},
          {ui::kEventsLitresPerHourEdit, "20"},
          {ui::kEventsFilterUnitLabel, "litros en una hora"},
          {ui::kEventsShortDistanceCheck, "Periodos con distancia recorrida inferiores de 2 km"},
          {ui::kEventsApplyFilterButton, "Aplicar"},
          {ui::kEventsEngineOffLegendLabel, "Total tanque = Motor Apagado"},
          {ui::kEventsEngineOnLegendLabel, "Total tanque = Motor Encendido"},
          {ui::kEventsChartLitresAxis, "litros"},
          {ui::kEventsChartTimeAxis, "tiempo"}},
         "Periodo: ",
         "        Del ",
         {"Tanque 1", "Tanque 2", "Tanque 3", "Tanque Total", "Velocidad"}},
        {Lang::en,
         {{ui::kEventsPromptLabel, "Select a period:"},
          {ui::kEventsFilterGroup, " Filters "},
          {ui::kEventsInfoGroup, " No period was selected  "},
          {ui::kEventsFilterAboveLabel, "Periods with a consumption above "},
          {ui::kEventsLitresPerHourEdit, "20"},
          {ui::kEventsFilterUnitLabel, "liters in 1 hour"},
          {ui::kEventsShortDistanceCheck, "Periods with a distance travelled less than 2 km"},
          {ui::kEventsApplyFilterButton, "Apply"},
          {ui::kEventsEngineOffLegendLabel, "Total tank = Engine Off"},
          {ui::kEventsEngineOnLegendLabel, "Total tank = Engine On"},
          {ui::kEventsChartLitresAxis, "liters"},
          {ui::kEventsChartTimeAxis, "time"}},
         "Period: ",
         "        from ",
         {"Tank 1", "Tank 2", "Tank 3", "Total Tank", "Speed"}},
        {Lang::fr,
         {{ui::kEventsPromptLabel, "Sélectionner une période:"},
          {ui::kEventsFilterGroup, " filtres "},
          {ui::kEventsInfoGroup, " Aucune période n'été sélectionnée  "},
          {ui::kEventsFilterAboveLabel, "Périodes avec une consommation >"},
          {ui::kEventsLitresPerHourEdit, "20"},
          {ui::kEventsFilterUnitLabel, "litres par heure"},
          {ui::kEventsShortDistanceCheck, "Périodes avec une distance parcourue inférieure à 2 km"},
          {ui::kEventsApplyFilterButton, "Appliquer"},
          {ui::kEventsEngineOffLegendLabel, "Total réservoir = Moteur Eteint"},
          {ui::kEventsEngineOnLegendLabel, "Total réservoir = Motor Allumé"},
          {ui::kEventsChartLitresAxis, "litres"},
          {ui::kEventsChartTimeAxis, "temps"}},
         "Periode: ",
         "        Du ",
         {"Réservoir 1", "Réservoir 2", "Réservoir 3", "Total Réservoirs", "Vitesse"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LangName(c.lang));
        EventsPage& page = Page(LangConfig(c.lang), TwoHours());
        // The 35 typed here does not survive: RunStage sets the edit back to 20, as the expected
        // texts show.
        board().SetText(ui::kEventsLitresPerHourEdit, "35");  // typed by the user before the run
        page.RunStage();
        ExpectTexts(board(), c.texts, c.lang);
        // Only hours 0 and 1 are listed, numbered from 1, because hour 2 used no fuel. At this
        // stage the label reads Registro: in every language and is followed by the hour's first
        // record (0 and 40).
        const std::vector<std::string> expected = {
            c.word + "1" + c.from + "15/03/2012 08:00:00" + Blanks(83) + "Registro:0",
            c.word + "2" + c.from + "15/03/2012 09:00:00" + Blanks(83) + "Registro:40"};
        EXPECT_EQ(Lines(), expected);
        ElementId names[] = {ui::kEventsTank1Series, ui::kEventsTank2Series, ui::kEventsTank3Series,
                             ui::kEventsTotalSeries, ui::kEventsSpeedSeries};
        // Each series title is written both to the chart and to the board element with the same
        // id.
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(Chart7().Find(names[i])->title, c.series[i]) << names[i];
            EXPECT_EQ(board().Text(names[i]), c.series[i]) << names[i];
        }
        EXPECT_EQ(Chart7().leftAxisTitle, c.texts.at(ui::kEventsChartLitresAxis));
    }
}

TEST_F(EventsPageTest, NoHourAboveNineLitresHidesTheTab) {
    // 9.4 litres in the only full hour.
    RecordList list;
    // Levels: 300 for 5 records, 291 up to record 38, and 290 for the last two.
    for (int i = 0; i < 40; ++i) list.push_back(Rec(i + 1, i < 5 ? 300 : i < 38 ? 291 : 290));
    EventsPage& page = Page(LangConfig(Lang::es), list);
    page.RunStage();
    // The hour's litres are stored as 9, which is not above nine, so no line is listed and the tab
    // is hidden.
    EXPECT_EQ(data_.result.hours[0].litres, 9);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(board().Visible(ui::kEventsTab));
}

TEST_F(EventsPageTest, RunStageClearsTheDetailsOfTheLastSelection) {
    EventsPage& page = Page(LangConfig(Lang::es), TwoHours());
    page.RunStage();
    page.sListBoxH1Click(0);
    ASSERT_TRUE(board().Visible(ui::kEventsChart));
    // A second run after a selection must empty every detail label, hide the chart and map, and
    // deselect, because the selection belonged to the old lines.
    page.RunStage();
    for (ElementId id :
         {ui::kEventsStartLabel, ui::kEventsEndLabel, ui::kEventsLitresLabel,
          ui::kEventsDistanceLabel, ui::kEventsMovingTimeLabel, ui::kEventsStoppedTimeLabel,
          ui::kEventsStoppedEngineOffLabel, ui::kEventsStoppedEngineOnLabel,
          ui::kEventsAverageSpeedLabel, ui::kEventsTopSpeedLabel})
        EXPECT_EQ(board().Text(id), "") << id;
    EXPECT_FALSE(board().Visible(ui::kEventsChart));
    EXPECT_FALSE(Chart7().visible);
    EXPECT_FALSE(board().Visible(ui::kEventsMap));
    EXPECT_EQ(board().Get(ui::kExcessPeriodList).itemIndex, -1);
}

TEST_F(EventsPageTest, FilterLinesAndCaptionInEachLanguage) {
    const struct {
        Lang lang;
        std::string head, tail, caption2, caption1, none;
    } cases[] = {
        {Lang::es, "Periodo: %        Del ", Blanks(71) + "Registro:",
         " Se encontro 2 periodos con esos filtros", " Se encontro 1 periodos con esos filtros",
         " Ningun periodo fue encontrado con esos filtros "},
        {Lang::en, "Period: %        From ", Blanks(71) + "Log:",
         " Detected 2 logs with theses filters", " Detected 1 logs with theses filters",
         " No log was found with these filters "},
        {Lang::fr, "Période: %        Du ", Blanks(72) + "Registre:",
         " Il y a 2 périodes  avec ces filtres", " Il y a 1 périodes  avec ces filtres",
         " Aucune période ne correspond à ces filtres "},
    };
    // Builds an expected line: the % in the head becomes the line number, and after it come the
    // start time, the padding with its label, and the hour's first record.
    auto line = [](const std::string& head, int n, const std::string& start,
                   const std::string& tail, int first) {
        std::string h = head;
        h.replace(h.find('%'), 1, std::to_string(n));
        return h + start + tail + std::to_string(first);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LangName(c.lang));
        EventsPage& page = Page(LangConfig(c.lang), TwoHours());
        page.RunStage();

        // With a threshold of 14, both hours (20 and 15 litres) lie above it.
        board().SetText(ui::kEventsLitresPerHourEdit, "14");
        page.sButtonH1Click();
        EXPECT_EQ(Lines(), (std::vector<std::string>{
                               line(c.head, 1, "15/03/2012 08:00:00", c.tail, 0),
                               line(c.head, 2, "15/03/2012 09:00:00", c.tail, 40)}));
        EXPECT_EQ(board().Text(ui::kEventsInfoGroup), c.caption2);

        // Only hours of at most 2 km: the second, numbered 1.
        board().SetChecked(ui::kEventsShortDistanceCheck, true);
        page.sButtonH1Click();
        // The line keeps its first record, 40, while its number restarts at 1 in the filtered
        // list.
        EXPECT_EQ(Lines(), (std::vector<std::string>{
                               line(c.head, 1, "15/03/2012 09:00:00", c.tail, 40)}));
        EXPECT_EQ(board().Text(ui::kEventsInfoGroup), c.caption1);

        // The threshold itself is not listed.
        board().SetChecked(ui::kEventsShortDistanceCheck, false);
        board().SetText(ui::kEventsLitresPerHourEdit, "20");
        page.sButtonH1Click();
        // Hour 0 used exactly 20 litres, so nothing is strictly above the threshold.
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(board().Text(ui::kEventsInfoGroup), c.none);
    }
}

TEST_F(EventsPageTest, FilterClearsTheSelectedPeriod) {
    EventsPage& page = Page(LangConfig(Lang::es), TwoHours());
    page.RunStage();
    page.sListBoxH1Click(0);
    board().SetText(ui::kEventsLitresPerHourEdit, "14");
    // Filtering after a selection replaces the lines. The old selection's labels, chart and map
    // are cleared, and the two new lines stay.
    page.sButtonH1Click();
    EXPECT_EQ(board().Text(ui::kEventsStartLabel), "");
    EXPECT_EQ(board().Text(ui::kEventsTopSpeedLabel), "");
    EXPECT_FALSE(board().Visible(ui::kEventsChart));
    EXPECT_FALSE(board().Visible(ui::kEventsMap));
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(EventsPageTest, ThresholdThatIsNoWholeNumberShowsAMessage) {
    const struct {
        const char* config;
        const char* text;
        std::string message;
    } cases[] = {
        {"[lang]\nes=1\nen=0\nfr=0\n", "12.5",
         "Filtro de periodos: \"12.5\" no es un número entero de litros en una hora. Escriba un "
         "número como 20."},
        {"[lang]\nes=1\nen=1\nfr=0\n", "veinte",
         "Period filter: \"veinte\" is not a whole number of liters in 1 hour. Type a number such "
         "as 20."},
        {"[lang]\nes=0\nen=0\nfr=1\n", "",
         "Filtre des périodes : \"\" n'est pas un nombre entier de litres par heure. Tapez un "
         "nombre comme 20."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The second case turns on both Spanish and English and gets the English message.
        EventsPage& page = Page(c.config, TwoHours());
        page.RunStage();
        page.sListBoxH1Click(0);
        // At this point the caption belongs to the selected period, and a rejected threshold must
        // leave it unchanged.
        const std::string caption = board().Text(ui::kEventsInfoGroup);
        // The messages are cleared so that only the message raised by the filter is counted.
        desktop_.messages.clear();

        board().SetText(ui::kEventsLitresPerHourEdit, c.text);
        page.sButtonH1Click();
        // A rejected threshold still clears the lines and the selected period.
        EXPECT_TRUE(Lines().empty());
        EXPECT_FALSE(board().Visible(ui::kEventsChart));
        EXPECT_EQ(board().Text(ui::kEventsStartLabel), "");
        EXPECT_EQ(board().Text(ui::kEventsInfoGroup), caption);
        ASSERT_EQ(desktop_.messages.size(), 1u);
        EXPECT_EQ(desktop_.messages[0], c.message);
    }
}

TEST_F(EventsPageTest, SelectionShowsThePeriodInEachLanguage) {
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kEventsInfoGroup, " Informacion sobre el periodo 1"},
          {ui::kEventsStartLabel, "Inicia el 15/03/2012 08:00:00"},
          {ui::kEventsEndLabel, "Termina el 15/03/2012 08:58:30"},
          {ui::kEventsLitresLabel, "Litros consumidos: 20 litros"},
          {ui::kEventsDistanceLabel, "Distancia recorrida: 25 km"},
          {ui::kEventsMovingTimeLabel, "Tiempo andando: 0.5 horas"},
          {ui::kEventsStoppedTimeLabel, "Tiempo Parado: 0.5 horas"},
          {ui::kEventsStoppedEngineOffLabel, "Parado/Motor Apagado: 0.25 horas"},
          {ui::kEventsStoppedEngineOnLabel, "Parado/Motor Encendido: 0.25 horas"},
          {ui::kEventsAverageSpeedLabel, "Velocidad promedia: 50 km/h"},
          {ui::kEventsTopSpeedLabel, "Velocidad mas alta: 50 km/h"}}},
        {Lang::en,
         {{ui::kEventsInfoGroup, " Information about the period 1"},
          {ui::kEventsStartLabel, "Start on the 15/03/2012 08:00:00"},
          {ui::kEventsEndLabel, "Ends on the 15/03/2012 08:58:30"},
          {ui::kEventsLitresLabel, "Liters consummed: 20 liters"},
          {ui::kEventsDistanceLabel, "Distance travelled: 25 km"},
          {ui::kEventsMovingTimeLabel, "Time moving: 0.5 hours"},
          {ui::kEventsStoppedTimeLabel, "Time not moving: 0.5 hours"},
          {ui::kEventsStoppedEngineOffLabel, "Not moving/Engine Off: 0.25 hours"},
          {ui::kEventsStoppedEngineOnLabel, "Not moving/Engine On: 0.25 hours"},
          {ui::kEventsAverageSpeedLabel, "Average speed: 50 km/h"},
          {ui::kEventsTopSpeedLabel, "Highest speed: 50 km/h"}}},
        {Lang::fr,
         {{ui::kEventsInfoGroup, " Information sur la période 1"},
          {ui::kEventsStartLabel, "Débute le 15/03/2012 08:00:00"},
          {ui::kEventsEndLabel, "Termine le 15/03/2012 08:58:30"},
          {ui::kEventsLitresLabel, "Litres consommés: 20 litres"},
          {ui::kEventsDistanceLabel, "Distance parcourue: 25 km"},
          {ui::kEventsMovingTimeLabel, "Temps en marche: 0.5 heures"},
          {ui::kEventsStoppedTimeLabel, "Temps arrêté: 0.5 heures"},
          {ui::kEventsStoppedEngineOffLabel, "Arrêté/Moteur Eteint: 0.25 heures"},
          {ui::kEventsStoppedEngineOnLabel, "Arrêté/Moteur Allumé: 0.25 heures"},
          {ui::kEventsAverageSpeedLabel, "Vitesse moyenne: 50 km/h"},
          {ui::kEventsTopSpeedLabel, "Vitesse la plus élevée: 50 km/h"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LangName(c.lang));
        EventsPage& page = Page(LangConfig(c.lang), TwoHours());
        page.RunStage();
        page.sListBoxH1Click(0);
        ExpectTexts(board(), c.texts, c.lang);
        EXPECT_EQ(board().Get(ui::kExcessPeriodList).itemIndex, 0);
        // SelectedFirst is the hour's first record, and SelectedRecords holds its 40 records.
        EXPECT_EQ(page.SelectedFirst(), 0);
        EXPECT_EQ(page.SelectedRecords().size(), 40u);
    }
}

TEST_F(EventsPageTest, SelectionDrawsTheChartAndTheTrack) {
    EventsPage& page = Page(LangConfig(Lang::es), TwoHours());
    page.RunStage();
    page.sListBoxH1Click(0);

    const Chart& chart = Chart7();
    EXPECT_TRUE(chart.visible);
    EXPECT_TRUE(board().Visible(ui::kEventsChart));
    for (ElementId name : {ui::kEventsTank1Series, ui::kEventsTank2Series, ui::kEventsTank3Series,
                           ui::kEventsTotalSeries, ui::kEventsSpeedSeries}) {
        const Series* s = chart.Find(name);
        ASSERT_NE(s, nullptr) << name;
        // Each series has one point per record of the hour, and only the total starts active.
        EXPECT_EQ(s->points.size(), 40u) << name;
        EXPECT_EQ(s->active, name == ui::kEventsTotalSeries) << name;
    }
    const Series& total = *chart.Find(ui::kEventsTotalSeries);
    EXPECT_EQ(total.points[0].y, 300);
    EXPECT_EQ(total.points[39].y, 280);
    // Point colour follows the engine flag: records up to 29 have the engine on and are red, and
    // from 30 on it is off and they are black.
    EXPECT_EQ(total.points[29].colour, kRed);    // engine on
    EXPECT_EQ(total.points[30].colour, kBlack);  // engine off
    EXPECT_DOUBLE_EQ(chart.Find(ui::kEventsSpeedSeries)->points[0].y, 50);
    // x is the record's DateTime, not its index.
    EXPECT_DOUBLE_EQ(total.points[0].x, EncodeDateTime(2012, 3, 15, 8, 0, 0));

    // The track is written under root_ to maps/trajh.html, and that path becomes the map element's
    // text.
    const auto track = root_ / "maps" / "trajh.html";
    ASSERT_TRUE(std::filesystem::exists(track));
    EXPECT_TRUE(board().Visible(ui::kEventsMap));
    EXPECT_EQ(board().Text(ui::kEventsMap), track.string());
}

TEST_F(EventsPageTest, RunLineAndFilterLineSelectTheSameHour) {
    EventsPage& page = Page(LangConfig(Lang::fr), TwoHours());
    page.RunStage();
    page.sListBoxH1Click(1);
    const std::string fromRun = board().Text(ui::kEventsStartLabel);
    const std::string litres = board().Text(ui::kEventsLitresLabel);
    EXPECT_EQ(fromRun, "Débute le 15/03/2012 09:00:00");

    board().SetText(ui::kEventsLitresPerHourEdit, "14");
    board().SetChecked(ui::kEventsShortDistanceCheck, true);
    page.sButtonH1Click();
    // After filtering by 14 litres and short distance, only hour 1 is left, now at index 0.
    // Selecting it must show the same labels, numbered 1 in the caption, with first record 40.
    page.sListBoxH1Click(0);
    EXPECT_EQ(board().Text(ui::kEventsStartLabel), fromRun);
    EXPECT_EQ(board().Text(ui::kEventsLitresLabel), litres);
    EXPECT_EQ(board().Text(ui::kEventsInfoGroup), " Information sur la période 1");
    EXPECT_EQ(page.SelectedFirst(), 40);
}

TEST_F(EventsPageTest, PeriodEndingAtMidnightShowsTheDateAlone) {
    RecordList list;
    const DateTime t0 = EncodeDateTime(2012, 3, 15, 23, 1, 30);
    for (int i = 0; i < 40; ++i) {
        // At 90 s apart from 23:01:30, record 39 falls at 23:01:30 + 3510 s, which is 00:00:00 on
        // the 16th, so the period ends exactly at midnight.
        const DateTime t = AddSeconds(t0, 90LL * i);
        list.push_back(test::Raw(i + 1, FormatDateTime("dd/mm/yyyy", t), FormatDateTime("hh:nn:ss", t),
                                 std::to_string(HourLevel(static_cast<size_t>(i), 300, 280)) + ".0,0.0,0.0"));
    }
    EventsPage& page = Page(LangConfig(Lang::es), list);
    page.RunStage();
    page.sListBoxH1Click(0);
    EXPECT_EQ(board().Text(ui::kEventsStartLabel), "Inicia el 15/03/2012 23:01:30");
    // When the end time is midnight, the end label shows only the date.
    EXPECT_EQ(board().Text(ui::kEventsEndLabel), "Termina el 16/03/2012");
}

TEST_F(EventsPageTest, SelectionOutsideTheListDoesNothing) {
    EventsPage& page = Page(LangConfig(Lang::es), TwoHours());
    page.RunStage();
    // -1 lies before the list and 2 is one past its two lines. Both leave the labels empty and the
    // chart hidden, and no message is shown.
    for (int index : {-1, 2}) {
        page.sListBoxH1Click(index);
        EXPECT_EQ(board().Text(ui::kEventsStartLabel), "") << index;
        EXPECT_FALSE(board().Visible(ui::kEventsChart)) << index;
    }
    EXPECT_TRUE(desktop_.messages.empty());
}

}  // namespace
}  // namespace talvero
