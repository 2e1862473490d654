#include "analysis/diagnostics.h"

#include <stdexcept>

#include "analysis/levels.h"
#include "text/number_text.h"

namespace talvero {

int DiagnosticCounts::GpsPercent() const {
    if (records == 0) return 0;
    return static_cast<int>(RoundToInt(static_cast<double>(gpsFix) * 100.0 / records));
}

DiagnosticCounts CountDiagnostics(const RecordList& list) {
    DiagnosticCounts c;
    c.records = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        std::string_view line = list[i];
        try {
            c.powerCut += RecordPowerCut(line);
            c.ignition += RecordIgnition(line);
            c.engine += RecordEngine(line);
            c.tankCut[0] += RecordTank1Cut(line);
            c.tankCut[1] += RecordTank2Cut(line);
            c.tankCut[2] += RecordTank3Cut(line);
            if (RecordHasGpsFix(line)) ++c.gpsFix;
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    return c;
}

namespace {

int SumFlag(const RecordList& list, FlagReader flag) {
    int sum = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            sum += flag(list[i]);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    return sum;
}

}  // namespace

int SumPowerCutFlag(const RecordList& list) {
    return SumFlag(list, RecordPowerCut);
}
int SumIgnitionFlag(const RecordList& list) {
    return SumFlag(list, RecordIgnition);
}
int SumEngineFlag(const RecordList& list) {
    return SumFlag(list, RecordEngine);
}
int SumTankCutFlag(const RecordList& list, int tank) {
    return SumFlag(list, TankCutReader(tank));
}

bool TanksWithoutCuts(const RecordList& list) {
    return SumTankCutFlag(list, 1) == 0 && SumTankCutFlag(list, 2) == 0 &&
           SumTankCutFlag(list, 3) == 0;
}

FlagReader TankCutReader(int tank) {
    switch (tank) {
        case 1:
            return RecordTank1Cut;
        case 2:
            return RecordTank2Cut;
        case 3:
            return RecordTank3Cut;
        default:
            throw std::invalid_argument("tank must be 1, 2 or 3");
    }
}

FlagSwitches FindFlagSwitches(const RecordList& list, FlagReader flag) {
    FlagSwitches s;
    if (list.empty()) return s;
    std::vector<std::string> reconnectionPositions;
    int previous = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string_view line = list[i];
        try {
            int now = flag(line);
            if (i == 0) {
                s.onAtFirst = now == 1;
            } else if (previous == 0 && now == 1) {
                s.cuts.push_back(RecordSeq(line));
                s.positions.push_back(RecordLatLng(line));
            } else if (previous == 1 && now == 0) {
                s.reconnections.push_back(RecordSeq(line));
                reconnectionPositions.push_back(RecordLatLng(line));
            }
            previous = now;
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    s.positions.insert(s.positions.end(), std::make_move_iterator(reconnectionPositions.begin()),
                       std::make_move_iterator(reconnectionPositions.end()));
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

TankCutDiagnosis DiagnoseTankCuts(const RecordList& list, std::span<const std::string> listall,
                                  const DiagnosticCounts& counts) {
    TankCutDiagnosis d;
    for (int k = 0; k < 3; ++k) {
        size_t headerIndex = 19 + static_cast<size_t>(k);
        std::string_view header =
            headerIndex < listall.size() ? std::string_view(listall[headerIndex]) : "";
        int capacity = 0;
        try {
            capacity = HeaderValueInt(header);
        } catch (const ConversionError& e) {
            throw e.WithLine("header", static_cast<long>(headerIndex) + 1);
        }
        TankSensor& t = d.tanks[static_cast<size_t>(k)];
        if (capacity == 0) continue;
        t.installed = true;
        t.cutSum = counts.tankCut[static_cast<size_t>(k)];
        if (t.cutSum == 0) continue;
        t.switches = FindFlagSwitches(list, TankCutReader(k + 1));
        d.listcoor.insert(d.listcoor.end(), t.switches.positions.begin(),
                          t.switches.positions.end());
    }
    return d;
}

std::vector<DateTime> NoFixTimes(const RecordList& list) {
    std::vector<DateTime> times;
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            if (!RecordHasGpsFix(list[i])) times.push_back(RecordDateTime(list[i]));
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    return times;
}

}  // namespace talvero
