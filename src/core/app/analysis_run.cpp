/*
 * Runs one analysis over the window's records and spreads its result across the pages. Run reads
 * the settings, shows every result tab, then calls Analyse with a callback that fires as each step
 * begins: the pages of the step just ended fill from ctx_.data.result, and the gauge moves to the
 * new step. After Analyse returns, the diagnostics page runs, and FinishAnalysis shows the date
 * controls and the report button and leaves the start page on top.
 */
#include "app/analysis_run.h"

#include <algorithm>
#include <stdexcept>

#include "app/analysis_settings.h"
#include "app/window_steps.h"
#include "pages/consumption_page.h"
#include "pages/refill_page.h"
#include "pages/start_page.h"
#include "pages/usage_page.h"
#include "records/time_base.h"
#include "settings/data_root.h"

namespace talvero {

void AnalysisRun::Run() {
    WindowData& d = ctx_.data;
    const AnalysisSettings settings =
        ReadAnalysisSettings(ctx_.ini, ctx_.env.dataRoot, d.file.header);
    ctx_.Progress(5);
    ShowAllResultTabs();
    // The calendar starts at the last record's time; FinishAnalysis later sets its range and value
    // from the file's dates.
    ctx_.board.SetValue(ui::kDayCalendar, d.Records().time.back());
    // Each page shows its part of the result as soon as the analysis has it, before the
    // gauge moves on to the next step.
    Analyse(d.Records(), settings, d.result, [&](AnalysisStep next) {
        // `next` is the step about to start, so each case runs the pages of the step that just
        // ended; Usage is the first step and has nothing before it.
        switch (next) {
            case AnalysisStep::Usage: break;
            case AnalysisStep::Consumption: pages_.usage.RunStage(); break;
            case AnalysisStep::Drops:
                pages_.consumption.RunStage();
                pages_.refill.RunStage();
                break;
            case AnalysisStep::Events: pages_.consumption.DropStage(); break;
            case AnalysisStep::Period: pages_.events.RunStage(); break;
            case AnalysisStep::Speed: pages_.period.RunStage(); break;
            case AnalysisStep::MapTab: pages_.speed.RunStage(); break;
            case AnalysisStep::Graph: MapTabStage(); break;
            case AnalysisStep::Vehicle: pages_.graph.RunStage(); break;
            case AnalysisStep::Diagnostics: ApplyVehicleLayout(); break;
        }
        // The step's enum value is the gauge position.
        ctx_.Progress(static_cast<int>(next));
    });
    // Diagnostics is the last step, so its page runs after Analyse has returned rather than inside
    // the callback.
    pages_.diagnostics.RunStage();
    FinishAnalysis();
}

void AnalysisRun::ShowAllResultTabs() {
    for (ElementId tab : {ui::kUsageTab, ui::kConsumptionTab, ui::kRefillsTab, ui::kSpeedTab,
                          ui::kGraphTab, ui::kDiagnosticsTab, ui::kEventsTab, ui::kPeriodTab})
        ctx_.board.SetVisible(tab, true);
}

void AnalysisRun::ApplyVehicleLayout() {
    Board& b = ctx_.board;
    // A key missing from an existing section falls back to the window's own field: 0.
    bool truck = ctx_.ini.ReadInteger("vehi", "type", 0) == 0;
    for (ElementId name :
         {ui::kSpeedTab, ui::kUsageTab, ui::kConsumptionTab, ui::kEventsFilterGroup})
        b.SetVisible(name, truck);
    b.SetVisible(ui::kMachineryTab, !truck);
    if (!truck) pages_.machinery.RunStage();
}

void AnalysisRun::MapTabStage() {
    // Without a map tab in the result, both the map and the voltage page are emptied, so nothing
    // of an earlier run remains on them.
    if (!ctx_.data.result.MapTab()) {
        pages_.map.ClearRun();
        pages_.voltage.Clear();
        return;
    }
    // The trajectory and the refill points (sButtonM10, sButtonM7), then the voltage
    // events when asked for (map/volt).
    pages_.map.RunStage();
    pages_.voltage.RunStage();
}

void AnalysisRun::FinishAnalysis() {
    Board& b = ctx_.board;
    const WindowData& d = ctx_.data;
    for (ElementId name : {ui::kDayCalendar, ui::kDayAnalysisGroup, ui::kDateRangeGroup,
                           ui::kVehicleInfoPanel, ui::kFileLoadedLabel})
        b.SetVisible(name, true);
    b.SetVisible(ui::kMapTab, true);
    // Selecting the map page and then the start page leaves the start page on top.
    b.SetText(ui::kMainPages, ElementName(ui::kMapTab));
    b.SetText(ui::kMainPages, ElementName(ui::kStartTab));
    ctx_.Progress(100);
    b.SetVisible(ui::kPdfReportButton, true);
    // The calendar spans the file's first date to its end, and the selected day starts at the end
    // date.
    Element& cal = b.Edit(ui::kDayCalendar);
    cal.min = DateOf(d.file.datei);
    cal.max = d.file.datef;
    cal.value = d.file.datef;
    ctx_.data.selectedDay = DateOf(d.file.datef);
    pages_.start.ShowLoaded();
}

}  // namespace talvero
