// Which page of the main window each element sits on, in tab order: the reading order of
// the CLI's text output and of the shell's check that every element has a widget.
#pragma once

#include <vector>

#include "pages/element_id.h"

namespace talvero {

struct PageElements {
    ElementId page;                   // its tab
    std::vector<ElementId> elements;  // in the order they read
};

// Pages in tab order (start, machinery, usage, consumption, refills, events, graph, map,
// speed, period, diagnostics).
std::vector<PageElements> MainWindowPages();

}  // namespace talvero
