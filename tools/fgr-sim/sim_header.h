// The 27 header lines that describe the vehicle and its installation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fgr_sim.h"

namespace fgrsim {

constexpr int kHeaderLines = 27;

// firstDay and lastDay: days since 01/01/1970 of the first and the last sample.
void AppendHeader(std::string& out, const Options& options, const std::array<int, 3>& capacities,
                  int64_t firstDay, int64_t lastDay, std::string_view lineEnd);

}  // namespace fgrsim
