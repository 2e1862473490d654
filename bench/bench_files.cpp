#include "bench_files.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "fgr_sim.h"

namespace talvero::bench {

const std::string& SimulatedFile(int days) {
    static std::map<int, std::string> paths;
    auto it = paths.find(days);
    if (it != paths.end()) return it->second;
    fgrsim::Options o;
    o.seed = 2026;
    o.days = days;
    o.refillsPerDay = 1;
    o.dropsPerDay = 0;
    auto dir = std::filesystem::temp_directory_path() / "talvero-bench";
    std::filesystem::create_directories(dir);
    auto path = (dir / ("sim_" + std::to_string(days) + "d.fgr")).string();
    std::ofstream(path, std::ios::binary) << fgrsim::Generate(o);
    return paths[days] = path;
}

}  // namespace talvero::bench
