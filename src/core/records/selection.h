// Rebuilding the working list for one day or a span of days picked on the calendar.
// The lines keep the unit's own times and are numbered 1, 2, 3 ... within the choice.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "records/record_fields.h"

namespace talvero {

// A choice that holds no sample: the analysis must not start on an empty list.
class EmptySelectionError : public std::runtime_error {
public:
    EmptySelectionError(DateTime first, DateTime last);
    DateTime first() const { return first_; }
    DateTime last() const { return last_; }

private:
    DateTime first_, last_;
};

// Samples whose own date is `day` (the time of day plays no part). `whole` is the
// whole-file list whose payloads complete listall's data lines (see RawLines); null when
// listall holds whole lines.
RecordList BuildDayList(const RecordList& listall, const RecordList* whole, DateTime day);
// Samples whose own date lies between the two days, both included, in either order.
RecordList BuildPeriodList(const RecordList& listall, const RecordList* whole, DateTime datepi,
                           DateTime datepf);
}  // namespace talvero
