// Texts of the usage page (ShowUsage) and its pie chart PieSeries1 of Chart2, one language
// variant per call. Run by the analysis run; the report reads sLabelR1/sLabelR2 back.
#pragma once

#include "analysis/usage.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "text/date_time.h"

namespace talvero {

// A number of hours as days, hours and minutes; empty up to 24 hours. Worked out to the
// micro-hour in whole numbers, so 49 hours is 2 days 1 hour, not 2 days 0.99999 hours.
std::string FormatDaysHours(double hours, Lang lang);

struct UsageInputs {
    DateTime dateli = 0;        // first record of list
    DateTime datelf = 0;        // last record of list
    const UsageCounts& counts;  // CountUsage(list); counts.records is N
    bool wholeFile = true;      // false: a day or period chosen on the calendar
};

// Labels sLabelU1..U16, sLabelR1/R2, sLabel17, the group captions, and the usage pie.
void ShowUsage(Board& board, ChartSet& charts, Lang lang, const UsageInputs& in);

// whole(100 x part / N) for a part of `records` records out of N, 0 when N is 0.
long long PieShare(long long part, long long records);

}  // namespace talvero
