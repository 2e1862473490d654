// Refills and drops: the scans that mark records around a sudden rise or fall of the total
// level, the amounts, and the merge of neighbouring hits into events. One FuelEvent per
// entry stands for the five parallel lists of each kind (listchar/listchat/listcha/
// listchav/listchagps for refills, listdisr/listdist/listdis/listdisv/listdisgps for drops).
#pragma once

#include <string>
#include <vector>

#include "records/record_fields.h"

namespace talvero {

struct FuelEvent {
    int record = 0;        // record number (1-based)
    std::string time;      // "dd/mm/yyyy hh:mm"
    std::string litres;    // amount rounded to whole litres, as text
    std::string speed;     // RecordSpeedText
    std::string position;  // RecordLatLng, "0,0" without a fix
    int Litres() const;    // litres as a number
};

// Amounts of the event found at record index i (unpadded); `levels` = TotalLevels(list).
// The windows read the list as padded by 20: outside the records, the first or last level.
// RefillAmount is already whole; DropAmount keeps its fraction (the scan rounds it).
double RefillAmount(const std::vector<int>& levels, long i);
double DropAmount(const std::vector<int>& levels, long i);

// Every hit of the scan, before the merge. The last record is never a candidate.
// `levels` must be TotalLevels(list) (std::invalid_argument otherwise); a field of a hit
// record that does not convert throws ConversionError at "record N".
std::vector<FuelEvent> ScanRefillHits(const RecordList& list, const std::vector<int>& levels);
std::vector<FuelEvent> ScanDropHits(const RecordList& list, const std::vector<int>& levels);

// Hits less than 10 records after the previous hit continue its event; events below
// `minimum` litres go.
void MergeFuelHits(std::vector<FuelEvent>& hits, int minimum);

inline std::vector<FuelEvent> DetectRefills(const RecordList& list, const std::vector<int>& levels,
                                            int minimum) {
    auto e = ScanRefillHits(list, levels);
    MergeFuelHits(e, minimum);
    return e;
}
inline std::vector<FuelEvent> DetectDrops(const RecordList& list, const std::vector<int>& levels,
                                          int minimum) {
    auto e = ScanDropHits(list, levels);
    MergeFuelHits(e, minimum);
    return e;
}

// The 41 records around a refill for the refill chart: tank 1, 2, 3 and total levels.
struct TankPoint {
    double x = 0;
    int t1 = 0, t2 = 0, t3 = 0, total = 0;
};
// As drawn by the run (x from 31.5 to 91.5, the refill at 55.5) or on selection
// (x from 0 to 60, the refill at 24). `record` is the event's record number; records
// outside the list read the first or the last record. Empty for an empty list.
std::vector<TankPoint> RefillWindowAfterRun(const RecordList& list, int record);
std::vector<TankPoint> RefillWindowOnSelection(const RecordList& list, int record);

}  // namespace talvero
