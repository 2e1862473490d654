/*
 * Shows the machinery page from the run's result, with a route length of 0 when none was computed.
 */
#include "app/machinery_page_model.h"

#include "pages/machinery_page.h"
#include "settings/data_root.h"

namespace talvero {

void MachineryPage::RunStage() {
    const AnalysisResult& r = ctx_.data.result;
    const std::string length = TrackLengthText(r.trackLength.value_or(0));
    ShowMachinery(ctx_.board, ctx_.charts, {r.usage, length});
}

}  // namespace talvero
