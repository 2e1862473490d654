// The start page of the main window ("Inicio", sTabSheet1): the heading of the loaded file,
// the vehicle and installation labels from its header, the damaged lines left out, and the
// message that the analysis went through. Owned by MainWindowModel.
#pragma once

#include "app/window_context.h"

namespace talvero {

class StartPage {
public:
    explicit StartPage(WindowContext& ctx) : ctx_(ctx) {}

    // After a load: ShowAnalysisHeading, ShowVehicleInfo (a tank capacity that does not
    // convert throws ConversionError at its header line) and ShowDamagedLines.
    void ShowLoadedFile();
    // The end of a run: "El archivo ... fue cargado con exito".
    void ShowLoaded();

private:
    WindowContext& ctx_;
};

}  // namespace talvero
