#include "pages/consumption_page.h"

#include <algorithm>
#include <string_view>

#include "pages/refill_page.h"
#include "text/number_text.h"

namespace talvero {

namespace {

constexpr ElementId kBarCharts[][2] = {
    {ui::kConsumptionFuelEventsChart, ui::kConsumptionFuelEventsSeries},
    {ui::kMachineryFuelEventsChart, ui::kMachineryFuelEventsSeries}};

constexpr Tri kLitres = {" litros", " liters", " litres"};
constexpr Tri kYieldUnavailable = {"Rendimiento de la ruta: No disponible",
                                   "Route's yield: No aviable",
                                   "Rendement de la route: Non disponible"};
constexpr Tri kYieldPrefix = {
    "Rendimiento de la ruta: ", "Route's yield: ", "Rendement de la route: "};

std::string YieldLabel(Lang lang, const std::optional<double>& yield) {
    if (!yield) return kYieldUnavailable.Get(lang);
    return kYieldPrefix.Get(lang) + FormatNumber(RoundHalfEven(*yield, 2)) + " km/lts";
}

Series& BarSeries(ChartSet& charts, ElementId chart, ElementId series) {
    Series& s = charts.Edit(chart).Get(series);
    s.kind = SeriesKind::Bar;
    return s;
}

void AddBar(Series& s, int value, uint32_t colour, std::string label) {
    s.Add(static_cast<double>(s.points.size()), value, colour, std::move(label));
}

// The drop bars are the red ones; points and labels go together.
void RemoveDropBars(Series& s) {
    size_t kept = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        if (s.points[i].colour == kDropBarColour) continue;
        if (kept != i) {
            s.points.Set(kept, s.points[i]);
            if (i < s.labels.size()) s.labels[kept] = std::move(s.labels[i]);
        }
        ++kept;
    }
    s.points.resize(kept);
    if (s.labels.size() > kept) s.labels.resize(kept);
}

}  // namespace

void ShowConsumptionCaptions(Board& board, Lang lang, const ConsumptionFigures& figures) {
    board.SetText(ui::kConsumptionRouteGroup, Tri{" Consumo detectado durante la ruta ",
                                                  " Consumption detected during the route ",
                                                  " Consommation détectée pendant la route "}
                                                  .Get(lang));
    board.SetText(ui::kConsumptionRefillsGroup,
                  Tri{" Cargas detectadas ", " Detected Refills ", " Pleins détectés "}.Get(lang));
    board.SetText(ui::kConsumptionFiguresGroup, "");
    board.SetText(
        ui::kInitialLitresLabel,
        Tri{"En tanques al inicio: ", "In tanks at departure: ", "En réservoirs au départ: "}.Get(
            lang) +
            std::to_string(figures.departure) + kLitres.Get(lang));
    board.SetText(
        ui::kFinalLitresLabel,
        Tri{"En tanques al fin: ", "In tanks at arrival: ", "En réservoirs à l'arrivée: "}.Get(
            lang) +
            std::to_string(figures.arrival) + kLitres.Get(lang));
    board.SetText(ui::kConsumptionItineraryButton,
                  Tri{"Ver recorrido", "See Itinerary", "Voir le trajet"}.Get(lang));
    board.SetText(ui::kConsumptionDistanceLabel, board.Text(ui::kUsageDistanceLabel));
    board.SetText(ui::kFuelMovementTitleLabel,
                  Tri{"Movimientos de combustible en tanques durante la ruta:",
                      "Fuel Movement in tanks during the route:",
                      "Mouvements du carburant dans les réservoirs pendant la route:"}
                      .Get(lang));
    board.SetText(ui::kConsumptionGraphButton, Tri{"Grafica", "Graph", "Graphes"}.Get(lang));
    board.SetText(ui::kConsumptionCo2Button, "¿CO2?");
    board.SetText(ui::kConsumptionDropsButton, Tri{"Ver", "Look", "Voir"}.Get(lang));
}

std::string MachineryYieldText(int consumed, int engineRunning) {
    if (engineRunning == 0) return "Rendimiento de la ruta: No Disponible";
    // consumed / (E x 0.025) computed as consumed x 40 / E, free of the 0.025 error.
    double perHour = static_cast<double>(consumed) * 40.0 / static_cast<double>(engineRunning);
    return "Rendimiento de la ruta: " + FormatNumber(RoundHalfEven(perHour, 2)) + " lts/hr";
}

void ShowRefillConsumption(Board& board, ChartSet& charts, Lang lang,
                           const RefillConsumptionInputs& in) {
    const ConsumptionFigures& f = in.figures;
    const std::string R = std::to_string(in.refills.size());
    const std::string C = std::to_string(f.consumed);

    board.SetText(ui::kConsumptionSeeRefillsButton, Tri{"Ver", "See", "Voir"}.Get(lang));
    board.SetText(ui::kConsumptionRefillCountLabel,
                  Tri{"Se detecto ", "Detected: ", "Détecté: "}.Get(lang) + R +
                      Tri{" cargas", " refills", " pleins"}.Get(lang));
    board.SetText(ui::kRefilledLitresLabel,
                  Tri{"Se cargo en total: ", "Total loaded: ", "Chargé un total de: "}.Get(lang) +
                      std::to_string(f.refilled) + kLitres.Get(lang));
    board.SetText(
        ui::kConsumedLitresLabel,
        Tri{"Se consumió ", "Consumption: ", "Consommation: "}.Get(lang) + C +
            Tri{" litros durante la ruta", " liters during the route", " litres pendant la route"}
                .Get(lang));
    board.SetText(ui::kConsumptionYieldLabel,
                  YieldLabel(lang, f.consumed == 0 ? std::nullopt : f.yield));
    board.SetText(
        ui::kConsumptionCo2Label,
        Tri{"Se emitio ", "Emissions: ", "Emission: "}.Get(lang) + std::to_string(f.co2) +
            Tri{" kilogramos de CO2", " kilograms of CO2", " kilogrammes de CO2"}.Get(lang));
    ShowRefillPageTexts(board, charts, lang, RefillPageInputs{in.refills});

    // The bar series were emptied by the run just before; clearing here as well keeps a
    // second language variant from adding the bars twice.
    static constexpr Tri kBarLabel = {"Carga ", "Refill ", "Plein "};
    for (const auto& cs : kBarCharts) {
        Series& s = BarSeries(charts, cs[0], cs[1]);
        s.Clear();
        for (size_t k = 0; k < in.refills.size(); ++k)
            AddBar(s, in.refills[k].litres, kRefillBarColour,
                   kBarLabel.Get(lang) + std::to_string(k + 1));
    }

    board.SetText(ui::kMachineryYieldLabel, MachineryYieldText(f.consumed, in.engineRunning));
}

void ShowNoRefillConsumption(Board& board, Lang lang, const NoRefillConsumptionInputs& in) {
    const ConsumptionFigures& f = in.figures;
    board.SetText(
        ui::kConsumptionRefillCountLabel,
        Tri{"No se detecto cargas", "No refill detected", "Aucun plein détecté!"}.Get(lang));
    board.SetText(ui::kRefilledLitresLabel, "");
    board.SetText(
        ui::kConsumedLitresLabel,
        Tri{"Se consumo ", "Consumption: ", "Consommation: "}.Get(lang) +
            std::to_string(f.consumed) +
            Tri{" litros durante la ruta", " liters during the route", " litres pendant la route"}
                .Get(lang));
    board.SetText(ui::kConsumptionYieldLabel,
                  YieldLabel(lang, f.departure == f.arrival ? std::nullopt : f.yield));
    board.SetText(
        ui::kConsumptionCo2Label,
        Tri{"Se emitio ", "Emissions: ", "Emissions: "}.Get(lang) + std::to_string(f.co2) +
            Tri{" kilogramos de CO2", " kilograms of CO2", " kilogrammes de CO2"}.Get(lang));
    // Written here too, so a run without refills never shows the yield of an earlier run.
    board.SetText(ui::kMachineryYieldLabel, MachineryYieldText(f.consumed, in.engineRunning));
}

void ShowDropMessage(Board& board, ChartSet& charts, Lang lang, const DropInputs& in) {
    const size_t m = in.drops.size();
    board.SetVisible(ui::kConsumptionDropsButton, m != 0);
    if (m == 0) {
        board.SetText(ui::kConsumptionDropsLabel, "");
    } else if (m == 1) {
        board.SetText(ui::kConsumptionDropsLabel,
                      Tri{"Se detecto un evento de desnivel de mas de 60 litros.",
                          "One event of more than 60 liters was detected.",
                          "Un événement de surconsomation de plus de 60 litres à été détecté."}
                          .Get(lang));
    } else {
        const std::string M = std::to_string(m);
        switch (lang) {
            case Lang::es:
                board.SetText(ui::kConsumptionDropsLabel,
                              "Se detecto " + M + " eventos de desnivel de mas de 60 litros.");
                break;
            case Lang::en:
                board.SetText(ui::kConsumptionDropsLabel,
                              M + " events of more than 60 liters was detected.");
                break;
            case Lang::fr:
                board.SetText(ui::kConsumptionDropsLabel,
                              M + " événements de surconsomations de plus de 60 "
                                  "litres ont été détecté.");
                break;
        }
    }

    static constexpr Tri kBarLabel = {"Evento ", "Event ", "Evénement "};
    for (const auto& cs : kBarCharts) {
        Series& s = BarSeries(charts, cs[0], cs[1]);
        RemoveDropBars(s);
        for (size_t k = 0; k < m; ++k)
            AddBar(s, in.drops[k].litres, kDropBarColour,
                   kBarLabel.Get(lang) + std::to_string(k + 1));
    }
}

void ShowFuelBarCharts(ChartSet& charts, Lang lang, bool anyRefillOrDrop) {
    for (const auto& cs : kBarCharts) {
        Chart& chart = charts.Edit(cs[0]);
        chart.visible = anyRefillOrDrop;
        if (anyRefillOrDrop) chart.leftAxisTitle = Tri{"litros", "liters", "litres"}.Get(lang);
    }
}

}  // namespace talvero
