// The refill page of the main window ("Cargas", sTabSheet4): the list of the run's refills,
// the chart of the tanks around one (Chart4) and its map (WebBrowserC). Owned by
// MainWindowModel; the run calls its step and the list's clicks come here.
#pragma once

#include "app/window_context.h"

namespace talvero {

class RefillPage {
public:
    explicit RefillPage(WindowContext& ctx) : ctx_(ctx) {}

    // Run step: the tab and the map button shown when there are refills; the list and
    // Chart4 around the first refill.
    void RunStage();
    // Line `index` of sListBoxP1: its litres, its map page (hidden at 0, 0) and Chart4
    // around it. An index outside the refills does nothing.
    void sListBoxP1Click(int index);

private:
    WindowContext& ctx_;
};

}  // namespace talvero
