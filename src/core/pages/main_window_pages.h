// Which page of the main window each element sits on, in tab order: the reading order of
// the CLI's text output and of the shell's check that every element has a widget.
#pragma once

#include <string>
#include <vector>

namespace talvero {

struct PageElements {
    std::string page;                   // sTabSheet1 ...
    std::vector<std::string> elements;  // in the order they read
};

// Pages in tab order (start, machinery, usage, consumption, refills, events, graph, map,
// speed, period, diagnostics).
std::vector<PageElements> MainWindowPages();

}  // namespace talvero
