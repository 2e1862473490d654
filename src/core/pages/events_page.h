// Texts of the events page ("Eventos", periods of excessive consumption), one language
// variant per call: the fixed texts (ApplyEventsTexts), the period lines of sListBoxH1, the
// filter caption and the figures of a selected period (ShowEventPeriod); and the chart Chart7
// of that period. Used by the events page model.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/excess_hours.h"
#include "analysis/usage.h"
#include "lang/language.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "text/date_time.h"

namespace talvero {

// Labels, filter captions (sEditH1 back to "20"), the group caption sGroupBoxH2, the chart
// legend labels and the axis and series titles of Chart7.
void ApplyEventsTexts(Board& board, ChartSet& charts, Lang lang);

// Line n (from 1) of sListBoxH1 for an hour, as the run writes it and as the filter writes
// it. Both end with the hour's first record index after the last colon.
std::string RunPeriodLine(Lang lang, int n, const HourEntry& hour);
std::string FilterPeriodLine(Lang lang, int n, const HourEntry& hour);
// sListBoxH1 replaced by the lines of the hours at `listed`, numbered from 1, nothing selected.
void ShowRunPeriodList(Board& board, Lang lang, const std::vector<HourEntry>& hours,
                       const std::vector<size_t>& listed);
void ShowFilterPeriodList(Board& board, Lang lang, const std::vector<HourEntry>& hours,
                          const std::vector<size_t>& listed);
// sGroupBoxH2 after a filter that listed `count` hours.
void ShowHoursFilterCaption(Board& board, Lang lang, size_t count);

struct EventPeriodInputs {
    int position = 0;         // k: line of sListBoxH1, from 1
    DateTime start = 0;       // A: time of the period's first record
    long long litres = 0;     // HourConsumption(r)
    const UsageCounts& hour;  // CountUsage(listsec)
};

// sGroupBoxH2 and sLabelH4 to sLabelH13 for the selected period.
void ShowEventPeriod(Board& board, Lang lang, const EventPeriodInputs& in);

// Chart7 for the 40 records of a period: tanks, speed and the total (red where the engine
// ran); only the total stays switched on. A field that does not convert throws
// ConversionError located at "record k" of `listsec` (from 1).
void FillEventChart(ChartSet& charts, RecordRows listsec);

// The message of a filter threshold that is not a whole number.
std::string HoursThresholdMessage(Lang lang, std::string_view editText);

}  // namespace talvero
