// The update log "WUPDATE.LOG" in the data folder: one line per step or failure of the
// update check and installation, "dd/mm/yyyy hh:nn text". Written by the update model.
#pragma once

#include <filesystem>
#include <string_view>

#include "text/date_time.h"

namespace talvero {

// The local time now as a day count.
DateTime LocalNow();

// Appends one line (LF-ended) to `file`, creating it when missing. Returns false when the
// line could not be written: a log that cannot be written must not stop the update.
bool AppendUpdateLog(const std::filesystem::path& file, DateTime when, std::string_view text);

}  // namespace talvero
