#include "pages/machinery_page.h"

#include <gtest/gtest.h>

#include "page_expect.h"
#include "pages/consumption_page.h"
#include "pages/usage_page.h"

namespace talvero {
namespace {

UsageCounts Machine() {
    UsageCounts c;
    c.records = 1040;
    c.engineOff = 440;
    c.engineOn = 600;
    c.engineRunning = 600;
    c.engineOnStill = 150;
    c.engineOnMoving = 450;
    c.moving = 0;
    c.averageSpeed = 0;
    c.ignitionOnToOff = 2;
    c.ignitionOffToOn = 3;
    c.engineOnToOff = 4;
    c.engineOffToOn = 5;
    return c;
}

TEST(MachineryPage, SpanishWordsBesideCopiesInTheActiveLanguage) {
    const UsageCounts counts = Machine();
    ConsumptionFigures f;
    f.departure = 500;
    f.arrival = 480;
    f.withRefills = true;
    f.refilled = 100;
    f.consumed = 120;
    f.co2 = 319;
    const std::vector<FuelEvent> refills = {{200, EncodeDateTime(2012, 3, 15, 13, 0, 0), 100}};

    for (Lang lang : kAllLangs) {
        Board b;
        ChartSet charts;
        ShowUsage(
            b, charts, lang,
            {EncodeDateTime(2012, 3, 15, 8, 0, 0), EncodeDateTime(2012, 3, 16, 9, 58, 30), counts});
        ShowConsumptionCaptions(b, lang, f);
        ShowRefillConsumption(b, charts, lang, {f, refills, counts.engineRunning});
        ShowMachinery(b, charts, {counts, "12.34 km"});

        const test::Texts own = {
            {"sGroupBoxTP1", " Uso del Motor "},
            {"sGroupBoxTP2", " Periodo Seleccionado "},
            {"sGroupBoxTP3", " Carga(s) Detectada(s) "},
            {"sGroupBoxTP4", " Consumo del Periodo "},
            {"sGroupBoxTP5", " Cambios de Status "},
            {"sButtonTP1", "Ver"},
            {"sButtonTP2", "Grafica"},
            {"sButtonTP3", "Movimientos"},
            {"sLabelTP3", "Motor apagado"},
            {"sLabelTP4", "Total tiempo motor apagado: 11 horas"},
            {"sLabelTP5", "Motor encendido"},
            {"sLabelTP6", "Total tiempo motor encendido: 15 horas"},
            {"sLabelTP7", "- Parado"},
            {"sLabelTP8", "Total tiempo motor encendido parado: 3.75 horas"},
            {"sLabelTP9", "- Andando"},
            {"sLabelTP10", "Total tiempo motor encendido andando: 11.25 horas"},
            {"sLabelTP11", "Rendimiento de la ruta: 8 lts/hr"},
            {"sLabelTP17", "Distancia recorida: 12.34 km"},
            {"sLabelTP19", "Ignicion"},
            {"sLabelTP22", "Motor"},
        };
        test::ExpectTexts(b, own, lang);

        const std::pair<const char*, const char*> copies[] = {
            {"sLabelTP1", "sLabelU1"},   {"sLabelTP2", "sLabelU2"},   {"sLabelTP12", "sLabelC3"},
            {"sLabelTP13", "sLabelC1"},  {"sLabelTP15", "sLabelC2"},  {"sLabelTP14", "sLabelC4"},
            {"sLabelTP16", "sLabelC5"},  {"sLabelTP18", "sLabelC9"},  {"sLabelTP20", "sLabelU11"},
            {"sLabelTP21", "sLabelU12"}, {"sLabelTP23", "sLabelU13"}, {"sLabelTP24", "sLabelU14"},
        };
        for (auto [to, from] : copies) {
            EXPECT_FALSE(b.Text(from).empty()) << from;
            EXPECT_EQ(b.Text(to), b.Text(from)) << to << " [" << test::LangName(lang) << "]";
        }
    }
}

TEST(MachineryPage, EnglishCopiesAreNotTranslated) {
    Board b;
    ChartSet charts;
    ConsumptionFigures f;
    f.departure = f.arrival = 100;
    ShowConsumptionCaptions(b, Lang::en, f);
    ShowNoRefillConsumption(b, Lang::en, {f, 0});
    ShowMachinery(b, charts, {Machine(), "0 km"});
    EXPECT_EQ(b.Text("sLabelTP12"), "No refill detected");
    EXPECT_EQ(b.Text("sLabelTP13"), "In tanks at departure: 100 liters");
    EXPECT_EQ(b.Text("sLabelTP3"), "Motor apagado");
}

TEST(MachineryPage, Pie) {
    ChartSet charts;
    charts.Edit("ChartTP1").legendVisible = false;
    Board b;
    ShowMachinery(b, charts, {Machine(), "0 km"});
    ShowMachinery(b, charts, {Machine(), "0 km"});  // a second run replaces the slices
    const Chart& chart = charts.Get("ChartTP1");
    EXPECT_TRUE(chart.legendVisible);
    const Series* pie = chart.Find("PieSeries2");
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->kind, SeriesKind::Pie);
    ASSERT_EQ(pie->points.size(), 3u);
    // 450, 440 and 150 of 1040 records: 43.27, 42.31, 14.42 per cent.
    const struct {
        double share;
        const char* label;
    } slices[] = {
        {43, "Motor encendido - Andando"}, {42, "Motor apagado"}, {14, "Motor encendido - Parado"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pie->points[i].y, slices[i].share) << i;
        EXPECT_EQ(pie->Label(i), slices[i].label) << i;
        EXPECT_FALSE(pie->points[i].colour.has_value());
    }
}

}  // namespace
}  // namespace talvero
