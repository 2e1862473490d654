// The voltage-sensor stage of the analysis run: the on-periods of the sensor input, the
// geofence of geo.ini in which each starts, and the event list of the map page's "Event
// Geo" sub-page (sTabSheet16). Owned by the main window model; the geofence-event handlers
// and the CLI read its results.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/window_context.h"

namespace talvero {

// The message shown once per run when geofences had to be left out of the location.
std::string SkippedGeofencesMessage(Lang lang, const std::vector<std::string>& sections);

class VoltageEvents {
  public:
    explicit VoltageEvents(WindowContext& ctx) : ctx_(ctx) {}

    // Run step 12, for a list with enough GPS fixes to show the unit's map sub-page; does
    // nothing unless the setting map/volt is on. Replaces the results of the last run that
    // reached it.
    void RunStage();
    // No events: the lists, the list box and the sub-page of an earlier run go.
    void Clear();

    // listvolton, listvoltoff: the records at which each period starts and ends;
    // period k is (OnRecords() row k, OffRecords() row k), the last one may have no end.
    const RecordTable& OnRecords() const { return onRecords_; }
    const RecordTable& OffRecords() const { return offRecords_; }
    // Record numbers (1-based) of the same records.
    std::vector<int> On() const { return on_; }
    std::vector<int> Off() const { return off_; }
    // listvoltgps: the geofence of each start, none outside every geofence.
    const std::vector<std::optional<std::string>>& Locations() const { return places_; }
    // The same as texts: the geofence name or "NA".
    std::vector<std::string> Places() const;
    // listvoltbox: the lines the run put into sListBoxME1.
    const std::vector<std::string>& BoxLines() const { return box_; }

  private:
    WindowContext& ctx_;
    RecordTable onRecords_, offRecords_;
    std::vector<int> on_, off_;
    std::vector<std::optional<std::string>> places_;
    std::vector<std::string> box_;
};

}  // namespace talvero
