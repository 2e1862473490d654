// Refills and drops: the scans that mark records around a sudden rise or fall of the total
// level, the amounts, and the merge of neighbouring hits into events. One FuelEvent per
// entry stands for the five parallel lists of each kind (listchar/listchat/listcha/
// listchav/listchagps for refills, listdisr/listdist/listdis/listdisv/listdisgps for drops).
#pragma once

#include <string>
#include <vector>

#include <span>

#include "records/record_table.h"

namespace talvero {

struct FuelEvent {
    int record = 0;        // record number (1-based) in the records analysed
    DateTime time = 0;     // the record's time
    int litres = 0;        // amount rounded to whole litres
    double speed = 0;      // km/h
    double latitude = 0, longitude = 0;  // 0, 0 without a fix

    std::string TimeText() const;    // "dd/mm/yyyy hh:mm"
    DateTime Minute() const;         // the time rounded down to the minute, as listed
    std::string SpeedText() const;
    std::string LatLngText() const;  // "0,0" for a record at 0, 0
    bool AtOrigin() const { return latitude == 0 && longitude == 0; }
    bool operator==(const FuelEvent&) const = default;
};

// Amounts of the event found at record index i (unpadded); `levels` the total levels.
// The windows read the list as padded by 20: outside the records, the first or last level.
// RefillAmount is already whole; DropAmount keeps its fraction (the scan rounds it).
double RefillAmount(std::span<const int> levels, long i);
double DropAmount(std::span<const int> levels, long i);

// Every hit of the scan, before the merge. The last record is never a candidate.
std::vector<FuelEvent> ScanRefillHits(RecordRows rows);
std::vector<FuelEvent> ScanDropHits(RecordRows rows);

// Hits less than 10 records after the previous hit continue its event; events below
// `minimum` litres go.
void MergeFuelHits(std::vector<FuelEvent>& hits, int minimum);

inline std::vector<FuelEvent> DetectRefills(RecordRows rows, int minimum) {
    auto e = ScanRefillHits(rows);
    MergeFuelHits(e, minimum);
    return e;
}
inline std::vector<FuelEvent> DetectDrops(RecordRows rows, int minimum) {
    auto e = ScanDropHits(rows);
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
std::vector<TankPoint> RefillWindowAfterRun(RecordRows rows, int record);
std::vector<TankPoint> RefillWindowOnSelection(RecordRows rows, int record);

}  // namespace talvero
