// The events page of the main window ("Eventos"): the hours of 40 records built by the
// analysis run and the periods of excessive consumption listed from them, the user's filter
// and the details of a selected period (figures, Chart7, the track page trajh.html).
// Owned by MainWindowModel; the hours themselves are the run's result.
#pragma once

#include <vector>

#include "analysis/excess_hours.h"
#include "app/window_context.h"

namespace talvero {

class EventsPage {
public:
    explicit EventsPage(WindowContext& ctx) : ctx_(ctx) {}

    // Run step 9 (the run sets the gauge to 55 first; this stage sets 58 after the texts):
    // ApplyEventsTexts, ClearEventDetails, the periods of more than 9 litres of the run's
    // hours in sListBoxH1 and the visibility of sTabSheet9.
    void RunStage();
    // Empties sLabelH4 to sLabelH13, hides Chart7 and WebBrowserH.
    void ClearEventDetails();

    // Lists the hours above the litres of sEditH1 (only those of at most 2 km when
    // sCheckBoxH1 is checked), as the shell left them on the Board. A text that is not a
    // whole number shows a message after the list was emptied and the details cleared.
    void sButtonH1Click();
    // Figures, chart and map of the period on line `index` of sListBoxH1. An index outside
    // the list does nothing.
    void sListBoxH1Click(int index);

    // r and listsec of the last selection.
    int SelectedFirst() const { return r_; }
    const RecordTable& SelectedRecords() const { return listsec_; }

private:
    void ReportConversion(const ConversionError& e);

    WindowContext& ctx_;
    int r_ = 0;
    RecordTable listsec_;
};

}  // namespace talvero
