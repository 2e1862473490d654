// The one table that says which handler each user action on each window calls. The shell
// connects it at start-up; the tests read it to check that every entry found its widget.
#pragma once

#include <vector>

#include "binding/signal_wiring.h"

namespace talvero::gui {

class Shell;

struct HandlerEntry {
    ElementId window;   // the window's form element: ui::kMainWindow, ui::drop::kDropWindow ...
    ElementId element;
    On on;
    const char* handler;  // the call, as the model names it
    void (*call)(Shell&, const SignalArgs&);
};

const std::vector<HandlerEntry>& HandlerTable();

}  // namespace talvero::gui
