#include "shell/handler_table.h"

#include <deque>
#include <string>

#include "pages/secondary_windows.h"
#include "shell/shell.h"

namespace talvero::gui {

namespace {

using S = Shell;

// MODEL: a handler of a window model; the build fails when it goes away or changes.
// SHELL: an action of the shell itself (dialogs, showing windows).
// clang-format off
#define MODEL(window, element, on, target, call)                                    \
    HandlerEntry{window, element, On::on, #call,                                    \
                 [](S& s, [[maybe_unused]] const SignalArgs& a) { s.target().call; }}
#define SHELL(window, element, on, call)                                            \
    HandlerEntry{window, element, On::on, #call,                                    \
                 [](S& s, [[maybe_unused]] const SignalArgs& a) { s.call; }}
// clang-format on

// The picker's icon images other than Image6 (whose handler has its own name, k): one
// handler that finds the image by name. The names live as long as the table.
void AddIconImages(std::vector<HandlerEntry>& table) {
    static const std::deque<std::string> names = [] {
        std::deque<std::string> all;
        for (int n = 1; n <= 104; ++n) all.push_back(NumberedIconImage(n));
        for (int n = 0; n < 70; ++n) all.push_back(VariousIconImage(n));
        return all;
    }();
    for (const std::string& name : names) {
        if (name == "Image6") continue;
        table.push_back(HandlerEntry{"FormIco", name.c_str(), On::Click, "ImageClick(image)",
                                     [](S& s, const SignalArgs& a) {
                                         s.iconPicker().ImageClick(a.element);
                                     }});
    }
}

std::vector<HandlerEntry> BuildTable() {
    std::vector<HandlerEntry> table{
        // Start page: file, calendar, day and period, report.
        SHELL("Form1", "sButtonFgr", Click, ChooseFgrFile()),
        MODEL("Form1", "cal1", DayClick, main, cal1Click(a.from)),
        MODEL("Form1", "cal1", DayDoubleClick, main, cal1DblClick(a.from)),
        MODEL("Form1", "sButton1", Click, main, sButton1Click()),
        MODEL("Form1", "sButton3", Click, main, sButton3Click()),
        MODEL("Form1", "sButton4", Click, main, sButton4Click()),
        MODEL("Form1", "ButtonAna", Click, main, ButtonAnaClick()),
        MODEL("Form1", "sButtonPDF", Click, main, sButtonPDFClick()),
        // Navigation between pages and windows.
        MODEL("Form1", "sButtonC1", Click, main, sButtonC1Click()),
        MODEL("Form1", "sButtonTP1", Click, main, sButtonTP1Click()),
        MODEL("Form1", "sButtonC2", Click, main, sButtonC2Click()),
        MODEL("Form1", "sButtonTP3", Click, main, sButtonTP3Click()),
        MODEL("Form1", "sButtonC3", Click, main, sButtonC3Click()),
        MODEL("Form1", "sButtonTP2", Click, main, sButtonTP2Click()),
        SHELL("Form1", "sButtonC5", Click, ShowDropWindow()),
        // Refills.
        MODEL("Form1", "sListBoxP1", RowChosen, main, sListBoxP1Click(a.index)),
        // Excess-consumption events.
        MODEL("Form1", "sButtonH1", Click, main, sButtonH1Click()),
        MODEL("Form1", "sListBoxH1", RowChosen, main, sListBoxH1Click(a.index)),
        // Graph page zoom.
        MODEL("Form1", "Chart1", Zoom, main, Chart1Zoom(a.from, a.to)),
        MODEL("Form1", "Chart1", Unzoom, main, Chart1UndoZoom()),
        MODEL("Form1", "sButtonCZ", Click, main, sButtonCZClick()),
        // Speed.
        MODEL("Form1", "sEditS1", TextEdited, main, sEditS1Change()),
        MODEL("Form1", "sButtonS1", Click, main, sButtonS1Click()),
        MODEL("Form1", "sListBoxS1", RowChosen, main, sListBoxS1Click(a.index)),
        // Period on the time line.
        MODEL("Form1", "time2", SectionChanging, main, time2SectionPositionChanging(a.from, a.to)),
        MODEL("Form1", "sButtonL1", Click, main, sButtonL1Click()),
        MODEL("Form1", "sButtonL2", Click, main, sButtonL2Click()),
        MODEL("Form1", "sButtonL3", Click, main, sButtonL3Click()),
        MODEL("Form1", "sButtonL4", Click, main, sButtonL4Click()),
        // Diagnostics.
        MODEL("Form1", "sListBoxDP1", RowChosen, main, sListBoxDP1Click(a.index)),
        MODEL("Form1", "sListBoxDT1", RowChosen, main, sListBoxDT1Click(a.index)),
        MODEL("Form1", "sListBoxDGps1", RowChosen, main, sListBoxDGps1Click(a.index)),
        // Interactive map, "Opciones": map type, controls, show all, remove all, capture.
        MODEL("Form1", "sComboBoxM1", ItemChosen, mapTab, sComboBoxM1Change(a.index)),
        MODEL("Form1", "sCheckBoxM1", Toggled, mapTab, sCheckBoxM1Click()),
        MODEL("Form1", "sCheckBoxM2", Toggled, mapTab, sCheckBoxM2Click()),
        MODEL("Form1", "sCheckBoxM3", Toggled, mapTab, sCheckBoxM3Click()),
        MODEL("Form1", "sCheckBoxM4", Toggled, mapTab, sCheckBoxM4Click()),
        MODEL("Form1", "sButtonM1", Click, mapTab, sButtonM1Click()),
        MODEL("Form1", "sButtonM2", Click, mapTab, sButtonM2Click()),
        MODEL("Form1", "sButtonM5", Click, main, sButtonM5Click()),
        MODEL("Form1", "sButtonM4", Click, main, sButtonM4Click()),
        // "Talvero": refills, trajectory, animation.
        MODEL("Form1", "sButtonM6", Click, mapTab, trajectory.sButtonM6Click()),
        MODEL("Form1", "sButtonM7", Click, mapTab, trajectory.sButtonM7Click()),
        MODEL("Form1", "sButtonM8", Click, mapTab, trajectory.sButtonM8Click()),
        MODEL("Form1", "sButtonM9", Click, mapTab, trajectory.sButtonM9Click()),
        MODEL("Form1", "sButtonM10", Click, mapTab, trajectory.sButtonM10Click()),
        MODEL("Form1", "sButtonM12", Click, mapTab, trajectory.sButtonM12Click()),
        MODEL("Form1", "sButtonM11", Click, mapTab, trajectory.sButtonM11Click()),
        MODEL("Form1", "sTrackBarM1", SliderMoved, mapTab, trajectory.sTrackBarM1Change(a.index)),
        MODEL("Form1", "sTrackBarM2", SliderMoved, mapTab, trajectory.sTrackBarM2Change(a.index)),
        // "Geolock".
        MODEL("Form1", "sCheckBoxM6", Toggled, mapTab, sCheckBoxM6Click()),
        MODEL("Form1", "sButtonM13", Click, mapTab, geofences.sButtonM13Click()),
        MODEL("Form1", "sListBoxM1", RowChosen, mapTab, geofences.sListBoxM1Click(a.index)),
        MODEL("Form1", "sButtonM14", Click, mapTab, geofences.sButtonM14Click()),
        MODEL("Form1", "sButtonM15", Click, mapTab, geofences.sButtonM15Click()),
        // "Marcador"; a click on an icon opens the picker after the model noted which.
        MODEL("Form1", "sCheckBoxM9", Toggled, mapTab, sCheckBoxM9Click()),
        MODEL("Form1", "ImageMar", Click, mapTab, markers.ImageMarClick()),
        SHELL("Form1", "ImageMar", Click, ShowIconPicker()),
        MODEL("Form1", "ImageMar2", Click, mapTab, markers.ImageMar2Click()),
        SHELL("Form1", "ImageMar2", Click, ShowIconPicker()),
        MODEL("Form1", "sButtonM16", Click, mapTab, markers.sButtonM16Click()),
        MODEL("Form1", "sListBoxM2", RowChosen, mapTab, markers.sListBoxM2Click(a.index)),
        MODEL("Form1", "sButtonM17", Click, mapTab, markers.sButtonM17Click()),
        MODEL("Form1", "sButtonM18", Click, mapTab, markers.sButtonM18Click()),
        // "Event Geo".
        MODEL("Form1", "sListBoxME1", RowChosen, mapTab, events.sListBoxME1Click(a.index)),
        MODEL("Form1", "sCheckBoxME1", Toggled, mapTab, events.sCheckBoxME1Click()),
        // Menus.
        MODEL("Form1", "menu_es", Triggered, main, menu_esClick()),
        MODEL("Form1", "menu_en", Triggered, main, menu_enClick()),
        MODEL("Form1", "menu_fr", Triggered, main, menu_frClick()),
        SHELL("Form1", "menu_o", Triggered, ShowOptionsDialog()),
        MODEL("Form1", "menu_u", Triggered, main, menu_uClick()),

        // Drop-event window.
        MODEL("FormDis", "sListBox1", RowChosen, drop, sListBox1Click(a.index)),

        // Options dialog.
        MODEL("FormOp", "sTrackBar1", SliderMoved, options, sTrackBar1Change(a.index)),
        MODEL("FormOp", "sButton1", Click, options, sButton1Click()),
        MODEL("FormOp", "sButton2", Click, options, sButton2Click()),
        MODEL("FormOp", "sButton3", Click, options, sButton3Click()),

        // Icon picker: colours, the icon images (below), confirm.
        MODEL("FormIco", "Imageb", Click, iconPicker, ImagebClick()),
        MODEL("FormIco", "Imager", Click, iconPicker, ImagerClick()),
        MODEL("FormIco", "Imagev", Click, iconPicker, ImagevClick()),
        MODEL("FormIco", "Image6", Click, iconPicker, k()),
        SHELL("FormIco", "sButton1", Click, ConfirmIcon()),
    };
    AddIconImages(table);
    return table;
}

#undef MODEL
#undef SHELL

}  // namespace

const std::vector<HandlerEntry>& HandlerTable() {
    static const std::vector<HandlerEntry> table = BuildTable();
    return table;
}

}  // namespace talvero::gui
