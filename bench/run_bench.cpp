// The analysis run as the window does it: open a file (load, then every stage), the run alone
// on a file already loaded, and the time of each stage of that run.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench_files.h"

namespace talvero::bench {
namespace {

// Opening a file in a window that has none yet, as after the program starts: load, then every
// stage. The window is made and destroyed outside the timing.
void BM_LoadAndRun(benchmark::State& state) {
    const std::string& path = SimulatedFile(static_cast<int>(state.range(0)));
    const AppEnvironment env = BenchEnvironment("load-run");
    StageClock desktop;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<MainWindowModel>(desktop, env);
        model->FormCreate();
        state.ResumeTiming();
        if (!model->sButtonFgrClick(path)) state.SkipWithError(desktop.last_message.c_str());
        state.PauseTiming();
        model.reset();
        desktop.marks.clear();
        state.ResumeTiming();
    }
}

// Opening the same file again in a window that shows it: the results in force are kept aside
// until the new run went through, then dropped.
void BM_ReloadAndRun(benchmark::State& state) {
    const std::string& path = SimulatedFile(static_cast<int>(state.range(0)));
    StageClock desktop;
    MainWindowModel model(desktop, BenchEnvironment("reload-run"));
    model.FormCreate();
    if (!model.sButtonFgrClick(path)) state.SkipWithError(desktop.last_message.c_str());
    for (auto _ : state) {
        if (!model.sButtonFgrClick(path)) state.SkipWithError(desktop.last_message.c_str());
        desktop.marks.clear();
    }
}

// What the gauge position a stage starts from stands for. The run moves the gauge between
// its stages (and within three of them), so these are its seams; a stage it skips (no
// refills: no 50) merges into the one before.
const std::map<int, const char*>& StageNames() {
    static const std::map<int, const char*> names{
        {5, "tabs"},         {25, "usage"},        {45, "consumption"}, {50, "refill_list"},
        {52, "drops"},       {55, "hours_litres"}, {58, "hours_km"},    {65, "period"},
        {70, "speed"},       {85, "map_tab"},      {90, "graph_chart"}, {95, "vehicle"},
        {97, "diagnostics"}, {100, "finish"}};
    return names;
}

// The run alone (what a day or period choice costs on top of rebuilding its list), with a
// counter per stage: CPU ms per run, so that other work on the machine does not inflate it.
void BM_RunOnly(benchmark::State& state) {
    AnalysedWindow w(static_cast<int>(state.range(0)));
    if (!w.ok) {
        state.SkipWithError(w.desktop.last_message.c_str());
        return;
    }
    std::map<std::string, double> stageMs;
    for (auto _ : state) {
        w.desktop.marks.clear();
        double start = ThreadCpuMs();
        if (!w.model.ButtonAnaClick()) state.SkipWithError(w.desktop.last_message.c_str());
        double end = ThreadCpuMs();
        const auto& marks = w.desktop.marks;
        for (size_t i = 0; i < marks.size(); ++i) {
            double to = i + 1 < marks.size() ? marks[i + 1].second : end;
            auto it = StageNames().find(marks[i].first);
            std::string name = it == StageNames().end() ? "gauge_" + std::to_string(marks[i].first)
                                                        : it->second;
            stageMs[name] += to - marks[i].second;
        }
        if (!marks.empty()) stageMs["start"] += marks.front().second - start;
    }
    for (const auto& [name, ms] : stageMs)
        state.counters["stage_" + name] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_LoadAndRun)->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadAndRun)->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOnly)->Arg(1)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvero::bench
