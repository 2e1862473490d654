/*
 * Writes the usage texts and pie in each active language from the last run, flagging a whole-file
 * run, then shows the pie's legend.
 */
#include "app/usage_page_model.h"

#include "pages/usage_page.h"
#include "settings/data_root.h"

namespace talvero {

void UsagePage::RunStage() {
    const AnalysisResult& r = ctx_.data.result;
    for (Lang l : ctx_.Languages()) ShowUsage(ctx_.board, ctx_.charts, l, {r.first, r.last, r.usage, !ctx_.data.chosen});
    ctx_.charts.Edit(ui::kUsageChart).legendVisible = true;
}

}  // namespace talvero
