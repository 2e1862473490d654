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

#include "records/record_fields.h"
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

// A field that does not convert throws ConversionError at "record N".
DiagnosticCounts CountDiagnostics(const RecordList& list);

// CountDiagnostics with the flags that the later passes read again kept per record: once the
// lines have been read without error, the switch events, the charts and the records without
// fix take their values from here instead of converting every line once more.
struct RecordDiagnostics {
    DiagnosticCounts counts;
    std::vector<uint8_t> powerCut;                 // RecordPowerCut of record i
    std::array<std::vector<uint8_t>, 3> tankCut;  // RecordTank1Cut .. RecordTank3Cut
    std::vector<uint8_t> gpsFix;                   // RecordHasGpsFix, 0 or 1
};
// Throws as CountDiagnostics.
RecordDiagnostics ScanDiagnostics(const RecordList& list);
// The same with the fixes of the records already known (GpsFixes(list), one per record).
RecordDiagnostics ScanDiagnostics(const RecordList& list, std::span<const uint8_t> gpsFix);

int SumPowerCutFlag(const RecordList& list);
int SumIgnitionFlag(const RecordList& list);
int SumEngineFlag(const RecordList& list);
// tank = 1, 2 or 3.
int SumTankCutFlag(const RecordList& list, int tank);
bool TanksWithoutCuts(const RecordList& list);

using FlagReader = int (*)(std::string_view line);
// RecordTank1Cut, RecordTank2Cut or RecordTank3Cut for tank 1, 2 or 3.
FlagReader TankCutReader(int tank);

// Where a status flag went from 0 to 1 (a cut) and from 1 to 0 (a reconnection).
struct FlagSwitches {
    std::vector<int> cuts;           // record numbers (RecordSeq) of the first record at 1
    std::vector<int> reconnections;  // record numbers of the first record back at 0
    // RecordLatLng of the cut records, then of the reconnection records: entry k belongs
    // to the k-th line of a list that shows the cuts first ("0,0" without a fix).
    std::vector<std::string> positions;
    bool onAtFirst = false;  // the first record's flag is 1

    bool Empty() const { return cuts.empty() && reconnections.empty(); }
    // On from the first record and never back: the whole list was cut.
    bool CutWholeList() const { return onAtFirst && reconnections.empty(); }
};

FlagSwitches FindFlagSwitches(const RecordList& list, FlagReader flag);
// The same from the flag values of the records of `list` (one per record).
FlagSwitches FindFlagSwitches(const RecordList& list, std::span<const uint8_t> flags);
inline FlagSwitches FindPowerCuts(const RecordList& list) {
    return FindFlagSwitches(list, RecordPowerCut);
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
    std::vector<std::string> listcoor;

    int InstalledCount() const;
    // At least one of the six cut and reconnection lists has an entry.
    bool AnyEvent() const;
};

// `listall` gives the capacities (header lines 19 to 21; a bad one throws at "header N");
// `counts` the sums of `list`.
TankCutDiagnosis DiagnoseTankCuts(const RecordList& list, std::span<const std::string> listall,
                                  const DiagnosticCounts& counts);
// The same with the cut flags of a scan of `list`.
TankCutDiagnosis DiagnoseTankCuts(const RecordList& list, std::span<const std::string> listall,
                                  const RecordDiagnostics& scan);

// Own times (RecordDateTime) of the records without a GPS fix, in order.
std::vector<DateTime> NoFixTimes(const RecordList& list);
// The same with the fixes of a scan of `list`.
std::vector<DateTime> NoFixTimes(const RecordList& list, const RecordDiagnostics& scan);

}  // namespace talvero
