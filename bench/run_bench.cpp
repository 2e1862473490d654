// The analysis run as the window does it (load, then every stage) against the load alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/analysis_run.h"
#include "app/main_window_model.h"
#include "bench_files.h"

namespace talvero::bench {
namespace {

AppEnvironment BenchEnvironment() {
    AppEnvironment env;
    env.dataRoot = std::filesystem::temp_directory_path() / "talvero-bench" / "home";
    env.webBaseUrl = "file:///tmp/";
    env.mapsApiBase = "http://localhost";
    return env;
}

void BM_LoadAndRun(benchmark::State& state) {
    const std::string& path = SimulatedFile(static_cast<int>(state.range(0)));
    NullDesktop desktop;
    MainWindowModel model(desktop, BenchEnvironment());
    model.FormCreate();
    for (auto _ : state) {
        if (!model.sButtonFgrClick(path)) state.SkipWithError(desktop.last_message.c_str());
    }
}

// The run alone, on a file already loaded: what a day or period choice costs on top of
// rebuilding its list.
void BM_RunOnly(benchmark::State& state) {
    const std::string& path = SimulatedFile(static_cast<int>(state.range(0)));
    NullDesktop desktop;
    MainWindowModel model(desktop, BenchEnvironment());
    model.FormCreate();
    model.sButtonFgrClick(path);
    for (auto _ : state) {
        if (!model.ButtonAnaClick()) state.SkipWithError(desktop.last_message.c_str());
    }
}

BENCHMARK(BM_LoadAndRun)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOnly)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvero::bench
