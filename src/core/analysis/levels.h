// Per-record values read once per run (total level, engine, speed ...) and the padded view
// of the record list that the window-based stages read through. The list itself is never
// changed: a padded index is mapped onto the first or last record instead of copying lines.
#pragma once

#include <string>
#include <vector>

#include "records/record_fields.h"

namespace talvero {

// Record k of `list` is padded index k + n + 1; indices before the first record read the
// first record, after the last read the last. n = 20 in every stage of the run.
// The list must not be empty and must outlive the view.
class PaddedList {
public:
    PaddedList(const RecordList& list, int n) : list_(list), offset_(n + 1) {}
    long Offset() const { return offset_; }
    // Index into the unpadded list for padded index p.
    size_t Index(long p) const {
        long i = p - offset_;
        long last = static_cast<long>(list_.size()) - 1;
        return static_cast<size_t>(i < 0 ? 0 : (i > last ? last : i));
    }
    const std::string& Line(long p) const { return list_[Index(p)]; }

private:
    const RecordList& list_;
    long offset_;
};

// The padding as a copy of the list, for callers that want the lines themselves
// (n + 1 copies at each end; an empty list stays empty).
RecordList PadRecordList(const RecordList& list, int n);
RecordList UnpadRecordList(const RecordList& padded, int n);

// L(i) = RecordTankTotal of every record. A field that does not convert throws
// ConversionError located at "record N". `tanks`, if given, receives RecordTanks of every
// record once all have been read, for later passes of the same run.
std::vector<int> TotalLevels(const RecordList& list, std::vector<TankReadings>* tanks = nullptr);

// Rethrows a conversion error of record index i with its record number.
[[noreturn]] void ThrowAtRecord(const ConversionError& e, size_t index);

}  // namespace talvero
