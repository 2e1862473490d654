// The start page of the main window ("Inicio", sTabSheet1): the heading of the loaded file,
// the vehicle and installation labels from its header, the damaged lines left out, the
// message that the analysis went through, and the calendar's choice of a day or a span of
// days (the main window analyses the choice). Owned by MainWindowModel.
#pragma once

#include <optional>
#include <string>

#include "app/window_context.h"
#include "pages/calendar_day.h"

namespace talvero {

class StartPage {
public:
    explicit StartPage(WindowContext& ctx) : ctx_(ctx) {}

    // After a load: ShowAnalysisHeading, ShowVehicleInfo (a tank capacity that does not
    // convert throws ConversionError at its header line) and ShowDamagedLines.
    void ShowLoadedFile();
    // The end of a run: "El archivo ... fue cargado con exito".
    void ShowLoaded();

    // A click on a day: the day chosen for "Analizar Dia".
    void cal1Click(DateTime day);
    // A double click: the first, then the last day of a span for "Analizar Periodo".
    void cal1DblClick(DateTime day);
    // The file's first and last days stand out, with a hint.
    std::optional<CalendarDayFill> cal1DateFill(DateTime day) const;
    std::optional<CalendarDayHint> cal1DateStatus(DateTime day) const;
    // "Borrar": the span starts anew.
    void sButton4Click();

private:
    WindowContext& ctx_;
};

}  // namespace talvero
