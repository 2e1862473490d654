#include "app/window_steps.h"

#include "analysis/usage.h"
#include "pages/frame_steps.h"
#include "pages/machinery_page.h"
#include "pages/main_window_charts.h"
#include "pages/main_window_elements.h"
#include "pages/start_page.h"
#include "settings/data_root.h"

namespace talvero {

void DeclareWindow(Board& board, ChartSet& charts) {
    DeclareMainWindowElements(board);
    DeclareMainWindowCharts(charts);
}

void ApplyFrameTexts(WindowContext& ctx) {
    int type = ctx.ini.ReadInteger("vehi", "type", 0);
    const std::vector<Lang> langs = ctx.Languages();
    for (Lang l : langs) ApplyMenuTexts(ctx.board, l);
    for (Lang l : langs) ApplyPageCaptions(ctx.board, l, type);
    for (Lang l : langs) ApplyGraphTexts(ctx.board, l);
    // Until the update check runs there is nothing newer to offer.
    for (Lang l : ctx.Languages()) ShowUpToDate(ctx.board, l);
    ctx.board.SetVisible("menu_u", false);
    for (const auto& [name, chart] : ctx.charts.charts()) {
        (void)chart;
        CopyChartTexts(ctx.board, ctx.charts.Edit(name));
    }
}

void ShowLoadedFile(WindowContext& ctx) {
    const LoadedFile& f = ctx.data.file;
    for (Lang l : ctx.Languages()) ShowAnalysisHeading(ctx.board, l, {f.datei, f.datef});
    for (Lang l : ctx.Languages())
        ShowVehicleInfo(ctx.board, l, {f.header, f.table}, ctx.data.eco_save);
    for (Lang l : ctx.Languages()) ShowDamagedLines(ctx.board, l, f.damaged);
}

void MachineryStage(WindowContext& ctx) {
    const AnalysisResult& r = ctx.data.result;
    const std::string length = TrackLengthText(r.trackLength.value_or(0));
    ShowMachinery(ctx.board, ctx.charts, {r.usage, length});
    ctx.desktop.SaveChartImage("ChartTP1", PdfDir(ctx.env.dataRoot) / "use_pietp.bmp", false);
}

}  // namespace talvero
