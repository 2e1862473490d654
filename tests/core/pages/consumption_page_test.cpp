/*
 * Checks the steps that fill the consumption page. Each step takes a Board, sometimes a ChartSet,
 * a language and figures the test builds by hand, and the test then reads back label texts,
 * visibility and chart series. The steps run in sequence on one board, so several cases seed
 * labels with a marker text to show which labels a step overwrites, empties or leaves for a later
 * step. Refill and drop steps share the two fuel-event bar charts: refill bars come first and drop
 * bars follow. Running the steps again, even in another language, must replace the bars rather
 * than add to them.
 */
#include "pages/consumption_page.h"

#include <gtest/gtest.h>

#include "page_expect.h"

namespace talvero {
namespace {

using test::ExpectTexts;
using test::LangName;
using test::Texts;

// An event on 15/03/2012 at `hour`:00.
FuelEvent Event(int record, int hour, int litres) {
    // Only the record number, hour and litres vary. The fourth field is zero and the last two are
    // one fixed position shared by every event.
    return FuelEvent{record, EncodeDateTime(2012, 3, 15, hour, 0, 0), litres, 0, 19.4326, -99.125};
}

// Start 400, one refill of 200, end 350: 250 litres for 1000 km.
ConsumptionFigures WithRefill() {
    // The figures agree with each other: 400 + 200 − 350 = 250 litres consumed, and 1000 km / 250
    // litres = 4 km per litre. The 665 kg of CO2 are set here and expected back as a whole number
    // in the texts.
    ConsumptionFigures f;
    f.departure = 400;
    f.arrival = 350;
    f.withRefills = true;
    f.refilled = 200;
    f.consumed = 250;
    f.distance = 1000;
    f.yield = 4;
    f.co2 = 665;
    return f;
}

// Caption texts in each language for the refill fixture. The litre labels come from departure and
// arrival, and the distance label is taken from another page.
TEST(ConsumptionPage, Captions) {
    ConsumptionFigures f = WithRefill();
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kConsumptionRouteGroup, " Consumo detectado durante la ruta "},
          {ui::kConsumptionRefillsGroup, " Cargas detectadas "},
          {ui::kConsumptionFiguresGroup, ""},
          {ui::kInitialLitresLabel, "En tanques al inicio: 400 litros"},
          {ui::kFinalLitresLabel, "En tanques al fin: 350 litros"},
          {ui::kConsumptionItineraryButton, "Ver recorrido"},
          {ui::kConsumptionDistanceLabel, "(usage distance)"},
          {ui::kFuelMovementTitleLabel, "Movimientos de combustible en tanques durante la ruta:"},
          {ui::kConsumptionGraphButton, "Grafica"},
          {ui::kConsumptionCo2Button, "¿CO2?"},
          {ui::kConsumptionDropsButton, "Ver"}}},
        {Lang::en,
         {{ui::kConsumptionRouteGroup, " Consumption detected during the route "},
          {ui::kConsumptionRefillsGroup, " Detected Refills "},
          {ui::kConsumptionFiguresGroup, ""},
          {ui::kInitialLitresLabel, "In tanks at departure: 400 liters"},
          {ui::kFinalLitresLabel, "In tanks at arrival: 350 liters"},
          {ui::kConsumptionItineraryButton, "See Itinerary"},
          {ui::kConsumptionDistanceLabel, "(usage distance)"},
          {ui::kFuelMovementTitleLabel, "Fuel Movement in tanks during the route:"},
          {ui::kConsumptionGraphButton, "Graph"},
          {ui::kConsumptionCo2Button, "¿CO2?"},
          {ui::kConsumptionDropsButton, "Look"}}},
        {Lang::fr,
         {{ui::kConsumptionRouteGroup, " Consommation détectée pendant la route "},
          {ui::kConsumptionRefillsGroup, " Pleins détectés "},
          {ui::kConsumptionFiguresGroup, ""},
          {ui::kInitialLitresLabel, "En réservoirs au départ: 400 litres"},
          {ui::kFinalLitresLabel, "En réservoirs à l'arrivée: 350 litres"},
          {ui::kConsumptionItineraryButton, "Voir le trajet"},
          {ui::kConsumptionDistanceLabel, "(usage distance)"},
          {ui::kFuelMovementTitleLabel,
           "Mouvements du carburant dans les réservoirs pendant la route:"},
          {ui::kConsumptionGraphButton, "Graphes"},
          {ui::kConsumptionCo2Button, "¿CO2?"},
          {ui::kConsumptionDropsButton, "Voir"}}},
    };
    for (const auto& c : cases) {
        // The marked labels show what the caption step does with them. The figures group is
        // emptied, while the drop label keeps its marker because the drop step writes it.
        Board b = test::MarkedBoard({ui::kConsumptionFiguresGroup, ui::kConsumptionDropsLabel});
        // The distance label of this page is copied from the usage page's label. The usage label
        // must therefore already hold its text when the caption step runs.
        b.SetText(ui::kUsageDistanceLabel, "(usage distance)");
        ShowConsumptionCaptions(b, c.lang, f);
        ExpectTexts(b, c.texts, c.lang);
        EXPECT_EQ(b.Text(ui::kConsumptionDropsLabel), "(previous)") << "written by the drop step";
    }
}

TEST(ConsumptionPage, RefillFigures) {
    const ConsumptionFigures f = WithRefill();
    // One refill of 200 litres at record 120, so every count label reports 1.
    const std::vector<FuelEvent> refills = {Event(120, 11, 200)};
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kConsumptionSeeRefillsButton, "Ver"},
          {ui::kConsumptionRefillCountLabel, "Se detecto 1 cargas"},
          {ui::kRefilledLitresLabel, "Se cargo en total: 200 litros"},
          {ui::kConsumedLitresLabel, "Se consumió 250 litros durante la ruta"},
          {ui::kConsumptionYieldLabel, "Rendimiento de la ruta: 4 km/lts"},
          {ui::kConsumptionCo2Label, "Se emitio 665 kilogramos de CO2"},
          {ui::kDetectedRefillsGroup, " Carga(s) detectada(s) "},
          {ui::kSelectedRefillGroup, " Carga seleccionada "},
          {ui::kRefillCountLabel, "Nº de cargas detectadas: 1"},
          {ui::kSelectRefillLabel, "Seleccionar la carga:"},
          {ui::kMachineryYieldLabel, "Rendimiento de la ruta: 25 lts/hr"}}},
        {Lang::en,
         {{ui::kConsumptionSeeRefillsButton, "See"},
          {ui::kConsumptionRefillCountLabel, "Detected: 1 refills"},
          {ui::kRefilledLitresLabel, "Total loaded: 200 liters"},
          {ui::kConsumedLitresLabel, "Consumption: 250 liters during the route"},
          {ui::kConsumptionYieldLabel, "Route's yield: 4 km/lts"},
          {ui::kConsumptionCo2Label, "Emissions: 665 kilograms of CO2"},
          {ui::kDetectedRefillsGroup, " Detected Refill(s) "},
          {ui::kSelectedRefillGroup, " Selected Refill "},
          {ui::kRefillCountLabel, "Nº of detected refills: 1"},
          {ui::kSelectRefillLabel, "Select the refill:"},
          {ui::kMachineryYieldLabel, "Rendimiento de la ruta: 25 lts/hr"}}},
        {Lang::fr,
         {{ui::kConsumptionSeeRefillsButton, "Voir"},
          {ui::kConsumptionRefillCountLabel, "Détecté: 1 pleins"},
          {ui::kRefilledLitresLabel, "Chargé un total de: 200 litres"},
          {ui::kConsumedLitresLabel, "Consommation: 250 litres pendant la route"},
          {ui::kConsumptionYieldLabel, "Rendement de la route: 4 km/lts"},
          {ui::kConsumptionCo2Label, "Emission: 665 kilogrammes de CO2"},
          {ui::kDetectedRefillsGroup, " Plein(s) détecté(s) "},
          {ui::kSelectedRefillGroup, " Plein sélectionné "},
          {ui::kRefillCountLabel, "Nº de pleins détectés: 1"},
          {ui::kSelectRefillLabel, "Sélectionner le plein:"},
          {ui::kMachineryYieldLabel, "Rendimiento de la ruta: 25 lts/hr"}}},
    };
    // The refill step also fills the machinery yield label, with the same Spanish wording in every
    // language.
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        // 400 engine-running records are 10 hours: 25 litres per hour.
        ShowRefillConsumption(b, charts, c.lang, {f, refills, 400});
        ExpectTexts(b, c.texts, c.lang);
    }
}

TEST(ConsumptionPage, RefillChartTitles) {
    const ConsumptionFigures f = WithRefill();
    const std::vector<FuelEvent> refills = {Event(120, 11, 200)};
    const struct {
        Lang lang;
        const char* left;
        const char* bottom;
        const char* titles[4];
    } cases[] = {
        {Lang::es, "litros", "tiempo", {"Tanque 1", "Tanque 2", "Tanque 3", "Tanque Total"}},
        {Lang::en, "liters", "time", {"Tank 1", "Tank 2", "Tank 3", "Total Tank"}},
        {Lang::fr,
         "litres",
         "temps",
         {"Réservoir 1", "Réservoir 2", "Réservoir 3", "Total Réservoirs"}},
    };
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        ShowRefillConsumption(b, charts, c.lang, {f, refills, 400});
        // The refill step titles both axes and the four tank series even on a fresh ChartSet. Each
        // series is asserted to exist before its title is read.
        const Chart& chart = charts.Get(ui::kRefillChart);
        EXPECT_EQ(chart.leftAxisTitle, c.left);
        EXPECT_EQ(chart.bottomAxisTitle, c.bottom);
        ElementId names[] = {ui::kRefillTank1Series, ui::kRefillTank2Series, ui::kRefillTank3Series,
                             ui::kRefillTotalSeries};
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_NE(chart.Find(names[i]), nullptr) << names[i];
            EXPECT_EQ(chart.Find(names[i])->title, c.titles[i]) << names[i];
        }
    }
}

TEST(ConsumptionPage, YieldNotAvailable) {
    // With refills whose balance is zero: departure + loaded = arrival.
    ConsumptionFigures zero = WithRefill();
    // 400 + 200 = 600, so the balance leaves zero litres consumed. The optional yield is emptied,
    // which is what the page turns into its not-available text.
    zero.arrival = 600;
    zero.consumed = 0;
    zero.yield.reset();
    zero.co2 = 0;
    const std::vector<FuelEvent> refills = {Event(120, 11, 200)};
    // Without refills: the same level at both ends.
    ConsumptionFigures flat;
    // Only the levels are set; every other field keeps its default.
    flat.departure = flat.arrival = 300;
    const struct {
        Lang lang;
        const char* text;
    } cases[] = {
        {Lang::es, "Rendimiento de la ruta: No disponible"},
        {Lang::en, "Route's yield: No aviable"},
        {Lang::fr, "Rendement de la route: Non disponible"},
    };
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        ShowRefillConsumption(b, charts, c.lang, {zero, refills, 400});
        EXPECT_EQ(b.Text(ui::kConsumptionYieldLabel), c.text);
        // Zero litres over 400 engine records (10 hours) is still a figure, 0 lts/hr. Only the
        // km-per-litre yield is withheld.
        EXPECT_EQ(b.Text(ui::kMachineryYieldLabel), "Rendimiento de la ruta: 0 lts/hr");
        Board n;
        // The no-refill step takes the figures and the engine record count, with no refill list.
        ShowNoRefillConsumption(n, c.lang, {flat, 400});
        EXPECT_EQ(n.Text(ui::kConsumptionYieldLabel), c.text);
    }
}

TEST(ConsumptionPage, NoRefillFigures) {
    ConsumptionFigures f;
    f.departure = 300;
    f.arrival = 180;
    f.consumed = 120;
    // 300 − 180 = 120 litres, and 600 km / 120 litres = 5 km per litre.
    f.distance = 600;
    f.yield = 5;
    f.co2 = 319;  // 319.2
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kConsumptionRefillCountLabel, "No se detecto cargas"},
          {ui::kRefilledLitresLabel, ""},
          {ui::kConsumedLitresLabel, "Se consumo 120 litros durante la ruta"},
          {ui::kConsumptionYieldLabel, "Rendimiento de la ruta: 5 km/lts"},
          {ui::kConsumptionCo2Label, "Se emitio 319 kilogramos de CO2"}}},
        {Lang::en,
         {{ui::kConsumptionRefillCountLabel, "No refill detected"},
          {ui::kRefilledLitresLabel, ""},
          {ui::kConsumedLitresLabel, "Consumption: 120 liters during the route"},
          {ui::kConsumptionYieldLabel, "Route's yield: 5 km/lts"},
          {ui::kConsumptionCo2Label, "Emissions: 319 kilograms of CO2"}}},
        {Lang::fr,
         {{ui::kConsumptionRefillCountLabel, "Aucun plein détecté!"},
          {ui::kRefilledLitresLabel, ""},
          {ui::kConsumedLitresLabel, "Consommation: 120 litres pendant la route"},
          {ui::kConsumptionYieldLabel, "Rendement de la route: 5 km/lts"},
          {ui::kConsumptionCo2Label, "Emissions: 319 kilogrammes de CO2"}}},
    };
    for (const auto& c : cases) {
        // Refill-only labels are marked. The refilled litres label is emptied, while the
        // see-refills button and the refill page's count keep their marker, untouched by this
        // step.
        Board b = test::MarkedBoard(
            {ui::kRefilledLitresLabel, ui::kConsumptionSeeRefillsButton, ui::kRefillCountLabel});
        // Zero engine records, so the machinery yield can only be the not-available text.
        ShowNoRefillConsumption(b, c.lang, {f, 0});
        ExpectTexts(b, c.texts, c.lang);
        EXPECT_EQ(b.Text(ui::kConsumptionSeeRefillsButton), "(previous)");
        EXPECT_EQ(b.Text(ui::kRefillCountLabel), "(previous)");
        // No engine record: the machinery yield of an earlier run does not stay.
        EXPECT_EQ(b.Text(ui::kMachineryYieldLabel), "Rendimiento de la ruta: No Disponible");
    }
}

// More fuel at the end than at the start and refilled: no figure to show, in any language,
// with refills or without; the machinery page and the report copy these labels.
TEST(ConsumptionPage, NegativeConsumptionIsNotAvailable) {
    ConsumptionFigures f;
    f.departure = 300;
    f.arrival = 320;
    // 320 − 300 = −20 litres, with the yield and CO2 negative to match. Every one of these figures
    // must show as the not-available text.
    f.consumed = -20;
    f.distance = 50;
    f.yield = -2.5;
    f.co2 = -53;
    const std::vector<FuelEvent> refills = {Event(120, 11, 60)};
    const struct {
        Lang lang;
        const char *consumed, *yield, *co2;
    } cases[] = {
        {Lang::es, "Consumo de la ruta: No disponible", "Rendimiento de la ruta: No disponible",
         "Emisiones de CO2: No disponible"},
        {Lang::en, "Consumption: No aviable", "Route's yield: No aviable", "Emissions of CO2: No aviable"},
        {Lang::fr, "Consommation: Non disponible", "Rendement de la route: Non disponible",
         "Emission de CO2: Non disponible"},
    };
    // Each language is run through both steps with the same figures, so neither path may show a
    // number that the other withholds.
    for (const auto& c : cases)
        for (bool withRefills : {false, true}) {
            Board b;
            ChartSet charts;
            if (withRefills)
                ShowRefillConsumption(b, charts, c.lang, {f, refills, 40});
            else
                ShowNoRefillConsumption(b, c.lang, {f, 40});
            // The machinery yield is not available either, although 40 engine records (one hour)
            // would give a rate.
            ExpectTexts(b,
                        {{ui::kConsumedLitresLabel, c.consumed},
                         {ui::kConsumptionYieldLabel, c.yield},
                         {ui::kConsumptionCo2Label, c.co2},
                         {ui::kMachineryYieldLabel, "Rendimiento de la ruta: No Disponible"}},
                        c.lang);
        }
}

// MachineryYieldText turns litres and engine-running records into a litres-per-hour text. It shows
// at most two decimals and drops trailing zeros, as the 5 and 2.5 cases show.
TEST(ConsumptionPage, MachineryYield) {
    const struct {
        int consumed, engineRunning;
        const char* text;
    } cases[] = {
        {250, 400, "Rendimiento de la ruta: 25 lts/hr"},
        {100, 300, "Rendimiento de la ruta: 13.33 lts/hr"},
        {1, 8, "Rendimiento de la ruta: 5 lts/hr"},
        {1, 16, "Rendimiento de la ruta: 2.5 lts/hr"},
        {1, 320, "Rendimiento de la ruta: 0.12 lts/hr"},  // 0.125, half to even
        {250, 0, "Rendimiento de la ruta: No Disponible"},
    };
    // Hours are records / 40. So 300 records are 7.5 hours and 100 litres give 13.33. 320 records
    // are 8 hours, so 1 litre gives 0.125, printed as 0.12. Zero records give the not-available
    // text instead of a division.
    for (const auto& c : cases)
        EXPECT_EQ(MachineryYieldText(c.consumed, c.engineRunning), c.text)
            << c.consumed << " / " << c.engineRunning;
}

TEST(ConsumptionPage, DropMessage) {
    // Drops at records 300 and 500, of 75 and 90 litres. The message wording names a 60-litre
    // threshold, but the step only counts the events it is given.
    const std::vector<FuelEvent> one = {Event(300, 15, 75)};
    const std::vector<FuelEvent> two = {Event(300, 15, 75), Event(500, 20, 90)};
    const struct {
        Lang lang;
        const char* one;
        const char* two;
    } cases[] = {
        {Lang::es, "Se detecto un evento de desnivel de mas de 60 litros.",
         "Se detecto 2 eventos de desnivel de mas de 60 litros."},
        {Lang::en, "One event of more than 60 liters was detected.",
         "2 events of more than 60 liters was detected."},
        {Lang::fr, "Un événement de surconsomation de plus de 60 litres à été détecté.",
         "2 événements de surconsomations de plus de 60 litres ont été détecté."},
    };
    // One board goes through one, two and no drop events in turn, so each call must overwrite or
    // clear what the previous one wrote.
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        // The button starts hidden, so the one-event case proves the step shows it.
        b.SetVisible(ui::kConsumptionDropsButton, false);
        ShowDropMessage(b, charts, c.lang, {one});
        EXPECT_EQ(b.Text(ui::kConsumptionDropsLabel), c.one) << LangName(c.lang);
        EXPECT_TRUE(b.Visible(ui::kConsumptionDropsButton));
        ShowDropMessage(b, charts, c.lang, {two});
        EXPECT_EQ(b.Text(ui::kConsumptionDropsLabel), c.two) << LangName(c.lang);
        // An empty list empties the label and hides the button again.
        ShowDropMessage(b, charts, c.lang, {{}});
        EXPECT_EQ(b.Text(ui::kConsumptionDropsLabel), "");
        EXPECT_FALSE(b.Visible(ui::kConsumptionDropsButton));
    }
}

// One expected bar of the fuel-event charts: its height in litres, its colour and its axis label.
struct Bar {
    double y;
    uint32_t colour;
    const char* label;
};

// Both the consumption chart and the machinery chart must hold the same bars, at x = 0, 1, 2 and
// so on, in order. A size mismatch stops the check for that chart before any point is indexed.
void ExpectBars(const ChartSet& charts, const std::vector<Bar>& bars, Lang lang) {
    for (auto [chart, series] :
         {std::pair{ui::kConsumptionFuelEventsChart, ui::kConsumptionFuelEventsSeries},
          std::pair{ui::kMachineryFuelEventsChart, ui::kMachineryFuelEventsSeries}}) {
        const Series* s = charts.Get(chart).Find(series);
        ASSERT_NE(s, nullptr) << series;
        EXPECT_EQ(s->kind, SeriesKind::Bar);
        ASSERT_EQ(s->points.size(), bars.size()) << series << " [" << LangName(lang) << "]";
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(s->points[i].x, static_cast<double>(i)) << series;
            EXPECT_EQ(s->points[i].y, bars[i].y) << series << " " << i;
            EXPECT_EQ(s->points[i].colour, bars[i].colour) << series << " " << i;
            EXPECT_EQ(s->Label(i), bars[i].label) << series << " " << i;
        }
    }
}

TEST(ConsumptionPage, RefillBarsThenDropBars) {
    const ConsumptionFigures f = WithRefill();
    const std::vector<FuelEvent> refills = {Event(120, 11, 120), Event(400, 18, 80)};
    const std::vector<FuelEvent> drops = {Event(300, 15, 75), Event(500, 20, 90)};
    // The colours the steps give refill bars and drop bars, under the names used here.
    constexpr uint32_t green = 0x008000, red = 0x0000FF;
    const struct {
        Lang lang;
        std::vector<Bar> bars;
    } cases[] = {
        {Lang::es,
         {{120, green, "Carga 1"},
          {80, green, "Carga 2"},
          {75, red, "Evento 1"},
          {90, red, "Evento 2"}}},
        {Lang::en,
         {{120, green, "Refill 1"},
          {80, green, "Refill 2"},
          {75, red, "Event 1"},
          {90, red, "Event 2"}}},
        {Lang::fr,
         {{120, green, "Plein 1"},
          {80, green, "Plein 2"},
          {75, red, "Evénement 1"},
          {90, red, "Evénement 2"}}},
    };
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        ShowRefillConsumption(b, charts, c.lang, {f, refills, 400});
        // Drop bars are appended after the refill bars, and each kind is numbered from 1 in its
        // own labels.
        ShowDropMessage(b, charts, c.lang, {drops});
        ExpectBars(charts, c.bars, c.lang);
    }
}

TEST(ConsumptionPage, SeveralActiveLanguagesDoNotRepeatTheBars) {
    const ConsumptionFigures f = WithRefill();
    const std::vector<FuelEvent> refills = {Event(120, 11, 200)};
    const std::vector<FuelEvent> drops = {Event(300, 15, 75)};
    Board b;
    ChartSet charts;
    // Each step runs once per active language on the same chart set. The bars must be replaced,
    // not added, so only one refill bar and one drop bar remain, labelled in the last language
    // run.
    for (Lang l : {Lang::es, Lang::en}) ShowRefillConsumption(b, charts, l, {f, refills, 400});
    for (Lang l : {Lang::es, Lang::en}) ShowDropMessage(b, charts, l, {drops});
    ExpectBars(charts, {{200, 0x008000, "Refill 1"}, {75, 0x0000FF, "Event 1"}}, Lang::en);
    // The drop label also holds the text of the last language run.
    EXPECT_EQ(b.Text(ui::kConsumptionDropsLabel), "One event of more than 60 liters was detected.");
}

TEST(ConsumptionPage, DropBarsWithoutRefills) {
    Board b;
    ChartSet charts;
    // With no refill step before it, the single drop bar sits at x = 0.
    ShowDropMessage(b, charts, Lang::es, {{Event(300, 15, 61)}});
    ExpectBars(charts, {{61, 0x0000FF, "Evento 1"}}, Lang::es);
}

TEST(ConsumptionPage, BarCharts) {
    const struct {
        Lang lang;
        const char* axis;
    } cases[] = {{Lang::es, "litros"}, {Lang::en, "liters"}, {Lang::fr, "litres"}};
    for (const auto& c : cases) {
        ChartSet charts;
        // Showing makes both charts visible with the litres axis title in the given language;
        // passing false hides both.
        ShowFuelBarCharts(charts, c.lang, true);
        for (ElementId name : {ui::kConsumptionFuelEventsChart, ui::kMachineryFuelEventsChart}) {
            EXPECT_TRUE(charts.Get(name).visible) << name;
            EXPECT_EQ(charts.Get(name).leftAxisTitle, c.axis) << name;
        }
        ShowFuelBarCharts(charts, c.lang, false);
        for (ElementId name : {ui::kConsumptionFuelEventsChart, ui::kMachineryFuelEventsChart})
            EXPECT_FALSE(charts.Get(name).visible);
    }
}

}  // namespace
}  // namespace talvero
