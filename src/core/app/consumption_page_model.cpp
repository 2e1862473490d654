/*
 * Fills the consumption page in two passes of the run: RunStage after the consumption step and
 * DropStage after the drop step. RunStage always shows and empties both fuel-event charts, and
 * DropStage then hides them again when the run found neither a refill nor a drop, so the two calls
 * must come in that order.
 */
#include "app/consumption_page_model.h"

#include "pages/consumption_page.h"

namespace talvero {

void ConsumptionPage::RunStage() {
    const AnalysisResult& r = ctx_.data.result;
    Board& b = ctx_.board;
    for (Lang l : ctx_.Languages()) ShowConsumptionCaptions(b, l, r.consumption);
    for (ElementId name : {ui::kConsumptionFuelEventsChart, ui::kMachineryFuelEventsChart}) {
        b.SetVisible(name, true);
        ctx_.charts.Edit(name).visible = true;
    }
    ctx_.charts.Edit(ui::kConsumptionFuelEventsChart).Clear(ui::kConsumptionFuelEventsSeries);
    ctx_.charts.Edit(ui::kMachineryFuelEventsChart).Clear(ui::kMachineryFuelEventsSeries);
    // Refills decide both see-refills buttons and which figures are written; without refills the
    // figures use only the consumption and the engine-running time.
    const bool any = !r.refills.empty();
    b.SetVisible(ui::kConsumptionSeeRefillsButton, any);
    b.SetVisible(ui::kMachinerySeeRefillsButton, any);
    if (!any) {
        for (Lang l : ctx_.Languages())
            ShowNoRefillConsumption(b, l, {r.consumption, r.usage.engineRunning});
        return;
    }
    for (Lang l : ctx_.Languages())
        ShowRefillConsumption(b, ctx_.charts, l, {r.consumption, r.refills, r.usage.engineRunning});
}

void ConsumptionPage::DropStage() {
    const AnalysisResult& r = ctx_.data.result;
    ctx_.board.SetVisible(ui::kConsumptionDropsButton, !r.drops.empty());
    for (Lang l : ctx_.Languages()) ShowDropMessage(ctx_.board, ctx_.charts, l, {r.drops});
    // For example, two drops and no refills still keep both charts visible.
    const bool any = !r.refills.empty() || !r.drops.empty();
    for (ElementId name : {ui::kConsumptionFuelEventsChart, ui::kMachineryFuelEventsChart}) {
        ctx_.board.SetVisible(name, any);
        ctx_.charts.Edit(name).visible = any;
    }
    for (Lang l : ctx_.Languages()) ShowFuelBarCharts(ctx_.charts, l, any);
}

}  // namespace talvero
