#include "analysis/diagnostics.h"

#include <stdexcept>

#include "analysis/levels.h"
#include "text/number_text.h"

namespace talvero {

int DiagnosticCounts::GpsPercent() const {
    if (records == 0) return 0;
    return static_cast<int>(RoundToInt(static_cast<double>(gpsFix) * 100.0 / records));
}

namespace {

// The flags and the fix of one record as CountDiagnostics reads them, in that order.
struct RecordFlags {
    int powerCut, ignition, engine;
    std::array<int, 3> tankCut;
    bool gpsFix;
};

// `knownFix`: the record's fix when already known, else null.
RecordFlags ReadFlags(std::string_view line, const uint8_t* knownFix = nullptr) {
    // One window for the six flags RecordPowerCut ... RecordTank3Cut read.
    std::string_view flags = RecordStatusWindow(line);
    RecordFlags f;
    f.powerCut = RecordStatusAt(flags, 1);
    f.ignition = RecordStatusAt(flags, 2);
    f.engine = RecordStatusAt(flags, 4);
    f.tankCut[0] = RecordStatusAt(flags, 10);
    f.tankCut[1] = RecordStatusAt(flags, 11);
    f.tankCut[2] = RecordStatusAt(flags, 12);
    f.gpsFix = knownFix ? *knownFix != 0 : RecordHasGpsFix(line);
    return f;
}

void Count(DiagnosticCounts& c, const RecordFlags& f) {
    c.powerCut += f.powerCut;
    c.ignition += f.ignition;
    c.engine += f.engine;
    for (size_t k = 0; k < 3; ++k) c.tankCut[k] += f.tankCut[k];
    if (f.gpsFix) ++c.gpsFix;
}

}  // namespace

DiagnosticCounts CountDiagnostics(const RecordList& list) {
    DiagnosticCounts c;
    c.records = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            Count(c, ReadFlags(list[i]));
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    return c;
}

RecordDiagnostics ScanDiagnostics(const RecordList& list) { return ScanDiagnostics(list, {}); }

RecordDiagnostics ScanDiagnostics(const RecordList& list, std::span<const uint8_t> gpsFix) {
    const bool fixKnown = gpsFix.size() == list.size();
    RecordDiagnostics d;
    d.counts.records = static_cast<int>(list.size());
    d.powerCut.resize(list.size());
    for (auto& t : d.tankCut) t.resize(list.size());
    d.gpsFix.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        RecordFlags f{};
        try {
            f = ReadFlags(list[i], fixKnown ? &gpsFix[i] : nullptr);
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
        Count(d.counts, f);
        // A flag is one digit: it fits.
        d.powerCut[i] = static_cast<uint8_t>(f.powerCut);
        for (size_t k = 0; k < 3; ++k) d.tankCut[k][i] = static_cast<uint8_t>(f.tankCut[k]);
        d.gpsFix[i] = f.gpsFix ? 1 : 0;
    }
    return d;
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

namespace {

// The switch events over the flag values that `flagAt(i)` gives for record i.
template <class FlagAt>
FlagSwitches FindSwitches(const RecordList& list, FlagAt flagAt) {
    FlagSwitches s;
    if (list.empty()) return s;
    std::vector<std::string> reconnectionPositions;
    int previous = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string_view line = list[i];
        try {
            int now = flagAt(i);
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

}  // namespace

FlagSwitches FindFlagSwitches(const RecordList& list, FlagReader flag) {
    return FindSwitches(list, [&](size_t i) { return flag(list[i]); });
}

FlagSwitches FindFlagSwitches(const RecordList& list, std::span<const uint8_t> flags) {
    return FindSwitches(list, [&](size_t i) { return static_cast<int>(flags[i]); });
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

namespace {

// `switchesOf(k)` finds the switch events of tank k (0-based) of `list`.
template <class SwitchesOf>
TankCutDiagnosis DiagnoseTanks(std::span<const std::string> listall,
                               const DiagnosticCounts& counts, SwitchesOf switchesOf) {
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
        t.switches = switchesOf(k);
        d.listcoor.insert(d.listcoor.end(), t.switches.positions.begin(),
                          t.switches.positions.end());
    }
    return d;
}

}  // namespace

TankCutDiagnosis DiagnoseTankCuts(const RecordList& list, std::span<const std::string> listall,
                                  const DiagnosticCounts& counts) {
    return DiagnoseTanks(listall, counts,
                         [&](int k) { return FindFlagSwitches(list, TankCutReader(k + 1)); });
}

TankCutDiagnosis DiagnoseTankCuts(const RecordList& list, std::span<const std::string> listall,
                                  const RecordDiagnostics& scan) {
    return DiagnoseTanks(listall, scan.counts, [&](int k) {
        return FindFlagSwitches(list, std::span<const uint8_t>(scan.tankCut[static_cast<size_t>(k)]));
    });
}

std::vector<DateTime> NoFixTimes(const RecordList& list, const RecordDiagnostics& scan) {
    std::vector<DateTime> times;
    for (size_t i = 0; i < list.size(); ++i) {
        if (scan.gpsFix[i]) continue;
        try {
            times.push_back(RecordDateTime(list[i]));
        } catch (const ConversionError& e) {
            ThrowAtRecord(e, i);
        }
    }
    return times;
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
