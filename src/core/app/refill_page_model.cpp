/*
 * Drives the refill page. RunStage shows the tab and the map button only when the run found
 * refills, and in that case fills the list and the chart. sListBoxP1Click checks the index against
 * the refills and shows that refill's litres, its map page and the chart around it.
 */
#include "app/refill_page_model.h"

#include "lang/messages.h"
#include "maps/map_pages.h"
#include "pages/refill_page.h"

namespace talvero {

void RefillPage::RunStage() {
    const AnalysisResult& r = ctx_.data.result;
    Board& b = ctx_.board;
    const bool any = !r.refills.empty();
    b.SetVisible(ui::kRefillsTab, any);
    b.SetEnabled(ui::kMapShowRefillsButton, any);
    // With no refills, the list and the chart keep whatever they last held.
    if (!any) return;
    ctx_.Progress(50);
    FillRefillList(b, r.refills);
    b.SetText(ui::kSelectedRefillLitresLabel, "");
    ShowRefillChartAfterRun(ctx_.charts, ctx_.data.Records(), r.refills);
    b.SetVisible(ui::kRefillChart, true);
}

void RefillPage::sListBoxP1Click(int index) {
    const std::vector<FuelEvent>& refills = ctx_.data.result.refills;
    if (index < 0 || static_cast<size_t>(index) >= refills.size()) return;
    Board& b = ctx_.board;
    b.SetItemIndex(ui::kRefillList, index);
    const FuelEvent& refill = refills[static_cast<size_t>(index)];
    ShowSelectedRefillAmount(b, refill);
    // A failure while writing the page or drawing the chart shows one message; the chart element
    // is made visible in either case.
    try {
        std::filesystem::path page = WriteRefillPage(ctx_.MapSite(), refill.LatLngText());
        if (refill.AtOrigin())
            HideBrowser(b, ui::kRefillMap);
        else
            ShowPage(b, ui::kRefillMap, page);
        ShowRefillChartOnSelection(ctx_.charts, ctx_.data.Records(), refill);
    } catch (const std::exception& e) {
        ctx_.desktop.ShowMessage(ErrorText(ctx_.MessageLang(), e));
    }
    b.SetVisible(ui::kRefillChart, true);
}

}  // namespace talvero
