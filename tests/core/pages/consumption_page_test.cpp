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
    return FuelEvent{record, EncodeDateTime(2012, 3, 15, hour, 0, 0), litres, 0, 19.4326, -99.125};
}

// Start 400, one refill of 200, end 350: 250 litres for 1000 km.
ConsumptionFigures WithRefill() {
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

TEST(ConsumptionPage, Captions) {
    ConsumptionFigures f = WithRefill();
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{"sGroupBoxC1", " Consumo detectado durante la ruta "},
          {"sGroupBoxC2", " Cargas detectadas "},
          {"sGroupBoxC3", ""},
          {"sLabelC1", "En tanques al inicio: 400 litros"},
          {"sLabelC2", "En tanques al fin: 350 litros"},
          {"sButtonC2", "Ver recorrido"},
          {"sLabelC6", "(usage distance)"},
          {"sLabelC8", "Movimientos de combustible en tanques durante la ruta:"},
          {"sButtonC3", "Grafica"},
          {"sButtonC4", "¿CO2?"},
          {"sButtonC5", "Ver"}}},
        {Lang::en,
         {{"sGroupBoxC1", " Consumption detected during the route "},
          {"sGroupBoxC2", " Detected Refills "},
          {"sGroupBoxC3", ""},
          {"sLabelC1", "In tanks at departure: 400 liters"},
          {"sLabelC2", "In tanks at arrival: 350 liters"},
          {"sButtonC2", "See Itinerary"},
          {"sLabelC6", "(usage distance)"},
          {"sLabelC8", "Fuel Movement in tanks during the route:"},
          {"sButtonC3", "Graph"},
          {"sButtonC4", "¿CO2?"},
          {"sButtonC5", "Look"}}},
        {Lang::fr,
         {{"sGroupBoxC1", " Consommation détectée pendant la route "},
          {"sGroupBoxC2", " Pleins détectés "},
          {"sGroupBoxC3", ""},
          {"sLabelC1", "En réservoirs au départ: 400 litres"},
          {"sLabelC2", "En réservoirs à l'arrivée: 350 litres"},
          {"sButtonC2", "Voir le trajet"},
          {"sLabelC6", "(usage distance)"},
          {"sLabelC8", "Mouvements du carburant dans les réservoirs pendant la route:"},
          {"sButtonC3", "Graphes"},
          {"sButtonC4", "¿CO2?"},
          {"sButtonC5", "Voir"}}},
    };
    for (const auto& c : cases) {
        Board b = test::MarkedBoard({"sGroupBoxC3", "sLabelC10"});
        b.SetText("sLabelU9", "(usage distance)");
        ShowConsumptionCaptions(b, c.lang, f);
        ExpectTexts(b, c.texts, c.lang);
        EXPECT_EQ(b.Text("sLabelC10"), "(previous)") << "written by the drop step";
    }
}

TEST(ConsumptionPage, RefillFigures) {
    const ConsumptionFigures f = WithRefill();
    const std::vector<FuelEvent> refills = {Event(120, 11, 200)};
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{"sButtonC1", "Ver"},
          {"sLabelC3", "Se detecto 1 cargas"},
          {"sLabelC4", "Se cargo en total: 200 litros"},
          {"sLabelC5", "Se consumió 250 litros durante la ruta"},
          {"sLabelC7", "Rendimiento de la ruta: 4 km/lts"},
          {"sLabelC9", "Se emitio 665 kilogramos de CO2"},
          {"sGroupBoxP1", " Carga(s) detectada(s) "},
          {"sGroupBoxP2", " Carga seleccionada "},
          {"sLabelP1", "Nº de cargas detectadas: 1"},
          {"sLabelP2", "Seleccionar la carga:"},
          {"sLabelTP11", "Rendimiento de la ruta: 25 lts/hr"}}},
        {Lang::en,
         {{"sButtonC1", "See"},
          {"sLabelC3", "Detected: 1 refills"},
          {"sLabelC4", "Total loaded: 200 liters"},
          {"sLabelC5", "Consumption: 250 liters during the route"},
          {"sLabelC7", "Route's yield: 4 km/lts"},
          {"sLabelC9", "Emissions: 665 kilograms of CO2"},
          {"sGroupBoxP1", " Detected Refill(s) "},
          {"sGroupBoxP2", " Selected Refill "},
          {"sLabelP1", "Nº of detected refills: 1"},
          {"sLabelP2", "Select the refill:"},
          {"sLabelTP11", "Rendimiento de la ruta: 25 lts/hr"}}},
        {Lang::fr,
         {{"sButtonC1", "Voir"},
          {"sLabelC3", "Détecté: 1 pleins"},
          {"sLabelC4", "Chargé un total de: 200 litres"},
          {"sLabelC5", "Consommation: 250 litres pendant la route"},
          {"sLabelC7", "Rendement de la route: 4 km/lts"},
          {"sLabelC9", "Emission: 665 kilogrammes de CO2"},
          {"sGroupBoxP1", " Plein(s) détecté(s) "},
          {"sGroupBoxP2", " Plein sélectionné "},
          {"sLabelP1", "Nº de pleins détectés: 1"},
          {"sLabelP2", "Sélectionner le plein:"},
          {"sLabelTP11", "Rendimiento de la ruta: 25 lts/hr"}}},
    };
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
        const Chart& chart = charts.Get("Chart4");
        EXPECT_EQ(chart.leftAxisTitle, c.left);
        EXPECT_EQ(chart.bottomAxisTitle, c.bottom);
        const char* names[] = {"Series8", "Series9", "Series3", "Series11"};
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_NE(chart.Find(names[i]), nullptr) << names[i];
            EXPECT_EQ(chart.Find(names[i])->title, c.titles[i]) << names[i];
        }
    }
}

TEST(ConsumptionPage, YieldNotAvailable) {
    // With refills whose balance is zero: departure + loaded = arrival.
    ConsumptionFigures zero = WithRefill();
    zero.arrival = 600;
    zero.consumed = 0;
    zero.yield.reset();
    zero.co2 = 0;
    const std::vector<FuelEvent> refills = {Event(120, 11, 200)};
    // Without refills: the same level at both ends.
    ConsumptionFigures flat;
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
        EXPECT_EQ(b.Text("sLabelC7"), c.text);
        EXPECT_EQ(b.Text("sLabelTP11"), "Rendimiento de la ruta: 0 lts/hr");
        Board n;
        ShowNoRefillConsumption(n, c.lang, {flat, 400});
        EXPECT_EQ(n.Text("sLabelC7"), c.text);
    }
}

TEST(ConsumptionPage, NoRefillFigures) {
    ConsumptionFigures f;
    f.departure = 300;
    f.arrival = 180;
    f.consumed = 120;
    f.distance = 600;
    f.yield = 5;
    f.co2 = 319;  // 319.2
    const struct {
        Lang lang;
        Texts texts;
    } cases[] = {
        {Lang::es,
         {{"sLabelC3", "No se detecto cargas"},
          {"sLabelC4", ""},
          {"sLabelC5", "Se consumo 120 litros durante la ruta"},
          {"sLabelC7", "Rendimiento de la ruta: 5 km/lts"},
          {"sLabelC9", "Se emitio 319 kilogramos de CO2"}}},
        {Lang::en,
         {{"sLabelC3", "No refill detected"},
          {"sLabelC4", ""},
          {"sLabelC5", "Consumption: 120 liters during the route"},
          {"sLabelC7", "Route's yield: 5 km/lts"},
          {"sLabelC9", "Emissions: 319 kilograms of CO2"}}},
        {Lang::fr,
         {{"sLabelC3", "Aucun plein détecté!"},
          {"sLabelC4", ""},
          {"sLabelC5", "Consommation: 120 litres pendant la route"},
          {"sLabelC7", "Rendement de la route: 5 km/lts"},
          {"sLabelC9", "Emissions: 319 kilogrammes de CO2"}}},
    };
    for (const auto& c : cases) {
        Board b = test::MarkedBoard({"sLabelC4", "sButtonC1", "sLabelP1"});
        ShowNoRefillConsumption(b, c.lang, {f, 0});
        ExpectTexts(b, c.texts, c.lang);
        EXPECT_EQ(b.Text("sButtonC1"), "(previous)");
        EXPECT_EQ(b.Text("sLabelP1"), "(previous)");
        // No engine record: the machinery yield of an earlier run does not stay.
        EXPECT_EQ(b.Text("sLabelTP11"), "Rendimiento de la ruta: No Disponible");
    }
}

TEST(ConsumptionPage, NegativeConsumptionIsWrittenAsComputed) {
    ConsumptionFigures f;
    f.departure = 300;
    f.arrival = 320;
    f.consumed = -20;
    f.distance = 50;
    f.yield = -2.5;
    f.co2 = -53;
    Board b;
    ShowNoRefillConsumption(b, Lang::en, {f, 40});
    EXPECT_EQ(b.Text("sLabelC5"), "Consumption: -20 liters during the route");
    EXPECT_EQ(b.Text("sLabelC7"), "Route's yield: -2.5 km/lts");
    EXPECT_EQ(b.Text("sLabelC9"), "Emissions: -53 kilograms of CO2");
    EXPECT_EQ(b.Text("sLabelTP11"), "Rendimiento de la ruta: -20 lts/hr");
}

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
    for (const auto& c : cases)
        EXPECT_EQ(MachineryYieldText(c.consumed, c.engineRunning), c.text)
            << c.consumed << " / " << c.engineRunning;
}

TEST(ConsumptionPage, DropMessage) {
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
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        b.SetVisible("sButtonC5", false);
        ShowDropMessage(b, charts, c.lang, {one});
        EXPECT_EQ(b.Text("sLabelC10"), c.one) << LangName(c.lang);
        EXPECT_TRUE(b.Visible("sButtonC5"));
        ShowDropMessage(b, charts, c.lang, {two});
        EXPECT_EQ(b.Text("sLabelC10"), c.two) << LangName(c.lang);
        ShowDropMessage(b, charts, c.lang, {{}});
        EXPECT_EQ(b.Text("sLabelC10"), "");
        EXPECT_FALSE(b.Visible("sButtonC5"));
    }
}

struct Bar {
    double y;
    uint32_t colour;
    const char* label;
};

void ExpectBars(const ChartSet& charts, const std::vector<Bar>& bars, Lang lang) {
    for (auto [chart, series] :
         {std::pair{"Chart5", "Series12"}, std::pair{"ChartTP2", "BarSeries1"}}) {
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
    for (Lang l : {Lang::es, Lang::en}) ShowRefillConsumption(b, charts, l, {f, refills, 400});
    for (Lang l : {Lang::es, Lang::en}) ShowDropMessage(b, charts, l, {drops});
    ExpectBars(charts, {{200, 0x008000, "Refill 1"}, {75, 0x0000FF, "Event 1"}}, Lang::en);
    EXPECT_EQ(b.Text("sLabelC10"), "One event of more than 60 liters was detected.");
}

TEST(ConsumptionPage, DropBarsWithoutRefills) {
    Board b;
    ChartSet charts;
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
        ShowFuelBarCharts(charts, c.lang, true);
        for (const char* name : {"Chart5", "ChartTP2"}) {
            EXPECT_TRUE(charts.Get(name).visible) << name;
            EXPECT_EQ(charts.Get(name).leftAxisTitle, c.axis) << name;
        }
        ShowFuelBarCharts(charts, c.lang, false);
        for (const char* name : {"Chart5", "ChartTP2"}) EXPECT_FALSE(charts.Get(name).visible);
    }
}

}  // namespace
}  // namespace talvero
