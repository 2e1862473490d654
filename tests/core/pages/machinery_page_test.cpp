/*
 * Checks the step that fills the machinery page. That step writes its own captions in Spanish
 * whatever the language and copies other labels from the usage and consumption pages. Because the
 * copies read the board, the usage, caption and refill steps must run before ShowMachinery on the
 * same board. Engine counts are shown as hours at 40 records per hour, and the step rebuilds a
 * usage pie in the shared ChartSet.
 */
#include "pages/machinery_page.h"

#include <gtest/gtest.h>

#include "page_expect.h"
#include "pages/consumption_page.h"
#include "pages/usage_page.h"

namespace talvero {
namespace {

// The counts add up: 440 off + 600 on = 1040 records, and 150 still + 450 moving = 600 on. The
// four status-change counts differ, so each copied label can be told apart.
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
    // A refill given by its first three fields only; the remaining fields are value-initialised.
    const std::vector<FuelEvent> refills = {{200, EncodeDateTime(2012, 3, 15, 13, 0, 0), 100}};

    for (Lang lang : kAllLangs) {
        Board b;
        ChartSet charts;
        ShowUsage(
            b, charts, lang,
            {EncodeDateTime(2012, 3, 15, 8, 0, 0), EncodeDateTime(2012, 3, 16, 9, 58, 30), counts});
        ShowConsumptionCaptions(b, lang, f);
        ShowRefillConsumption(b, charts, lang, {f, refills, counts.engineRunning});
        // Runs last because it copies labels written by the steps above.
        ShowMachinery(b, charts, {counts, "12.34 km"});

        // Hours are records / 40: 440 gives 11, 600 gives 15, 150 gives 3.75 and 450 gives 11.25.
        // 120 litres over 15 hours gives 8 lts/hr.
        const test::Texts own = {
            {ui::kMachineryEngineUseGroup, " Uso del Motor "},
            {ui::kMachineryPeriodGroup, " Periodo Seleccionado "},
            {ui::kMachineryRefillsGroup, " Carga(s) Detectada(s) "},
            {ui::kMachineryConsumptionGroup, " Consumo del Periodo "},
            {ui::kMachineryStatusChangesGroup, " Cambios de Status "},
            {ui::kMachinerySeeRefillsButton, "Ver"},
            {ui::kMachineryGraphButton, "Grafica"},
            {ui::kMachineryItineraryButton, "Movimientos"},
            {ui::kMachineryEngineOffHeaderLabel, "Motor apagado"},
            {ui::kMachineryEngineOffLabel, "Total tiempo motor apagado: 11 horas"},
            {ui::kMachineryEngineOnHeaderLabel, "Motor encendido"},
            {ui::kMachineryEngineOnLabel, "Total tiempo motor encendido: 15 horas"},
            {ui::kMachineryOnStillHeaderLabel, "- Parado"},
            {ui::kMachineryEngineOnStillLabel, "Total tiempo motor encendido parado: 3.75 horas"},
            {ui::kMachineryOnMovingHeaderLabel, "- Andando"},
            {ui::kMachineryEngineOnMovingLabel,
             "Total tiempo motor encendido andando: 11.25 horas"},
            {ui::kMachineryYieldLabel, "Rendimiento de la ruta: 8 lts/hr"},
            {ui::kMachineryDistanceLabel, "Distancia recorida: 12.34 km"},
            {ui::kMachineryIgnitionHeaderLabel, "Ignicion"},
            {ui::kMachineryEngineHeaderLabel, "Motor"},
        };
        test::ExpectTexts(b, own, lang);

        const std::pair<ElementId, ElementId> copies[] = {
            {ui::kMachinerySpanLabel, ui::kUsageSpanLabel},
            {ui::kMachineryDurationLabel, ui::kUsageDurationLabel},
            {ui::kMachineryRefillCountLabel, ui::kConsumptionRefillCountLabel},
            {ui::kMachineryInitialLitresLabel, ui::kInitialLitresLabel},
            {ui::kMachineryFinalLitresLabel, ui::kFinalLitresLabel},
            {ui::kMachineryRefilledLitresLabel, ui::kRefilledLitresLabel},
            {ui::kMachineryConsumedLitresLabel, ui::kConsumedLitresLabel},
            {ui::kMachineryCo2Label, ui::kConsumptionCo2Label},
            {ui::kMachineryIgnitionOnToOffLabel, ui::kIgnitionOnToOffLabel},
            {ui::kMachineryIgnitionOffToOnLabel, ui::kIgnitionOffToOnLabel},
            {ui::kMachineryEngineOnToOffLabel, ui::kEngineOnToOffLabel},
            {ui::kMachineryEngineOffToOnLabel, ui::kEngineOffToOnLabel},
        };
        for (auto [to, from] : copies) {
            // The source label must be non-empty, or an empty copy of an empty source would pass.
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
    // The copied labels stay in English, while the machinery page's own caption stays in Spanish.
    EXPECT_EQ(b.Text(ui::kMachineryRefillCountLabel), "No refill detected");
    EXPECT_EQ(b.Text(ui::kMachineryInitialLitresLabel), "In tanks at departure: 100 liters");
    EXPECT_EQ(b.Text(ui::kMachineryEngineOffHeaderLabel), "Motor apagado");
}

TEST(MachineryPage, Pie) {
    ChartSet charts;
    // Starts with the legend hidden to prove the step turns it on.
    charts.Edit(ui::kMachineryUsageChart).legendVisible = false;
    Board b;
    ShowMachinery(b, charts, {Machine(), "0 km"});
    ShowMachinery(b, charts, {Machine(), "0 km"});  // a second run replaces the slices
    const Chart& chart = charts.Get(ui::kMachineryUsageChart);
    EXPECT_TRUE(chart.legendVisible);
    const Series* pie = chart.Find(ui::kMachineryUsageSeries);
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->kind, SeriesKind::Pie);
    // Three slices after two runs, not six.
    ASSERT_EQ(pie->points.size(), 3u);
    // 450, 440 and 150 of 1040 records: 43.27, 42.31, 14.42 per cent.
    const struct {
        double share;
        const char* label;
    } slices[] = {
        {43, "Motor encendido - Andando"}, {42, "Motor apagado"}, {14, "Motor encendido - Parado"}};
    for (size_t i = 0; i < 3; ++i) {
        // Shares are whole percentages of all 1040 records, ordered moving, off and still, and no
        // slice carries a colour of its own.
        EXPECT_EQ(pie->points[i].y, slices[i].share) << i;
        EXPECT_EQ(pie->Label(i), slices[i].label) << i;
        EXPECT_FALSE(pie->points[i].colour.has_value());
    }
}

}  // namespace
}  // namespace talvero
