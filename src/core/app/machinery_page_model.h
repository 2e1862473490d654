// The machinery page of the main window ("Maquinaria", sTabSheet11), shown instead of the
// usage, consumption and speed pages for a vehicle of type machinery: hours of use, litres
// per engine hour, the route length and its pie (ChartTP1, saved for the report). Owned by
// MainWindowModel; the run calls its step.
#pragma once

#include "app/window_context.h"

namespace talvero {

class MachineryPage {
public:
    explicit MachineryPage(WindowContext& ctx) : ctx_(ctx) {}

    void RunStage();

private:
    WindowContext& ctx_;
};

}  // namespace talvero
