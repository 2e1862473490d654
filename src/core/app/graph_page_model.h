// The graph page ("Grafica"): the tank chart Chart1 of the records under analysis, its zoom
// (the labels under the time axis, the details button sButtonCZ) and the hand-over of the
// zoomed window to the period page. Owned by the main window model beside the PeriodPage it
// feeds.
#pragma once

#include <optional>

#include "app/period_page_model.h"
#include "app/window_context.h"

namespace talvero {

// The zoomed window as the hidden top axis of Chart1 gives it, rounded to whole seconds
// since 1 January 1970.
struct ZoomWindow {
    long long minSeconds = 0, maxSeconds = 0;
    DateTime Start() const { return UnixToDateTimeValue(static_cast<double>(minSeconds)); }
    DateTime End() const { return UnixToDateTimeValue(static_cast<double>(maxSeconds)); }
};

class GraphPage {
  public:
    GraphPage(WindowContext& ctx, PeriodPage& period) : ctx_(ctx), period_(period) {}

    // The run's step: the five series of Chart1 (the total red where the engine ran) over one
    // array of times, the unix seconds of the top axis, its picture for the report.
    void RunStage();

    // The user drew a zoom rectangle; the bounds of the top axis in unix seconds.
    void Chart1Zoom(double topAxisMin, double topAxisMax);
    void Chart1UndoZoom();
    // Analyses the zoomed window on the period page and moves the time line's section onto
    // it. Does nothing while the button is disabled (no zoom since the last run or unzoom).
    void sButtonCZClick();

    // The window of the current zoom; none before the first zoom and after an unzoom.
    const std::optional<ZoomWindow>& window() const { return window_; }
    // datezi, datezf: the window last handed to the period page.
    DateTime datezi() const { return datezi_; }
    DateTime datezf() const { return datezf_; }

  private:
    WindowContext& ctx_;
    PeriodPage& period_;
    std::optional<ZoomWindow> window_;
    DateTime datezi_ = 0, datezf_ = 0;
};

}  // namespace talvero
