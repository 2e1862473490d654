#include "records/selection.h"

#include <cmath>

#include "records/fgr_load.h"

namespace talvero {

EmptySelectionError::EmptySelectionError(DateTime first, DateTime last)
    : std::runtime_error(first == last ? "no samples on " + DateToText(first)
                                       : "no samples from " + DateToText(first) + " to " +
                                             DateToText(last)),
      first_(first),
      last_(last) {}

namespace {
// Whole days compare like the "yyyy/mm/dd" texts of the same dates.
long long DayKey(DateTime t) { return static_cast<long long>(std::floor(t)); }

RecordList Build(const RecordList& listall, const RecordList* whole, DateTime lower,
                 DateTime upper) {
    const long long lo = DayKey(lower), hi = DayKey(upper);
    RecordList list;
    RawLines raw(listall, whole);
    int k = 0;
    for (size_t i = kFirstDataLine; i < listall.size(); ++i) {
        DateTime t;
        try {
            t = raw.Time(i);
        } catch (const ConversionError& e) {
            throw e.WithLine("", static_cast<long>(i) + 1);
        }
        long long key = DayKey(t);
        if (key < lo || key > hi) continue;
        std::string_view payload = raw.Payload(i);
        std::string line;
        line.reserve(32 + payload.size());
        line += std::to_string(++k);
        line += ',';
        AppendRecordTime(line, t);
        line += payload;
        list.push_back(std::move(line));
    }
    if (list.empty()) throw EmptySelectionError(DateOf(lower), DateOf(upper));
    return list;
}
}  // namespace

RecordList BuildDayList(const RecordList& listall, const RecordList* whole, DateTime day) {
    return Build(listall, whole, day, day);
}

RecordList BuildPeriodList(const RecordList& listall, const RecordList* whole, DateTime datepi,
                           DateTime datepf) {
    return datepi < datepf ? Build(listall, whole, datepi, datepf)
                           : Build(listall, whole, datepf, datepi);
}

}  // namespace talvero
