// The analysis run (ButtonAnaClick): the stages in their fixed order with the gauge
// positions, over the records under analysis. Replaces every result of the previous run.
#pragma once

#include "app/page_models.h"
#include "app/window_context.h"

namespace talvero {

class AnalysisRun {
public:
    AnalysisRun(WindowContext& ctx, PageModels& pages) : ctx_(ctx), pages_(pages) {}
    // Throws ConversionError (located at the header line) when a tank capacity does not
    // convert, before anything is shown.
    void Run();

    // Stages that are wiring only, public for the tests of the window model.
    void ShowAllResultTabs();
    void ApplyVehicleLayout();
    void PrepareTrackBars();
    void FinishAnalysis();

private:
    void MapTabStage();

    WindowContext& ctx_;
    PageModels& pages_;
};

}  // namespace talvero
