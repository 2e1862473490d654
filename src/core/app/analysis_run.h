// The analysis run (ButtonAnaClick): Analyse over the records under analysis, each page
// showing its part as its step ends, the gauge between them; the tabs the result calls for,
// and the start page on top. Replaces every result of the previous run.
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

private:
    void ShowAllResultTabs();
    void ApplyVehicleLayout();
    void MapTabStage();
    void FinishAnalysis();

    WindowContext& ctx_;
    PageModels& pages_;
};

}  // namespace talvero
