// The consumption page of the main window ("Consumo", sTabSheet3): departure and arrival
// levels, litres consumed and refilled, yield and CO2, the drop message and the bar charts
// of refills and drops (Chart5, and ChartTP2 of the machinery page). Owned by
// MainWindowModel; the run calls its steps in the gauge's order.
#pragma once

#include "app/window_context.h"

namespace talvero {

class ConsumptionPage {
public:
    explicit ConsumptionPage(WindowContext& ctx) : ctx_(ctx) {}

    // After the consumption step: the captions, the bar charts emptied and shown, and the
    // figures with or without refills.
    void RunStage();
    // After the drop step: the drop message, sButtonC5, and the bar charts shown only when
    // the run found a refill or a drop.
    void DropStage();

private:
    WindowContext& ctx_;
};

}  // namespace talvero
