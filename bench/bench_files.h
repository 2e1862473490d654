// Simulated files for the benchmarks, generated once per process into a temp folder.
#pragma once

#include <string>

namespace talvero::bench {

// Path of a simulated truck file of `days` days (written on first use).
const std::string& SimulatedFile(int days);

}  // namespace talvero::bench
