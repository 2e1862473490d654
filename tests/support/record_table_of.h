// Record tables for tests, from record lines as the unit writes them ("seq,date,time,..."):
// each line is converted by the load's own rules, its time is its own.
#pragma once

#include <string>
#include <vector>

#include "records/record_table.h"

namespace talvero::testing {

inline RecordTable TableOf(const std::vector<std::string>& lines) {
    RecordTable t;
    for (size_t i = 0; i < lines.size(); ++i)
        AppendRecord(t, lines[i], lines[i], static_cast<uint32_t>(i + 1));
    return t;
}

}  // namespace talvero::testing
