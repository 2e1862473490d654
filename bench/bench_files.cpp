/*
 * Builds the fixtures the benchmarks share. Simulated files are cached per day count in one temp
 * folder. Each named data folder is wiped on every call. A window is created and then loads and
 * analyses a simulated file.
 */
#include "bench_files.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include "fgr_sim.h"

namespace talvero::bench {

namespace {
std::filesystem::path BenchDir() {
    auto dir = std::filesystem::temp_directory_path() / "talvero-bench";
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

const std::string& SimulatedFile(int days) {
    // Cache of written paths keyed by days: a later call for the same days returns the stored
    // string without writing again.
    static std::map<int, std::string> paths;
    auto it = paths.find(days);
    if (it != paths.end()) return it->second;
    fgrsim::Options o;
    o.seed = 2026;
    o.days = days;
    o.refillsPerDay = 1;
    o.dropsPerDay = 0;
    // About one fault of each kind a month: the diagnostics lists are not empty.
    int monthly = std::max(1, days / 30);
    o.powerCuts = monthly;
    o.sensorCuts = monthly;
    o.gpsOutages = monthly;
    // For 365 days this gives 12 power cuts, 12 sensor cuts, 12 GPS outages and 6 drops; below 30
    // or 60 days, max keeps one of each.
    o.dropsTotal = std::max(1, days / 60);
    auto path = (BenchDir() / ("sim_" + std::to_string(days) + "d.fgr")).string();
    std::ofstream(path, std::ios::binary) << fgrsim::Generate(o);
    return paths[days] = path;
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

AppEnvironment BenchEnvironment(const std::string& name) {
    AppEnvironment env;
    env.dataRoot = BenchDir() / ("home-" + name);
    // Removed first so each model starts on an empty folder.
    std::filesystem::remove_all(env.dataRoot);
    std::filesystem::create_directories(env.dataRoot);
    env.webBaseUrl = "file:///tmp/";
    env.mapsApiBase = "http://localhost";
    return env;
}

AnalysedWindow::AnalysedWindow(int days)
    : model(desktop, BenchEnvironment("window-" + std::to_string(days))) {
    model.FormCreate();
    ok = model.sButtonFgrClick(SimulatedFile(days));
}

}  // namespace talvero::bench
