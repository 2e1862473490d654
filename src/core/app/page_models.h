// The page classes of the main window, one per tab (each formats the run's result into its
// elements in the active languages and owns its tab's handlers), and the secondary windows.
// Owned by MainWindowModel; the analysis run calls their steps.
#pragma once

#include "app/consumption_page_model.h"
#include "app/diagnostics_page_model.h"
#include "app/drop_window_model.h"
#include "app/events_page_model.h"
#include "app/graph_page_model.h"
#include "app/icon_picker_model.h"
#include "app/machinery_page_model.h"
#include "app/map_tab_model.h"
#include "ports/map_timer.h"
#include "app/period_page_model.h"
#include "app/refill_page_model.h"
#include "app/report_model.h"
#include "app/snapshot_model.h"
#include "app/speed_page_model.h"
#include "app/start_page_model.h"
#include "app/update_model.h"
#include "app/usage_page_model.h"
#include "app/voltage_events.h"

namespace talvero {

// What the shell lends the report, the snapshots and the update check; null parts fall back
// to stand-ins that write no PDF, capture nothing and read only local control files.
struct ReportServices {
    SnapshotHost* snapshots = nullptr;
    ReportPainter* painter = nullptr;
    UpdateTransport* transport = nullptr;
    // The shell asks for the update control file itself once the window shows (without
    // blocking); FormCreate then does not wait for it.
    bool updateCheckAfterShow = false;
};

class NoPdfPainter : public ReportPainter {
public:
    void WritePdf(const ReportDocument&, const std::filesystem::path&) override {
        throw std::runtime_error("PDF output is not available in this program");
    }
};

struct PageModels {
    PageModels(WindowContext& ctx, MapSurface& surface, MapTimer& timer, SnapshotHost& host,
               ReportPainter& painter, UpdateTransport& transport)
        : start(ctx),
          usage(ctx),
          consumption(ctx),
          refill(ctx),
          machinery(ctx),
          speed(ctx),
          events(ctx),
          period(ctx),
          graph(ctx, period),
          diagnostics(ctx),
          voltage(ctx),
          map(ctx, voltage, surface, timer),
          dropWindow(ctx.data, ctx.ini, ctx.desktop, ctx.env),
          iconPicker(ctx.ini, ctx.board, map.icons()),
          report(ctx, host, painter),
          snapshots(ctx, host),
          update(ctx, transport) {}

    StartPage start;
    UsagePage usage;
    ConsumptionPage consumption;
    RefillPage refill;
    MachineryPage machinery;
    SpeedPage speed;
    EventsPage events;
    PeriodPage period;
    GraphPage graph;
    DiagnosticsPage diagnostics;
    VoltageEvents voltage;
    MapTabModel map;
    DropWindowModel dropWindow;
    IconPickerModel iconPicker;  // TFormIco
    ReportModel report;
    SnapshotModel snapshots;
    UpdateModel update;
};

}  // namespace talvero
