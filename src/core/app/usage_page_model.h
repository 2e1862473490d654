// The usage page of the main window ("Uso", sTabSheet2): engine, ignition and motion
// figures of the run and the usage pie Chart2 (saved for the report). Owned by
// MainWindowModel; the run calls its step.
#pragma once

#include "app/window_context.h"

namespace talvero {

class UsagePage {
public:
    explicit UsagePage(WindowContext& ctx) : ctx_(ctx) {}

    // Run step: the texts and the pie from the run's usage counts.
    void RunStage();

private:
    WindowContext& ctx_;
};

}  // namespace talvero
