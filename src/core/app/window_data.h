// The data the main window owns: the loaded file, the records under analysis and the
// result of the last run. Shared by the page classes of the main window model.
#pragma once

#include <string>
#include <vector>

#include "analysis/analyse.h"
#include "records/fgr_load.h"

namespace talvero {

struct WindowData {
    // The file in force (replaced only by a load that succeeded).
    LoadedFile file;
    bool loaded = false;
    // The records of a day or a period chosen on the calendar; with none chosen the whole
    // file is under analysis.
    std::optional<RecordTable> chosen;
    const RecordTable& Records() const { return chosen ? *chosen : file.table; }
    std::string eco_save;             // economic number of the vehicle

    // Calendar choice.
    DateTime selectedDay = 0;
    DateTime datepi = 0, datepf = 0;

    // The result of the last run over Records().
    AnalysisResult result;
};

}  // namespace talvero
