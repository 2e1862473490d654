/*
 * Reads the status flags of a record list. One pass sums the flags and counts the fixes, and a
 * second pass per flag finds its 0-to-1 and 1-to-0 switches with their positions. The tank
 * diagnosis runs that switch search only for installed tanks whose cut sum is not 0, and it joins
 * their positions in tank order. The times of records without a fix are gathered too.
 */
#include "analysis/diagnostics.h"

#include <stdexcept>

#include "records/record_fields.h"
#include "text/number_text.h"

namespace talvero {

int DiagnosticCounts::GpsPercent() const {
    if (records == 0) return 0;
    // The percentage is rounded to a whole number: 45 fixes in 60 records give 75.
    return static_cast<int>(RoundToInt(static_cast<double>(gpsFix) * 100.0 / records));
}

DiagnosticCounts CountDiagnostics(RecordRows rows) {
    DiagnosticCounts c;
    c.records = static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        c.powerCut += rows.Status(i, StatusFlag::PowerCut);
        c.ignition += rows.Status(i, StatusFlag::Ignition);
        c.engine += rows.Status(i, StatusFlag::Engine);
        for (int k = 0; k < 3; ++k)
            c.tankCut[static_cast<size_t>(k)] += rows.Status(i, TankCutFlag(k + 1));
        if (rows.HasFix(i)) ++c.gpsFix;
    }
    return c;
}

FlagSwitches FindFlagSwitches(RecordRows rows, StatusFlag flag) {
    FlagSwitches s;
    if (rows.empty()) return s;
    std::vector<GeoPoint> reconnectionPositions;
    int previous = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int now = rows.Status(i, flag);
        const int record = static_cast<int>(i) + 1;
        // The first record only sets onAtFirst: a flag already at 1 there is not a cut, so a list
        // cut from its start has no cut entry.
        if (i == 0) {
            s.onAtFirst = now == 1;
        } else if (previous == 0 && now == 1) {
            s.cuts.push_back(record);
            s.positions.push_back(rows.Position(i));
        } else if (previous == 1 && now == 0) {
            s.reconnections.push_back(record);
            reconnectionPositions.push_back(rows.Position(i));
        }
        previous = now;
    }
    // Reconnection positions are kept apart and appended after all the cuts, so entry k matches
    // the k-th line of a list that shows the cuts first. With cuts at records 5 and 30 and a
    // reconnection at 12, the order is 5, 30, 12.
    s.positions.insert(s.positions.end(), reconnectionPositions.begin(),
                       reconnectionPositions.end());
    return s;
}

int TankCutDiagnosis::InstalledCount() const {
    int n = 0;
    for (const TankSensor& t : tanks) n += t.installed ? 1 : 0;
    return n;
}

bool TankCutDiagnosis::AnyEvent() const {
    for (const TankSensor& t : tanks)
        if (!t.switches.Empty()) return true;
    return false;
}

TankCutDiagnosis DiagnoseTankCuts(RecordRows rows, const std::array<bool, 3>& installed,
                                  const DiagnosticCounts& counts) {
    TankCutDiagnosis d;
    for (size_t k = 0; k < 3; ++k) {
        TankSensor& t = d.tanks[k];
        // A tank that is not installed keeps installed false and cutSum 0 even when its flag was
        // set; a tank that was never cut keeps empty switches. Neither adds positions to listcoor.
        if (!installed[k]) continue;
        t.installed = true;
        t.cutSum = counts.tankCut[k];
        if (t.cutSum == 0) continue;
        t.switches = FindFlagSwitches(rows, TankCutFlag(static_cast<int>(k) + 1));
        d.listcoor.insert(d.listcoor.end(), t.switches.positions.begin(),
                          t.switches.positions.end());
    }
    return d;
}

std::vector<DateTime> NoFixTimes(RecordRows rows) {
    std::vector<DateTime> times;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows.HasFix(i)) times.push_back(rows.Time(i));
    return times;
}

}  // namespace talvero
