/*
 * Builds once the table that ties each window element and kind of signal to the code it runs: a
 * method of one of the shell's window models, or an action of the shell itself. Each HandlerEntry
 * holds the window, the element, the signal kind, the call's text and a capture-less lambda taking
 * the Shell and the signal's arguments. The MODEL and SHELL macros write that lambda from the call
 * expression, so a renamed model method fails to compile. HandlerTable builds the vector on first
 * use; the icon-picker images are appended after the literal entries.
 */
#include "shell/handler_table.h"

#include <string>

#include "pages/icon_images.h"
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
// Both macros turn the call into text (#call) for the entry and into a lambda body: MODEL(...,
// main, sButton1Click()) calls s.main().sButton1Click(). [[maybe_unused]] is there because most
// calls ignore the signal's arguments `a`.
#define SHELL(window, element, on, call)                                            \
    HandlerEntry{window, element, On::on, #call,                                    \
                 [](S& s, [[maybe_unused]] const SignalArgs& a) { s.call; }}
// clang-format on

// The picker's icon images other than Image6 (whose handler has its own name, k): one
// handler that finds the image by the element that sent the click.
void AddIconImages(std::vector<HandlerEntry>& table) {
    // Adds one entry per picker image, all with the same call text "ImageClick(image)".
    auto add = [&](ElementId image) {
        // Skips Image6, whose click already has its own k() entry in BuildTable; without this skip
        // it would get a second model handler.
        if (image == NumberedIconImage(6)) return;
        // The lambda captures nothing: ImageClick receives a.element, the element that sent the
        // click, and tells the images apart itself.
        table.push_back(
            HandlerEntry{ui::icons::kIconPickerWindow, image, On::Click, "ImageClick(image)",
                         [](S& s, const SignalArgs& a) { s.iconPicker().ImageClick(a.element); }});
    };
    // Numbered icons first, then the various ones, each in its list's order.
    for (ElementId image : ui::icons::kNumberedIcons) add(image);
    for (ElementId image : ui::icons::kVariousIcons) add(image);
}

// Called only from HandlerTable, so the vector is built once per run.
std::vector<HandlerEntry> BuildTable() {
    // Signal arguments used: a.from and a.to for calendar days, chart zoom and time-line sections;
    // a.index for chosen rows, combo items and slider positions. Targets are the models main,
    // mapTab (with its trajectory, geofences, markers and events parts), drop, options and
    // iconPicker. The two marker icon images each have two entries, the model's listed before the
    // shell's.
    std::vector<HandlerEntry> table{
        // Start page: file, calendar, day and period, report.
        SHELL(ui::kMainWindow, ui::kOpenFileButton, Click, ChooseFgrFile()),
        MODEL(ui::kMainWindow, ui::kDayCalendar, DayClick, main, cal1Click(a.from)),
        MODEL(ui::kMainWindow, ui::kDayCalendar, DayDoubleClick, main, cal1DblClick(a.from)),
        MODEL(ui::kMainWindow, ui::kAnalyzeDayButton, Click, main, sButton1Click()),
        MODEL(ui::kMainWindow, ui::kAnalyzePeriodButton, Click, main, sButton3Click()),
        MODEL(ui::kMainWindow, ui::kClearDateRangeButton, Click, main, sButton4Click()),
        MODEL(ui::kMainWindow, ui::kRunAnalysisButton, Click, main, ButtonAnaClick()),
        MODEL(ui::kMainWindow, ui::kPdfReportButton, Click, main, sButtonPDFClick()),
        // Navigation between pages and windows.
        MODEL(ui::kMainWindow, ui::kConsumptionSeeRefillsButton, Click, main, sButtonC1Click()),
        MODEL(ui::kMainWindow, ui::kMachinerySeeRefillsButton, Click, main, sButtonTP1Click()),
        MODEL(ui::kMainWindow, ui::kConsumptionItineraryButton, Click, main, sButtonC2Click()),
        MODEL(ui::kMainWindow, ui::kMachineryItineraryButton, Click, main, sButtonTP3Click()),
        MODEL(ui::kMainWindow, ui::kConsumptionGraphButton, Click, main, sButtonC3Click()),
        MODEL(ui::kMainWindow, ui::kMachineryGraphButton, Click, main, sButtonTP2Click()),
        SHELL(ui::kMainWindow, ui::kConsumptionDropsButton, Click, ShowDropWindow()),
        // Refills.
        MODEL(ui::kMainWindow, ui::kRefillList, RowChosen, main, sListBoxP1Click(a.index)),
        // Excess-consumption events.
        MODEL(ui::kMainWindow, ui::kEventsApplyFilterButton, Click, main, sButtonH1Click()),
        MODEL(ui::kMainWindow, ui::kExcessPeriodList, RowChosen, main, sListBoxH1Click(a.index)),
        // Graph page zoom.
        MODEL(ui::kMainWindow, ui::kGraphChart, Zoom, main, Chart1Zoom(a.from, a.to)),
        MODEL(ui::kMainWindow, ui::kGraphChart, Unzoom, main, Chart1UndoZoom()),
        MODEL(ui::kMainWindow, ui::kGraphZoomDetailsButton, Click, main, sButtonCZClick()),
        // Speed.
        MODEL(ui::kMainWindow, ui::kSpeedLimitEdit, TextEdited, main, sEditS1Change()),
        MODEL(ui::kMainWindow, ui::kSpeedApplyFilterButton, Click, main, sButtonS1Click()),
        MODEL(ui::kMainWindow, ui::kSpeedHitsList, RowChosen, main, sListBoxS1Click(a.index)),
        // Period on the time line.
        MODEL(ui::kMainWindow, ui::kPeriodTimeLine, SectionChanging, main,
              time2SectionPositionChanging(a.from, a.to)),
        MODEL(ui::kMainWindow, ui::kPeriodAnalyseButton, Click, main, sButtonL1Click()),
        MODEL(ui::kMainWindow, ui::kPeriodCreateGeofenceButton, Click, main, sButtonL2Click()),
        MODEL(ui::kMainWindow, ui::kPeriodCreateMarkerButton, Click, main, sButtonL3Click()),
        MODEL(ui::kMainWindow, ui::kPeriodScreenCaptureButton, Click, main, sButtonL4Click()),
        // Diagnostics.
        MODEL(ui::kMainWindow, ui::kDiagPowerCutList, RowChosen, main, sListBoxDP1Click(a.index)),
        MODEL(ui::kMainWindow, ui::kDiagTankCutList, RowChosen, main, sListBoxDT1Click(a.index)),
        MODEL(ui::kMainWindow, ui::kDiagGpsNoFixList, RowChosen, main, sListBoxDGps1Click(a.index)),
        // Interactive map, "Opciones": map type, controls, show all, remove all, capture.
        MODEL(ui::kMainWindow, ui::kMapTypeCombo, ItemChosen, mapTab, sComboBoxM1Change(a.index)),
        MODEL(ui::kMainWindow, ui::kMapTypeControlCheck, Toggled, mapTab, sCheckBoxM1Click()),
        MODEL(ui::kMainWindow, ui::kMapNavigationControlCheck, Toggled, mapTab, sCheckBoxM2Click()),
        MODEL(ui::kMainWindow, ui::kMapScaleControlCheck, Toggled, mapTab, sCheckBoxM3Click()),
        MODEL(ui::kMainWindow, ui::kMapStreetViewControlCheck, Toggled, mapTab, sCheckBoxM4Click()),
        MODEL(ui::kMainWindow, ui::kMapShowAllButton, Click, mapTab, sButtonM1Click()),
        MODEL(ui::kMainWindow, ui::kMapRemoveAllButton, Click, mapTab, sButtonM2Click()),
        MODEL(ui::kMainWindow, ui::kMapCaptureImageButton, Click, main, sButtonM5Click()),
        MODEL(ui::kMainWindow, ui::kMapSaveImageButton, Click, main, sButtonM4Click()),
        // "Talvero": refills, trajectory, animation.
        MODEL(ui::kMainWindow, ui::kMapShowRefillsButton, Click, mapTab,
              trajectory.sButtonM6Click()),
        MODEL(ui::kMainWindow, ui::kMapDrawTrajectoryButton, Click, mapTab,
              trajectory.sButtonM7Click()),
        MODEL(ui::kMainWindow, ui::kMapHideOverlaysButton, Click, mapTab,
              trajectory.sButtonM8Click()),
        MODEL(ui::kMainWindow, ui::kMapShowOverlaysButton, Click, mapTab,
              trajectory.sButtonM9Click()),
        MODEL(ui::kMainWindow, ui::kMapClearOverlaysButton, Click, mapTab,
              trajectory.sButtonM10Click()),
        MODEL(ui::kMainWindow, ui::kMapAnimateButton, Click, mapTab, trajectory.sButtonM12Click()),
        MODEL(ui::kMainWindow, ui::kMapStopAnimationButton, Click, mapTab,
              trajectory.sButtonM11Click()),
        MODEL(ui::kMainWindow, ui::kMapAnimationSlider, SliderMoved, mapTab,
              trajectory.sTrackBarM1Change(a.index)),
        MODEL(ui::kMainWindow, ui::kMapAnimationSpeedSlider, SliderMoved, mapTab,
              trajectory.sTrackBarM2Change(a.index)),
        // "Geolock".
        MODEL(ui::kMainWindow, ui::kMapCreateGeofenceCheck, Toggled, mapTab, sCheckBoxM6Click()),
        MODEL(ui::kMainWindow, ui::kMapSaveNewGeofenceButton, Click, mapTab,
              geofences.sButtonM13Click()),
        MODEL(ui::kMainWindow, ui::kMapGeofenceList, RowChosen, mapTab,
              geofences.sListBoxM1Click(a.index)),
        MODEL(ui::kMainWindow, ui::kMapSaveGeofenceButton, Click, mapTab,
              geofences.sButtonM14Click()),
        MODEL(ui::kMainWindow, ui::kMapDeleteGeofenceButton, Click, mapTab,
              geofences.sButtonM15Click()),
        // "Marcador"; a click on an icon opens the picker after the model noted which.
        MODEL(ui::kMainWindow, ui::kMapCreateMarkerCheck, Toggled, mapTab, sCheckBoxM9Click()),
        MODEL(ui::kMainWindow, ui::kMapNewMarkerIconImage, Click, mapTab, markers.ImageMarClick()),
        SHELL(ui::kMainWindow, ui::kMapNewMarkerIconImage, Click, ShowIconPicker()),
        MODEL(ui::kMainWindow, ui::kMapShownMarkerIconImage, Click, mapTab,
              markers.ImageMar2Click()),
        SHELL(ui::kMainWindow, ui::kMapShownMarkerIconImage, Click, ShowIconPicker()),
        MODEL(ui::kMainWindow, ui::kMapSaveNewMarkerButton, Click, mapTab,
              markers.sButtonM16Click()),
        MODEL(ui::kMainWindow, ui::kMapMarkerList, RowChosen, mapTab,
              markers.sListBoxM2Click(a.index)),
        MODEL(ui::kMainWindow, ui::kMapSaveMarkerButton, Click, mapTab, markers.sButtonM17Click()),
        MODEL(ui::kMainWindow, ui::kMapDeleteMarkerButton, Click, mapTab,
              markers.sButtonM18Click()),
        // "Event Geo".
        MODEL(ui::kMainWindow, ui::kVoltageEventList, RowChosen, mapTab,
              events.sListBoxME1Click(a.index)),
        MODEL(ui::kMainWindow, ui::kVoltageEventNaOnlyCheck, Toggled, mapTab,
              events.sCheckBoxME1Click()),
        // Menus.
        MODEL(ui::kMainWindow, ui::kSpanishMenu, Triggered, main, menu_esClick()),
        MODEL(ui::kMainWindow, ui::kEnglishMenu, Triggered, main, menu_enClick()),
        MODEL(ui::kMainWindow, ui::kFrenchMenu, Triggered, main, menu_frClick()),
        SHELL(ui::kMainWindow, ui::kOptionsMenu, Triggered, ShowOptionsDialog()),
        MODEL(ui::kMainWindow, ui::kUpdateMenu, Triggered, main, menu_uClick()),

        // Drop-event window.
        MODEL(ui::drop::kDropWindow, ui::drop::kDropList, RowChosen, drop, sListBox1Click(a.index)),

        // Options dialog.
        MODEL(ui::options::kOptionsWindow, ui::options::kMapZoomSlider, SliderMoved, options,
              sTrackBar1Change(a.index)),
        MODEL(ui::options::kOptionsWindow, ui::options::kSaveThresholdsButton, Click, options,
              sButton1Click()),
        MODEL(ui::options::kOptionsWindow, ui::options::kSaveVehicleTypeButton, Click, options,
              sButton2Click()),
        MODEL(ui::options::kOptionsWindow, ui::options::kSaveMapSettingsButton, Click, options,
              sButton3Click()),
        MODEL(ui::options::kOptionsWindow, ui::options::kMapEngineCombo, ItemChosen, options,
              MapEngineChosen(a.index)),
        SHELL(ui::options::kOptionsWindow, ui::options::kChooseOfflineMapButton, Click,
              ChooseOfflineMap()),
        MODEL(ui::options::kOptionsWindow, ui::options::kSaveMapBackgroundButton, Click, options,
              SaveMapBackground()),

        // Icon picker: colours, the icon images (below), confirm.
        MODEL(ui::icons::kIconPickerWindow, ui::icons::kBluePinsImage, Click, iconPicker,
              ImagebClick()),
        MODEL(ui::icons::kIconPickerWindow, ui::icons::kRedPinsImage, Click, iconPicker,
              ImagerClick()),
        MODEL(ui::icons::kIconPickerWindow, ui::icons::kGreenPinsImage, Click, iconPicker,
              ImagevClick()),
        MODEL(ui::icons::kIconPickerWindow, ui::icons::kNumberedIcons[5], Click, iconPicker, k()),
        SHELL(ui::icons::kIconPickerWindow, ui::icons::kApplyIconButton, Click, ConfirmIcon()),
    };
    // Appended last, so the picker's image entries come after every literal entry.
    AddIconImages(table);
    return table;
}

#undef MODEL
#undef SHELL

}  // namespace

const std::vector<HandlerEntry>& HandlerTable() {
    // A function-local static: built on the first call, with thread-safe initialisation, and the
    // same vector is returned by reference from then on.
    static const std::vector<HandlerEntry> table = BuildTable();
    return table;
}

}  // namespace talvero::gui
