#include "pages/refill_page.h"

#include <string>

namespace talvero {

namespace {

constexpr ElementId kTankSeries[] = {ui::kRefillTank1Series, ui::kRefillTank2Series,
                                     ui::kRefillTank3Series, ui::kRefillTotalSeries};

void FillTankSeries(Chart& chart, const std::vector<TankPoint>& window) {
    for (ElementId name : kTankSeries) chart.Get(name);  // create all before taking pointers
    Series* s[4];
    for (size_t i = 0; i < 4; ++i) {
        s[i] = &chart.Get(kTankSeries[i]);
        s[i]->kind = SeriesKind::Line;
        s[i]->Clear();
        s[i]->points.reserve(window.size());
    }
    for (const TankPoint& p : window) {
        s[0]->Add(p.x, p.t1);
        s[1]->Add(p.x, p.t2);
        s[2]->Add(p.x, p.t3);
        s[3]->Add(p.x, p.total);
    }
}

}  // namespace

void ShowRefillPageTexts(Board& board, ChartSet& charts, Lang lang, const RefillPageInputs& in) {
    const std::string R = std::to_string(in.refills.size());
    board.SetText(
        ui::kDetectedRefillsGroup,
        Tri{" Carga(s) detectada(s) ", " Detected Refill(s) ", " Plein(s) détecté(s) "}.Get(lang));
    board.SetText(
        ui::kSelectedRefillGroup,
        Tri{" Carga seleccionada ", " Selected Refill ", " Plein sélectionné "}.Get(lang));
    board.SetText(
        ui::kRefillCountLabel,
        Tri{"Nº de cargas detectadas: ", "Nº of detected refills: ", "Nº de pleins détectés: "}.Get(
            lang) +
            R);
    board.SetText(
        ui::kSelectRefillLabel,
        Tri{"Seleccionar la carga:", "Select the refill:", "Sélectionner le plein:"}.Get(lang));

    Chart& chart = charts.Edit(ui::kRefillChart);
    chart.leftAxisTitle = Tri{"litros", "liters", "litres"}.Get(lang);
    chart.bottomAxisTitle = Tri{"tiempo", "time", "temps"}.Get(lang);
    static constexpr Tri kTitles[] = {{"Tanque 1", "Tank 1", "Réservoir 1"},
                                      {"Tanque 2", "Tank 2", "Réservoir 2"},
                                      {"Tanque 3", "Tank 3", "Réservoir 3"},
                                      {"Tanque Total", "Total Tank", "Total Réservoirs"}};
    for (size_t i = 0; i < 4; ++i) chart.Get(kTankSeries[i]).title = kTitles[i].Get(lang);
}

void FillRefillList(Board& board, const std::vector<FuelEvent>& refills) {
    std::vector<std::string> times;
    times.reserve(refills.size());
    for (const FuelEvent& e : refills) times.push_back(e.TimeText());
    board.SetItems(ui::kRefillList, std::move(times));
    board.SetItemIndex(ui::kRefillList, -1);
}

void ShowRefillChartAfterRun(ChartSet& charts, RecordRows list,
                             const std::vector<FuelEvent>& refills) {
    if (refills.empty()) return;
    Chart& chart = charts.Edit(ui::kRefillChart);
    FillTankSeries(chart, RefillWindowAfterRun(list, refills.front().record));
    for (size_t i = 0; i < 4; ++i) chart.Get(kTankSeries[i]).active = i == 3;
    chart.visible = true;
}

void ShowRefillChartOnSelection(ChartSet& charts, RecordRows list, const FuelEvent& refill) {
    Chart& chart = charts.Edit(ui::kRefillChart);
    FillTankSeries(chart, RefillWindowOnSelection(list, refill.record));
    for (size_t i = 0; i < 3; ++i) chart.Get(kTankSeries[i]).active = false;
    chart.visible = true;
}

void ShowSelectedRefillAmount(Board& board, const FuelEvent& refill) {
    board.SetText(ui::kSelectedRefillLitresLabel, std::to_string(refill.litres) + " lts.");
}

}  // namespace talvero
