/*
 * Declares the main window's elements and charts as designed, then writes the texts every page
 * shares in each active language: menus, page captions for the vehicle type, graph texts, the
 * up-to-date caption with the update menu hidden, and then each chart's texts.
 */
#include "app/window_steps.h"

#include "pages/board.h"
#include "pages/frame_steps.h"
#include "pages/main_window_charts.h"

namespace talvero {

void DeclareWindow(Board& board, ChartSet& charts) {
    board.DeclareAll();
    DeclareMainWindowCharts(charts);
}

void ApplyFrameTexts(WindowContext& ctx) {
    // Type 0 when the settings file has no vehicle type.
    int type = ctx.ini.ReadInteger("vehi", "type", 0);
    const std::vector<Lang> langs = ctx.Languages();
    for (Lang l : langs) ApplyMenuTexts(ctx.board, l);
    for (Lang l : langs) ApplyPageCaptions(ctx.board, l, type);
    for (Lang l : langs) ApplyGraphTexts(ctx.board, l);
    // Until the update check runs there is nothing newer to offer.
    for (Lang l : ctx.Languages()) ShowUpToDate(ctx.board, l);
    ctx.board.SetVisible(ui::kUpdateMenu, false);
    for (const auto& [name, chart] : ctx.charts.charts()) {
        (void)name;
        CopyChartTexts(ctx.board, ctx.charts.Edit(chart.id));
    }
}

}  // namespace talvero
