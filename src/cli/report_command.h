// `talvero-cli report`: one PDF report per data file, drawn without a window by the desktop
// program's painter and chart views, and a summary.csv with one line per report written.
// Built only with the desktop program (TALVERO_BUILD_GUI); called from main.cpp.
#pragma once

#include <string>
#include <vector>

namespace talvero::cli {

// Returns 0 when every file gave its PDF, 1 when any failed (each failure on stderr);
// throws UsageError for bad arguments.
int ReportCommand(const std::vector<std::string>& args);

}  // namespace talvero::cli
