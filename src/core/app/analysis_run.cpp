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
    ctx_.board.SetValue("cal1", d.Records().time.back());
    // Each page shows its part of the result as soon as the analysis has it, before the
    // gauge moves on to the next step.
    Analyse(d.Records(), settings, d.result, [&](AnalysisStep next) {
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
        ctx_.Progress(static_cast<int>(next));
    });
    pages_.diagnostics.RunStage();
    FinishAnalysis();
}

void AnalysisRun::ShowAllResultTabs() {
    for (const char* tab : {"sTabSheet2", "sTabSheet3", "sTabSheet4", "sTabSheet5", "sTabSheet7",
                            "sTabSheet8", "sTabSheet9", "sTabSheet10"})
        ctx_.board.SetVisible(tab, true);
}

void AnalysisRun::ApplyVehicleLayout() {
    Board& b = ctx_.board;
    // A key missing from an existing section falls back to the window's own field: 0.
    bool truck = ctx_.ini.ReadInteger("vehi", "type", 0) == 0;
    for (const char* name : {"sTabSheet5", "sTabSheet2", "sTabSheet3", "sGroupBoxH1"})
        b.SetVisible(name, truck);
    b.SetVisible("sTabSheet11", !truck);
    if (!truck) pages_.machinery.RunStage();
}

void AnalysisRun::MapTabStage() {
    if (!ctx_.data.result.MapTab()) {
        ctx_.board.SetVisible("sTabSheet13", false);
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
    for (const char* name : {"cal1", "sGroupBox1", "sGroupBox3", "sFrameBar3", "sLabelOk"})
        b.SetVisible(name, true);
    b.SetVisible("sTabSheet6", true);
    b.SetText("sPageControl1", "sTabSheet6");
    b.SetText("sPageControl1", "sTabSheet1");
    ctx_.Progress(100);
    b.SetVisible("sButtonPDF", true);
    Element& cal = b.Edit("cal1");
    cal.min = DateOf(d.file.datei);
    cal.max = d.file.datef;
    cal.value = d.file.datef;
    ctx_.data.selectedDay = DateOf(d.file.datef);
    pages_.start.ShowLoaded();
}

}  // namespace talvero
