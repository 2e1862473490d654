#include "app/consumption_page_model.h"

#include "pages/consumption_page.h"

namespace talvero {

void ConsumptionPage::RunStage() {
    const AnalysisResult& r = ctx_.data.result;
    Board& b = ctx_.board;
    for (Lang l : ctx_.Languages()) ShowConsumptionCaptions(b, l, r.consumption);
    for (const char* name : {"Chart5", "ChartTP2"}) {
        b.SetVisible(name, true);
        ctx_.charts.Edit(name).visible = true;
    }
    ctx_.charts.Edit("Chart5").Clear("Series12");
    ctx_.charts.Edit("ChartTP2").Clear("BarSeries1");
    const bool any = !r.refills.empty();
    b.SetVisible("sButtonC1", any);
    b.SetVisible("sButtonTP1", any);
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
    ctx_.board.SetVisible("sButtonC5", !r.drops.empty());
    for (Lang l : ctx_.Languages()) ShowDropMessage(ctx_.board, ctx_.charts, l, {r.drops});
    const bool any = !r.refills.empty() || !r.drops.empty();
    for (const char* name : {"Chart5", "ChartTP2"}) {
        ctx_.board.SetVisible(name, any);
        ctx_.charts.Edit(name).visible = any;
    }
    for (Lang l : ctx_.Languages()) ShowFuelBarCharts(ctx_.charts, l, any);
}

}  // namespace talvero
