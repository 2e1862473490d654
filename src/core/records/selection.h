// The records of one day or a span of days picked on the calendar, taken from the whole
// file's table. They keep the unit's own times.
#pragma once

#include <stdexcept>

#include "records/record_table.h"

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

// Records whose own date is `day` (the time of day plays no part).
RecordTable SelectDay(const RecordTable& whole, DateTime day);
// Records whose own date lies between the two days, both included, in either order.
RecordTable SelectPeriod(const RecordTable& whole, DateTime datepi, DateTime datepf);

}  // namespace talvero
