// The page models of the main window that keep results between runs: speed, events,
// period and graph zoom, diagnostics, voltage events, and the drop-event window.
// Owned by MainWindowModel; the analysis run calls their stages.
#pragma once

#include "app/diagnostics_page_model.h"
#include "app/drop_window_model.h"
#include "app/events_page_model.h"
#include "app/graph_zoom.h"
#include "app/period_page_model.h"
#include "app/speed_page_model.h"
#include "app/voltage_events.h"

namespace talvero {

struct PageModels {
    explicit PageModels(WindowContext& ctx)
        : speed(ctx),
          events(ctx),
          period(ctx),
          zoom(ctx, period),
          diagnostics(ctx),
          voltage(ctx),
          dropWindow(ctx.data, ctx.ini, ctx.desktop, ctx.env) {}

    SpeedPage speed;
    EventsPage events;
    PeriodPage period;
    GraphZoom zoom;
    DiagnosticsPage diagnostics;
    VoltageEvents voltage;
    DropWindowModel dropWindow;
};

}  // namespace talvero
