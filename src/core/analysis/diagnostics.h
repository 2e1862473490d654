// Health of the installation over the records under analysis: the status-flag sums, the
// switch events of the power-source and tank-sensor flags with their positions, and the GPS
// coverage. Pure functions read by the diagnostics page model and the report.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_table.h"
#include "text/date_time.h"

namespace talvero {

// The flag sums and the GPS fix count of a list, read in one pass.
struct DiagnosticCounts {
    int records = 0;
    int powerCut = 0;              // SumPowerCutFlag
    int ignition = 0;              // SumIgnitionFlag
    int engine = 0;                // SumEngineFlag
    std::array<int, 3> tankCut{};  // SumTank1CutFlag .. SumTank3CutFlag
    int gpsFix = 0;                // CountGpsFix

    // No tank sensor was ever cut (installed or not).
    bool TanksWithoutCuts() const { return tankCut[0] == 0 && tankCut[1] == 0 && tankCut[2] == 0; }
    // A signal that is 0 or 1 in every record was never wired.
    bool IgnitionNeverChanged() const { return ignition == 0 || ignition == records; }
    bool EngineNeverChanged() const { return engine == 0 || engine == records; }
    // GpsCoveragePercent of the same list.
    int GpsPercent() const;
};

DiagnosticCounts CountDiagnostics(RecordRows rows);

// Where a status flag went from 0 to 1 (a cut) and from 1 to 0 (a reconnection).
struct FlagSwitches {
    std::vector<int> cuts;           // record numbers (1-based) of the first record at 1
    std::vector<int> reconnections;  // record numbers of the first record back at 0
    // Positions of the cut records, then of the reconnection records: entry k belongs to
    // the k-th line of a list that shows the cuts first.
    std::vector<GeoPoint> positions;
    bool onAtFirst = false;  // the first record's flag is 1

    bool Empty() const { return cuts.empty() && reconnections.empty(); }
    // On from the first record and never back: the whole list was cut.
    bool CutWholeList() const { return onAtFirst && reconnections.empty(); }
};

FlagSwitches FindFlagSwitches(RecordRows rows, StatusFlag flag);
inline FlagSwitches FindPowerCuts(RecordRows rows) {
    return FindFlagSwitches(rows, StatusFlag::PowerCut);
}

// Time at which an event stands in the lists and the charts: the first record's time plus
// 90 s per record number after 1.
inline DateTime EventTime(DateTime dateli, int recordNumber) {
    return AddSeconds(dateli, 90LL * (static_cast<long long>(recordNumber) - 1));
}

// One tank sensor. Events are looked for only on an installed tank whose sensor was cut.
struct TankSensor {
    bool installed = false;  // ta1 .. ta3: capacity in the header not 0
    int cutSum = 0;          // SumTankNCutFlag
    FlagSwitches switches;   // t1cut / t1co (and so on) with their positions
};

struct TankCutDiagnosis {
    std::array<TankSensor, 3> tanks;
    // Positions of the events: tank 1 cuts, tank 1 reconnections, tank 2 cuts ... in the
    // order the event list shows them.
    std::vector<GeoPoint> listcoor;

    int InstalledCount() const;
    // At least one of the six cut and reconnection lists has an entry.
    bool AnyEvent() const;
};

// `installed`: tanks 1 to 3 with a capacity; `counts` the sums of `rows`.
TankCutDiagnosis DiagnoseTankCuts(RecordRows rows, const std::array<bool, 3>& installed,
                                  const DiagnosticCounts& counts);

// Times of the records without a GPS fix, in order.
std::vector<DateTime> NoFixTimes(RecordRows rows);

}  // namespace talvero
