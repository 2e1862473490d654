// A minimal JSON writer for the CLI's machine-readable output (UTF-8 passes through).
#pragma once

#include <string>
#include <string_view>

namespace talvero::cli {

std::string JsonString(std::string_view s);

}  // namespace talvero::cli
