// The speed page of the main window ("Velocidad"): its stage of the analysis run (texts,
// band pie and its image for the report) and its handlers (the speed filter and the selection
// of a filtered record, with the dial and the map). Owned by MainWindowModel.
#pragma once

#include "analysis/speed.h"
#include "app/window_context.h"

namespace talvero {

class SpeedPage {
public:
    explicit SpeedPage(WindowContext& ctx) : ctx_(ctx) {}

    // Run step 11 (the run sets the gauge to 70 first): ShowSpeedSummary, ClearSpeedFilter,
    // SpeedBandChart, WebBrowserS hidden.
    void RunStage();
    // Empties sEditS1 (which disables sButtonS1) and sListBoxS1, hides GaugeS and WebBrowserS.
    void ClearSpeedFilter();
    // Series6 of Chart3 from the run's speed bands, saved as pdf/s_pie.bmp.
    void SpeedBandChart();

    // sButtonS1 is enabled exactly when sEditS1 holds text.
    void sEditS1Change();
    // Lists every record faster than the number in sEditS1. A text that is not a number
    // shows a message and leaves sListBoxS1 empty and sLabelS3 as it was.
    void sButtonS1Click();
    // Sets the dial to the record's speed and shows its position on speed.html (the map is
    // hidden for a record at 0, 0). An index outside the list does nothing.
    void sListBoxS1Click(int index);

    // Records per band of the last run.
    const SpeedBands& Bands() const { return bands_; }

private:
    WindowContext& ctx_;
    SpeedBands bands_;
    std::vector<SpeedHit> hits_;  // the records the filter list shows, line by line
};

}  // namespace talvero
