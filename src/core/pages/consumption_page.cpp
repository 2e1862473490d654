/*
 * Writes the consumption page's texts in one language and fills the refill and drop bars of the
 * two fuel bar charts listed in kBarCharts, each a pair of chart and series ids that every bar
 * function writes in the same way. ShowRefillConsumption or ShowNoRefillConsumption writes the
 * figures. ShowRefillConsumption also replaces the bars with green refill bars. ShowDropMessage
 * then strips any red bars and appends new ones after what is left, and ShowFuelBarCharts shows or
 * hides both charts. The board and the ChartSet are the shared state; the captions copy one
 * label's current text from the board.
 */
#include "pages/consumption_page.h"

#include <algorithm>
#include <string_view>

#include "lang/catalogue.h"
#include "pages/refill_page.h"
#include "text/number_text.h"

namespace talvero {

namespace {

constexpr ElementId kBarCharts[][2] = {
    {ui::kConsumptionFuelEventsChart, ui::kConsumptionFuelEventsSeries},
    {ui::kMachineryFuelEventsChart, ui::kMachineryFuelEventsSeries}};

std::string YieldLabel(Lang lang, const std::optional<double>& yield) {
    // A missing yield gives the not-available text; otherwise the yield is rounded to two decimals
    // before it is formatted.
    if (!yield) return Text(lang, Msg::consumption_yield_unavailable);
    return Format(lang, Msg::consumption_yield, FormatNumber(RoundHalfEven(*yield, 2)));
}

Series& BarSeries(ChartSet& charts, ElementId chart, ElementId series) {
    // Edit bumps the chart's version and Get creates the series if it is missing, so the shell
    // redraws the chart and the series always exists.
    Series& s = charts.Edit(chart).Get(series);
    s.kind = SeriesKind::Bar;
    return s;
}

void AddBar(Series& s, int value, uint32_t colour, std::string label) {
    // A bar's x is its position in the series. For example, after 3 refill bars the next bar,
    // green or red, goes at x = 3.
    s.Add(static_cast<double>(s.points.size()), value, colour, std::move(label));
}

// The drop bars are the red ones; points and labels go together.
void RemoveDropBars(Series& s) {
    // The points are compacted in place: every non-red point moves down to index kept, and its
    // label moves with it. For example, colours green, red, green keep points 0 and 2 as points 0
    // and 1, and the series is cut to 2.
    size_t kept = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        if (s.points[i].colour == kDropBarColour) continue;
        if (kept != i) {
            s.points.Set(kept, s.points[i]);
            // Labels may be shorter than points, so only existing labels are moved.
            if (i < s.labels.size()) s.labels[kept] = std::move(s.labels[i]);
        }
        ++kept;
    }
    s.points.resize(kept);
    if (s.labels.size() > kept) s.labels.resize(kept);
}

// The machinery page and the report copy these labels.
void ShowConsumptionNotAvailable(Board& board, Lang lang) {
    board.SetText(ui::kConsumedLitresLabel, Text(lang, Msg::consumption_consumed_unavailable));
    board.SetText(ui::kConsumptionYieldLabel, Text(lang, Msg::consumption_yield_unavailable));
    board.SetText(ui::kConsumptionCo2Label, Text(lang, Msg::consumption_emissions_unavailable));
}

}  // namespace

void ShowConsumptionCaptions(Board& board, Lang lang, const ConsumptionFigures& figures) {
    board.SetText(ui::kConsumptionRouteGroup, Text(lang, Msg::consumption_box));
    board.SetText(ui::kConsumptionRefillsGroup, Text(lang, Msg::consumption_refills_box));
    board.SetText(ui::kConsumptionFiguresGroup, "");
    board.SetText(ui::kInitialLitresLabel,
                  Format(lang, Msg::consumption_departure, std::to_string(figures.departure)));
    board.SetText(ui::kFinalLitresLabel,
                  Format(lang, Msg::consumption_arrival, std::to_string(figures.arrival)));
    board.SetText(ui::kConsumptionItineraryButton, Text(lang, Msg::consumption_see_route));
    // This copies whatever the usage distance label holds at call time, so that label must already
    // be written.
    board.SetText(ui::kConsumptionDistanceLabel, board.Text(ui::kUsageDistanceLabel));
    board.SetText(ui::kFuelMovementTitleLabel, Text(lang, Msg::consumption_fuel_movements));
    board.SetText(ui::kConsumptionGraphButton, Text(lang, Msg::consumption_graph_button));
    board.SetText(ui::kConsumptionCo2Button, "¿CO2?");
    board.SetText(ui::kConsumptionDropsButton, Text(lang, Msg::consumption_drops_button));
}

std::string MachineryYieldText(int consumed, int engineRunning) {
    // A zero engine count, which would divide by zero, or a negative consumption gives the
    // not-available text.
    if (engineRunning == 0 || consumed < 0) return "Rendimiento de la ruta: No Disponible";
    // consumed / (E x 0.025) computed as consumed x 40 / E, free of the 0.025 error.
    double perHour = static_cast<double>(consumed) * 40.0 / static_cast<double>(engineRunning);
    return "Rendimiento de la ruta: " + FormatNumber(RoundHalfEven(perHour, 2)) + " lts/hr";
}

void ShowRefillConsumption(Board& board, ChartSet& charts, Lang lang,
                           const RefillConsumptionInputs& in) {
    const ConsumptionFigures& f = in.figures;
    const std::string R = std::to_string(in.refills.size());
    const std::string C = std::to_string(f.consumed);

    board.SetText(ui::kConsumptionSeeRefillsButton, Text(lang, Msg::consumption_refills_button));
    board.SetText(ui::kConsumptionRefillCountLabel, Format(lang, Msg::consumption_refills_detected, R));
    board.SetText(ui::kRefilledLitresLabel, Format(lang, Msg::consumption_refilled, std::to_string(f.refilled)));
    // Negative figures replace all three figure labels with their not-available texts.
    if (f.Negative()) {
        ShowConsumptionNotAvailable(board, lang);
    } else {
        board.SetText(ui::kConsumedLitresLabel, Format(lang, Msg::consumption_consumed, C));
        board.SetText(ui::kConsumptionYieldLabel,
                      YieldLabel(lang, f.consumed == 0 ? std::nullopt : f.yield));
        board.SetText(ui::kConsumptionCo2Label,
                      Format(lang, Msg::consumption_emissions, std::to_string(f.co2)));
    }
    ShowRefillPageTexts(board, charts, lang, RefillPageInputs{in.refills});

    // The bar series were emptied by the run just before; clearing here as well keeps a
    // second language variant from adding the bars twice.
    for (const auto& cs : kBarCharts) {
        Series& s = BarSeries(charts, cs[0], cs[1]);
        s.Clear();
        // Refill bars are labelled from 1 in list order, and their height is the refill's litres.
        for (size_t k = 0; k < in.refills.size(); ++k)
            AddBar(s, in.refills[k].litres, kRefillBarColour,
                   Format(lang, Msg::consumption_refill_bar, std::to_string(k + 1)));
    }

    board.SetText(ui::kMachineryYieldLabel, MachineryYieldText(f.consumed, in.engineRunning));
}

void ShowNoRefillConsumption(Board& board, Lang lang, const NoRefillConsumptionInputs& in) {
    const ConsumptionFigures& f = in.figures;
    board.SetText(ui::kConsumptionRefillCountLabel, Text(lang, Msg::consumption_no_refill));
    board.SetText(ui::kRefilledLitresLabel, "");
    if (f.Negative()) {
        ShowConsumptionNotAvailable(board, lang);
    } else {
        board.SetText(ui::kConsumedLitresLabel,
                      Format(lang, Msg::consumption_consumed_no_refill, std::to_string(f.consumed)));
        board.SetText(ui::kConsumptionYieldLabel,
                      YieldLabel(lang, f.departure == f.arrival ? std::nullopt : f.yield));
        board.SetText(ui::kConsumptionCo2Label,
                      Format(lang, Msg::consumption_emissions_no_refill, std::to_string(f.co2)));
    }
    // Written here too, so a run without refills never shows the yield of an earlier run.
    board.SetText(ui::kMachineryYieldLabel, MachineryYieldText(f.consumed, in.engineRunning));
}

void ShowDropMessage(Board& board, ChartSet& charts, Lang lang, const DropInputs& in) {
    const size_t m = in.drops.size();
    // The drops button is shown only when there is at least one drop.
    board.SetVisible(ui::kConsumptionDropsButton, m != 0);
    if (m == 0) {
        board.SetText(ui::kConsumptionDropsLabel, "");
    } else if (m == 1) {
        board.SetText(ui::kConsumptionDropsLabel, Text(lang, Msg::consumption_one_drop));
    } else {
        board.SetText(ui::kConsumptionDropsLabel, Format(lang, Msg::consumption_drops, std::to_string(m)));
    }

    for (const auto& cs : kBarCharts) {
        Series& s = BarSeries(charts, cs[0], cs[1]);
        // Stripping the red bars first lets a later variant replace the drop bars instead of
        // stacking them, while the green refill bars stay in front of them.
        RemoveDropBars(s);
        for (size_t k = 0; k < m; ++k)
            AddBar(s, in.drops[k].litres, kDropBarColour,
                   Format(lang, Msg::consumption_drop_bar, std::to_string(k + 1)));
    }
}

void ShowFuelBarCharts(ChartSet& charts, Lang lang, bool anyRefillOrDrop) {
    for (const auto& cs : kBarCharts) {
        Chart& chart = charts.Edit(cs[0]);
        chart.visible = anyRefillOrDrop;
        // Only a shown chart gets its axis title; a hidden chart keeps the title it had.
        if (anyRefillOrDrop) chart.leftAxisTitle = Text(lang, Msg::axis_litres);
    }
}

}  // namespace talvero
