/*
 * Fills the refill page with its captions in one language, the list of refill times, and Chart4's
 * four tank series. Both chart functions rebuild the series through FillTankSeries from a window
 * of tank points, then differ only in which series they leave switched on.
 */
#include "pages/refill_page.h"

#include <string>

#include "lang/catalogue.h"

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
    // Each point adds one value to each series at the same x, so the four series always end with
    // equal lengths.
    for (const TankPoint& p : window) {
        s[0]->Add(p.x, p.t1);
        s[1]->Add(p.x, p.t2);
        s[2]->Add(p.x, p.t3);
        s[3]->Add(p.x, p.total);
    }
}

}  // namespace

void ShowRefillPageTexts(Board& board, ChartSet& charts, Lang lang, const RefillPageInputs& in) {
    board.SetText(ui::kDetectedRefillsGroup, Text(lang, Msg::refill_box));
    board.SetText(ui::kSelectedRefillGroup, Text(lang, Msg::refill_selected_box));
    board.SetText(ui::kRefillCountLabel, Format(lang, Msg::refill_count, std::to_string(in.refills.size())));
    board.SetText(ui::kSelectRefillLabel, Text(lang, Msg::refill_select));

    Chart& chart = charts.Edit(ui::kRefillChart);
    chart.leftAxisTitle = Text(lang, Msg::axis_litres);
    chart.bottomAxisTitle = Text(lang, Msg::axis_time);
    static constexpr Msg kTitles[] = {Msg::series_tank1, Msg::series_tank2, Msg::series_tank3,
                                      Msg::series_total_tank};
    for (size_t i = 0; i < 4; ++i) chart.Get(kTankSeries[i]).title = Text(lang, kTitles[i]);
}

void FillRefillList(Board& board, const std::vector<FuelEvent>& refills) {
    std::vector<std::string> times;
    times.reserve(refills.size());
    for (const FuelEvent& e : refills) times.push_back(e.TimeText());
    board.SetItems(ui::kRefillList, std::move(times));
    // The index is reset to -1 so that no item is selected in the freshly filled list.
    board.SetItemIndex(ui::kRefillList, -1);
}

void ShowRefillChartAfterRun(ChartSet& charts, RecordRows list,
                             const std::vector<FuelEvent>& refills) {
    // Without refills the chart is left exactly as it was, its data and visibility included.
    if (refills.empty()) return;
    Chart& chart = charts.Edit(ui::kRefillChart);
    FillTankSeries(chart, RefillWindowAfterRun(list, refills.front().record));
    // Only index 3, the total series, is switched on; tanks 1 to 3 are switched off.
    for (size_t i = 0; i < 4; ++i) chart.Get(kTankSeries[i]).active = i == 3;
    chart.visible = true;
}

void ShowRefillChartOnSelection(ChartSet& charts, RecordRows list, const FuelEvent& refill) {
    Chart& chart = charts.Edit(ui::kRefillChart);
    FillTankSeries(chart, RefillWindowOnSelection(list, refill.record));
    // The loop stops before index 3, so the total series keeps its earlier active state.
    for (size_t i = 0; i < 3; ++i) chart.Get(kTankSeries[i]).active = false;
    chart.visible = true;
}

void ShowSelectedRefillAmount(Board& board, const FuelEvent& refill) {
    // Example: litres 120 yields "120 lts.".
    board.SetText(ui::kSelectedRefillLitresLabel, std::to_string(refill.litres) + " lts.");
}

}  // namespace talvero
