// The version of the running program, as the project declares it (CMakeLists.txt). Compared
// with the version the update control file announces; shown nowhere else.
#pragma once

#include <string_view>

namespace talvero {

inline constexpr std::string_view kProgramVersion = "1.0.0";

}  // namespace talvero
