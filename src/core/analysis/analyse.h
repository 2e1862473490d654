// The whole analysis of the records under analysis, as plain numbers, times and positions:
// no Board, no language, no file. The window, the report and the CLI all show this result.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/consumption.h"
#include "analysis/diagnostics.h"
#include "analysis/excess_hours.h"
#include "analysis/fuel_events.h"
#include "analysis/speed.h"
#include "analysis/usage.h"
#include "analysis/voltage.h"
#include "records/record_table.h"

namespace talvero {

// The steps of the analysis in the order the window's gauge shows them; the value is the
// gauge position at which the step begins.
enum class AnalysisStep : int {
    Usage = 25,
    Consumption = 45,
    Drops = 52,
    Events = 55,
    Period = 65,
    Speed = 70,
    MapTab = 85,
    Graph = 90,
    Vehicle = 95,
    Diagnostics = 97,
};

// A map tab needs at least this many records with a fix.
inline constexpr int kMapTabFixes = 88;

struct AnalysisSettings {
    int refillMinimum = 0;  // litres below which a refill is not counted (tank/cons)
    int dropMinimum = 0;    // the same for drops (tank/dis)
    bool machinery = false; // vehi/type 1: litres per engine hour and the machinery figures
    bool voltEvents = false;  // map/volt: the voltage-sensor periods
    // Geofences in which a voltage period may start; only read with voltEvents.
    GeofenceCircles geofences;
    // Tanks 1 to 3 with a capacity in the file's header (InstalledTanks).
    std::array<bool, 3> tankInstalled{};
};

// The voltage-sensor periods and the geofence each one starts in.
struct VoltageResult {
    VoltPeriods periods;
    // One entry per switch-on when there is a geofence at all; empty otherwise.
    std::vector<std::optional<std::string>> places;
    bool anyGeofence = false;
    std::vector<std::string> skippedGeofences;
};

struct AnalysisResult {
    size_t records = 0;
    DateTime first = 0, last = 0;  // times of the first and last record
    UsageCounts usage;
    ConsumptionFigures consumption;
    std::vector<FuelEvent> refills, drops;
    std::vector<HourEntry> hours;
    std::vector<size_t> excessHours;  // indices into hours: more than kExcessLitres
    SpeedBands speedBands;
    int gpsFixes = 0;
    // The voltage periods, when asked for and the map tab is shown.
    std::optional<VoltageResult> voltage;
    // Machinery only: the length of the route in km.
    std::optional<double> trackLength;
    DiagnosticCounts diagnostics;
    FlagSwitches powerCuts;
    TankCutDiagnosis tankCuts;
    std::vector<DateTime> noFixTimes;

    bool MapTab() const { return gpsFixes >= kMapTabFixes; }
};

// Installed tanks from header lines 19 to 21 (capacity not 0); a capacity that does not
// convert throws ConversionError at "header N".
std::array<bool, 3> InstalledTanks(std::span<const std::string> header);

// `step` is told before each step begins; the steps before it have filled their part of the
// result. `rows` must not be empty.
AnalysisResult Analyse(RecordRows rows, const AnalysisSettings& settings,
                       const std::function<void(AnalysisStep)>& step = {});
// The same into `out`, which a step may read while the analysis goes on.
void Analyse(RecordRows rows, const AnalysisSettings& settings, AnalysisResult& out,
             const std::function<void(AnalysisStep)>& step);

}  // namespace talvero
