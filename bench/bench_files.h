// What the benchmarks share: simulated files, a headless main window on a temporary data
// folder, and a desktop that discards images but notes when the gauge moves (the seams
// between the stages of a run).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/main_window_model.h"

namespace talvero::bench {

// Path of a simulated truck file of `days` days, with a refill a day and a few power cuts,
// sensor cuts, GPS outages and drops so that every page and handler has work (written on
// first use, the same bytes every time).
const std::string& SimulatedFile(int days);

// A fresh data folder for one window model (its maps pages are written there).
AppEnvironment BenchEnvironment(const std::string& name);

// CPU time of the calling thread in ms: what a stage costs, whatever else runs on the machine.
double ThreadCpuMs();

// Discards messages and images (the shell would draw them: not the core's cost) and keeps
// the moments the gauge moved (thread CPU time), with the position it moved to.
class StageClock : public Desktop {
public:
    void ShowMessage(const std::string& text) override { last_message = text; }
    void OpenDocument(const std::filesystem::path&) override {}
    void RestartProgram() override {}
    void Progress(int percent) override { marks.emplace_back(percent, ThreadCpuMs()); }

    std::string last_message;
    std::vector<std::pair<int, double>> marks;
};

// A main window after FormCreate with `days` loaded and analysed, on its own data folder.
struct AnalysedWindow {
    explicit AnalysedWindow(int days);
    StageClock desktop;
    MainWindowModel model;
    bool ok = false;
};

}  // namespace talvero::bench
