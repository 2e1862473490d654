// The page models of the main window that keep results between runs: speed, events,
// period and graph zoom, diagnostics, voltage events, and the drop-event window.
// Owned by MainWindowModel; the analysis run calls their stages.
#pragma once

#include "app/diagnostics_page_model.h"
#include "app/drop_window_model.h"
#include "app/events_page_model.h"
#include "app/graph_zoom.h"
#include "app/icon_picker_model.h"
#include "app/map_tab_model.h"
#include "app/map_timer.h"
#include "app/period_page_model.h"
#include "app/speed_page_model.h"
#include "app/voltage_events.h"

namespace talvero {

struct PageModels {
    PageModels(WindowContext& ctx, MapSurface& surface, MapTimer& timer)
        : speed(ctx),
          events(ctx),
          period(ctx),
          zoom(ctx, period),
          diagnostics(ctx),
          voltage(ctx),
          map(ctx, voltage, surface, timer),
          dropWindow(ctx.data, ctx.ini, ctx.desktop, ctx.env),
          iconPicker(ctx.ini, ctx.board, map.icons()) {}

    SpeedPage speed;
    EventsPage events;
    PeriodPage period;
    GraphZoom zoom;
    DiagnosticsPage diagnostics;
    VoltageEvents voltage;
    MapTabModel map;
    DropWindowModel dropWindow;
    IconPickerModel iconPicker;  // TFormIco
};

}  // namespace talvero
