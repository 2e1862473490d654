/*
 * Runs the analysis over one record list in a fixed order, filling an AnalysisResult part by part
 * and calling the step callback before each part. Later parts read earlier ones: consumption uses
 * the refills and usage, the voltage periods depend on the GPS fix count, and the tank-cut
 * diagnosis uses the diagnostic counts. It also reads from the file header which tanks are
 * installed.
 */
#include "analysis/analyse.h"

#include "records/record_fields.h"

namespace talvero {

std::array<bool, 3> InstalledTanks(std::span<const std::string> header) {
    std::array<bool, 3> installed{};
    for (size_t k = 0; k < 3; ++k) {
        // Header entries 19 to 21 (0-based) hold the tank capacities; a header too short for an
        // entry passes an empty value to HeaderValueInt. The error names entry i + 1, so a bad
        // first capacity reports "header 20".
        const size_t i = 19 + k;
        try {
            installed[k] =
                HeaderValueInt(i < header.size() ? std::string_view(header[i]) : "") != 0;
        } catch (const ConversionError& e) {
            throw e.WithLine("header", static_cast<long>(i) + 1);
        }
    }
    return installed;
}

AnalysisResult Analyse(RecordRows rows, const AnalysisSettings& settings,
                       const std::function<void(AnalysisStep)>& step) {
    AnalysisResult r;
    Analyse(rows, settings, r, step);
    return r;
}

void Analyse(RecordRows rows, const AnalysisSettings& settings, AnalysisResult& r,
             const std::function<void(AnalysisStep)>& step) {
    auto at = [&](AnalysisStep s) {
        if (step) step(s);
    };
    // The reset comes first because a step callback may read `r` while the analysis goes on, and
    // it must not see figures left from an earlier run.
    r = AnalysisResult{};
    r.records = rows.size();
    r.first = rows.Time(0);
    // This is why `rows` must not be empty: with no records, size() - 1 is not a valid index.
    r.last = rows.Time(rows.size() - 1);

    at(AnalysisStep::Usage);
    r.usage = CountUsage(rows);
    at(AnalysisStep::Consumption);
    r.refills = DetectRefills(rows, settings.refillMinimum);
    r.consumption =
        ComputeConsumption({rows.FuelLevels(), rows.size()}, r.refills, r.usage);
    at(AnalysisStep::Drops);
    r.drops = DetectDrops(rows, settings.dropMinimum);
    at(AnalysisStep::Events);
    r.hours = BuildHours(rows);
    r.excessHours = ExcessHours(r.hours);
    // Period, Graph and Vehicle do no work of their own here; they are announced so that the gauge
    // still passes their positions.
    at(AnalysisStep::Period);
    at(AnalysisStep::Speed);
    r.speedBands = CountSpeedBands(rows);
    at(AnalysisStep::MapTab);
    r.gpsFixes = CountGpsFix(rows);
    // Voltage periods are found only when the setting asks for them and the map tab is shown (at
    // least kMapTabFixes = 88 records with a fix); otherwise `voltage` stays empty.
    if (r.MapTab() && settings.voltEvents) {
        VoltageResult v;
        v.periods = FindVoltPeriods(rows);
        if (!v.periods.on.empty()) {
            v.anyGeofence = settings.geofences.anySection;
            v.skippedGeofences = settings.geofences.skipped;
            // `places` gets one entry per switch-on only when some geofence exists, as
            // VoltageResult promises.
            if (v.anyGeofence) {
                v.places.reserve(v.periods.on.size());
                for (size_t i : v.periods.on)
                    v.places.push_back(LocateInGeofences(rows.Latitude(i), rows.Longitude(i),
                                                         settings.geofences.usable));
            }
        }
        r.voltage = std::move(v);
    }
    at(AnalysisStep::Graph);
    at(AnalysisStep::Vehicle);
    if (settings.machinery) r.trackLength = TrackLength(rows);
    at(AnalysisStep::Diagnostics);
    r.diagnostics = CountDiagnostics(rows);
    r.powerCuts = FindPowerCuts(rows);
    // The tank-cut diagnosis runs only when some tank flag was set in some record; otherwise
    // tankCuts keeps its default.
    if (!r.diagnostics.TanksWithoutCuts())
        r.tankCuts = DiagnoseTankCuts(rows, settings.tankInstalled, r.diagnostics);
    r.noFixTimes = NoFixTimes(rows);
}

}  // namespace talvero
