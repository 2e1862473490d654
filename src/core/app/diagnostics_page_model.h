// The diagnostics page of the main window (sTabSheet8): the run's diagnosis of the power
// source, ignition and engine signals, tank sensors and GPS, and the selections in its
// event lists. Owned by the main window model; the report and the CLI read its results.
#pragma once

#include <memory>
#include <span>

#include <string>
#include <vector>

#include "analysis/diagnostics.h"
#include "app/window_context.h"

namespace talvero {

class DiagnosticsPage {
  public:
    explicit DiagnosticsPage(WindowContext& ctx) : ctx_(ctx) {}

    // The run's diagnostics step: the summary lines, then the power source, the ignition
    // and engine signals, the tank sensors and the GPS, each showing or hiding its
    // sub-page, from the run's result.
    void RunStage();

    // A line of the power-cut list: its position on the one-point map (only when the first
    // event has a position, which stands for a unit with GPS).
    void sListBoxDP1Click(int index);
    // A line of the tank-sensor event list: the same with the tank-cut map.
    void sListBoxDT1Click(int index);
    // A line of the list of records without GPS fix: its text in sLabelDGps2.
    void sListBoxDGps1Click(int index);

    // Results of the last run. A step that ended early keeps what the run before it left.
    const DiagnosticCounts& Counts() const { return counts_; }
    const FlagSwitches& PowerSwitches() const { return power_; }
    // gps_pow: positions of the power cuts, then of the reconnections.
    const std::vector<GeoPoint>& GpsPow() const { return power_.positions; }
    // ta1..ta3, t1cut/t1co .. t3cut/t3co and listcoor.
    const TankCutDiagnosis& Tanks() const { return tanks_; }
    const std::vector<GeoPoint>& ListCoor() const { return tanks_.listcoor; }

  private:
    void DiagnosePowerSource();
    void DiagnoseSensors();
    void DiagnoseTankSensors();
    void DiagnoseGps();
    void FillPowerChart();
    void FillTankChart();
    // One point per record at height y, green where its flag is 0 and red elsewhere.
    void FillFlagSeries(Series& s, double y, StatusFlag flag);
    // The charts' instants: one per record, 90 seconds apart from the first record's time.
    std::shared_ptr<std::vector<double>> SlotTimes();
    // Selects `index` of the list box; false when the box has no such line.
    bool Select(ElementId listBox, int index);

    WindowContext& ctx_;
    DiagnosticCounts counts_;
    FlagSwitches power_;
    TankCutDiagnosis tanks_;
    std::shared_ptr<std::vector<double>> slotTimes_;  // during RunStage
};

}  // namespace talvero
