// The "Event Geo" sub-tab of the map page (sTabSheet16): a voltage-sensor period selected in
// sListBoxME1 shown in texts and on the map with its geofence, and the "Solo NA" filter.
// Owned by MapTabModel; reads the results of the run's voltage stage.
#pragma once

#include <string>
#include <vector>

#include "app/map_tab_context.h"
#include "app/voltage_events.h"

namespace talvero {

class GeofenceEventPanel {
  public:
    static constexpr int kEventZoom = 18;

    GeofenceEventPanel(MapTabContext& ctx, const VoltageEvents& voltage)
        : ctx_(ctx), voltage_(voltage) {}

    void sListBoxME1Click(int index);
    void sCheckBoxME1Click();

    // The lines of the periods located "NA", as the last "Solo NA" tick built them.
    const std::vector<std::string>& listvoltboxna() const { return listvoltboxna_; }

  private:
    MapTabContext& ctx_;
    const VoltageEvents& voltage_;
    std::vector<std::string> listvoltboxna_;
};

}  // namespace talvero
