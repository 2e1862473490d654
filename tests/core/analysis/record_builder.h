// Record lines and tables for the analysis tests: numbered from 1, 90 seconds apart from
// 15/03/2012 08:00:00, with a total level held in tank 1.
#pragma once

#include <string>
#include <vector>

#include "../test_support.h"
#include "records/record_fields.h"
#include "records/record_table.h"
#include "support/record_table_of.h"
#include "text/date_time.h"

namespace talvero::test {

inline const char* const kHere = "1925.956,N,09907.500,W";  // 19.4326,-99.125

inline std::string Rec(int n, int level, const std::string& status = "000100000000",
                       const std::string& knots = "0.0", const std::string& pos = kHere) {
    DateTime t = AddSeconds(EncodeDateTime(2012, 3, 15, 8, 0, 0), 90LL * (n - 1));
    return Raw(n, FormatDateTime("dd/mm/yyyy", t), FormatDateTime("hh:nn:ss", t),
               std::to_string(level) + ".0,0.0,0.0", status, knots, pos);
}

inline RecordList LevelList(const std::vector<int>& levels) {
    RecordList list;
    for (size_t i = 0; i < levels.size(); ++i)
        list.push_back(Rec(static_cast<int>(i) + 1, levels[i]));
    return list;
}

inline RecordTable LevelTable(const std::vector<int>& levels) {
    return testing::TableOf(LevelList(levels));
}

// `before` up to index at - 1, `after` from index at on.
inline std::vector<int> Step(size_t n, size_t at, int before, int after) {
    std::vector<int> v(n, before);
    for (size_t i = at; i < n; ++i) v[i] = after;
    return v;
}

}  // namespace talvero::test
