/*
 * Holds the main window's state and routes its events. The Board, charts, loaded data and settings
 * file form a context shared by the page models, which the constructor builds once. Loading a
 * file, choosing a day or period and pressing analyse all end in an AnalysisRun over the records
 * in force. Conversion errors from a run become messages, with header line numbers mapped back to
 * the file. A failed load restores the previous data, Board and charts, so the window keeps the
 * last good run. A language change is written to the settings and restarts the program.
 */
#include "app/main_window_model.h"

#include "app/analysis_run.h"
#include "app/window_steps.h"
#include "lang/frame_texts.h"
#include "lang/messages.h"
#include "pages/refill_page.h"
#include "records/selection.h"
#include "settings/data_root.h"
#include "settings/settings.h"

#include <cmath>
#include <exception>
#include <utility>

namespace talvero {


// Any service not given is replaced by the model's own fallback member, so the page models always
// receive references.
MainWindowModel::MainWindowModel(Desktop& desktop, AppEnvironment env, MapSurface* surface,
                                 MapTimer* timer, ReportServices services)
    : desktop_(desktop),
      pageDesktop_(desktop),
      env_(std::move(env)),
      ini_(ConfigPath(env_.dataRoot)),
      ctx_{board_, charts_, data_, ini_, pageDesktop_, env_} {
    updateCheckAfterShow_ = services.updateCheckAfterShow;
    // The window's elements and charts are declared before the page models take the context.
    DeclareWindow(board_, charts_);
    pages_ = std::make_unique<PageModels>(
        ctx_, surface ? *surface : nullSurface_, timer ? *timer : idleTimer_,
        services.snapshots ? *services.snapshots : nullHost_,
        services.painter ? *services.painter : noPainter_,
        services.transport ? *services.transport : localTransport_);
}

MainWindowModel::~MainWindowModel() = default;

void MainWindowModel::FormCreate() {
    // Every result tab stays hidden until a run shows it.
    for (ElementId tab :
         {ui::kUsageTab, ui::kConsumptionTab, ui::kRefillsTab, ui::kSpeedTab, ui::kGraphTab,
          ui::kDiagnosticsTab, ui::kEventsTab, ui::kPeriodTab, ui::kMachineryTab})
        board_.SetVisible(tab, false);
    for (ElementId name : {ui::kPdfReportButton, ui::kReportSpanLabel, ui::kReportDurationLabel,
                           ui::kDayCalendar, ui::kDayAnalysisGroup, ui::kDateRangeGroup,
                           ui::kVehicleInfoPanel, ui::kProgressGauge, ui::kFileLoadedLabel})
        board_.SetVisible(name, false);
    // The gauge spans 0 to 100, the range of the values later passed to Progress, such as 1 and
    // 58.
    Element& gauge = board_.Edit(ui::kProgressGauge);
    gauge.min = 0;
    gauge.max = 100;
    board_.SetText(ui::kFileLoadedLabel, "");
    board_.SetEnabled(ui::kAnalyzeDayButton, false);
    board_.SetEnabled(ui::kAnalyzePeriodButton, false);

    // The map tab without a file.
    board_.SetEnabled(ui::kMapSaveImageButton, false);
    for (ElementId name :
         {ui::kMapTrajectoryTab, ui::kMapVoltageEventsTab, ui::kMapAnimationSlider,
          ui::kMapNewGeofenceGroup, ui::kMapShownGeofenceGroup, ui::kMapNewMarkerGroup,
          ui::kMapShownMarkerGroup, ui::kVoltageEventInfoGroup})
        board_.SetVisible(name, false);
    for (ElementId name : {ui::kMapPlacingHintLabel, ui::kMapMouseCoordsLabel,
                           ui::kMapNewGeofencePositionLabel, ui::kMapShownGeofenceNameLabel,
                           ui::kMapShownGeofencePositionLabel, ui::kMapNewMarkerPositionLabel,
                           ui::kMapShownMarkerNameLabel, ui::kMapShownMarkerPositionLabel})
        board_.SetText(name, "");

    board_.SetText(ui::kWelcomeBrowser, env_.webBaseUrl + "talv_bienvenido.html");
    board_.SetVisible(ui::kWelcomeBrowser, true);

    CreateDataFolders(env_.dataRoot);
    try {
        WriteMissingSections(ini_);
    } catch (const std::exception& e) {
        // The program still runs on the defaults; the user learns why nothing is kept.
        desktop_.ShowMessage(ErrorText(ctx_.MessageLang(), e));
    }
    ApplyFrameTexts(ctx_);
    pages_->map.FormCreateLists();
    // The update check runs here only when it is not deferred until after the window is shown.
    if (!updateCheckAfterShow_) pages_->update.CheckAtStart();
    pages_->map.FormCreateMarkerDefaults();
    pages_->iconPicker.FormCreate();
    ShowPage(ui::kStartTab);
}

void MainWindowModel::FormShow() {
    // The map tab is brought up while the map page handles FormShow, and then the start tab
    // returns.
    ShowPage(ui::kMapTab);
    pages_->map.FormShow();
    ShowPage(ui::kStartTab);
}

void MainWindowModel::ShowPage(ElementId page) {
    // The page control switches pages when the page's element name is written as its text.
    board_.SetText(ui::kMainPages, ElementName(page));
}

bool MainWindowModel::ReportConversion(const ConversionError& e) {
    const Lang lang = ctx_.MessageLang();
    desktop_.ShowMessage(ConversionFailedMessage(lang, ConversionMessage(lang, LocateInFile(e))));
    // Always false, so callers can return its result as a failed click.
    return false;
}

ConversionError MainWindowModel::LocateInFile(const ConversionError& e) const {
    // Only header errors with a positive line while a file is loaded are mapped, and any other
    // error passes unchanged.
    if (!e.line() || *e.line() <= 0 || !data_.loaded || e.source() != "header") return e;
    const auto index = static_cast<size_t>(*e.line() - 1);
    const std::vector<uint32_t>& lines = data_.file.headerFileLine;
    // A header line past the recorded ones keeps the error as it was.
    if (index >= lines.size()) return e;
    return e.WithLine(data_.file.fileName, lines[index]);
}

bool MainWindowModel::ButtonAnaClick() {
    // With no file or no records in force, nothing runs and the click reports failure.
    if (!data_.loaded || data_.Records().empty()) return false;
    try {
        AnalysisRun(ctx_, *pages_).Run();
        return true;
    } catch (const ConversionError& e) {
        return ReportConversion(e);
    }
}

void MainWindowModel::sListBoxP1Click(int index) { pages_->refill.sListBoxP1Click(index); }

// Only conversion errors are caught here, and any other exception goes to the caller.
void MainWindowModel::sButtonL1Click() {
    try {
        pages_->period.sButtonL1Click();
    } catch (const ConversionError& e) {
        ReportConversion(e);
    }
}

void MainWindowModel::sButtonCZClick() {
    try {
        pages_->graph.sButtonCZClick();
    } catch (const ConversionError& e) {
        ReportConversion(e);
    }
}

bool MainWindowModel::sButtonFgrClick(const std::string& path) {
    // A file that does not load changes nothing in the window.
    LoadResult result = LoadFgrFile(path);
    if (auto* err = std::get_if<LoadError>(&result)) {
        desktop_.ShowMessage(LoadErrorMessage(ctx_.MessageLang(), *err));
        return false;
    }
    // The new file takes over only once its header and its run went through. Until then the
    // file in force, its results and what the window shows of them are kept aside.
    pages_->period.ForgetStretch();
    // The previous data is moved out whole, and the chosen day and period bounds carry over to the
    // new file.
    WindowData previous = std::exchange(data_, WindowData{});
    data_.selectedDay = previous.selectedDay;
    data_.datepi = previous.datepi;
    data_.datepf = previous.datepf;
    // The Board is small; the charts (some 80 MB for a year) are not copied: a failed run
    // draws them anew from the previous file below.
    Board boardBefore = board_;
    // Tells the catch whether the pages may already have been overwritten, which decides how they
    // are restored.
    bool runStarted = false;

    data_.file = std::move(std::get<LoadedFile>(result));
    data_.loaded = true;
    try {
        board_.SetText(ui::kDiagClockResetLabel, data_.file.resetLabel);
        board_.SetText(ui::kMainWindow, "Antalv     " + data_.file.fileName);
        board_.SetVisible(ui::kProgressGauge, true);
        ctx_.Progress(1);
        pages_->start.ShowLoadedFile();
        board_.SetText(ui::kWelcomeBrowser, "");
        board_.SetVisible(ui::kWelcomeBrowser, false);
        runStarted = true;
        AnalysisRun(ctx_, *pages_).Run();
        return true;
    } catch (const std::exception& e) {
        const Lang lang = ctx_.MessageLang();
        // Any exception stops the load, but only a ConversionError gets its place in the file,
        // while others give their plain text.
        const auto* conversion = dynamic_cast<const ConversionError*>(&e);
        // The run stopped, whatever stopped it: a field, a file that could not be written, memory.
        std::string message = ConversionFailedMessage(
            lang, conversion ? ConversionMessage(lang, LocateInFile(*conversion)) : ErrorText(lang, e));
        // The previous data comes back first, because the restoring run below works on it.
        data_ = std::move(previous);
        // The failed run has overwritten the pages' results and their files: the previous
        // run, which went through before, puts them back without repeating its messages.
        if (runStarted && data_.loaded && !data_.Records().empty()) {
            // Messages from the restoring run are muted, and its own failures are swallowed so
            // that the first error reaches the user.
            pageDesktop_.muted = true;
            try {
                AnalysisRun(ctx_, *pages_).Run();
            } catch (const std::exception&) {
            }
            pageDesktop_.muted = false;
        } else if (runStarted) {
            // No file was in force: the charts go back to their design.
            Board designBoard;
            ChartSet design;
            DeclareWindow(designBoard, design);
            // A fresh declaration supplies the design charts, and its Board is dropped because
            // boardBefore restores the Board.
            charts_.Restore(std::move(design));
        }
        // The Board goes back last, replacing whatever the restoring run wrote with its state
        // before the load.
        board_.Restore(std::move(boardBefore));
        desktop_.ShowMessage(message);
        return false;
    }
}

// Calendar events pass straight to the start page.
void MainWindowModel::cal1Click(DateTime day) { pages_->start.cal1Click(day); }
void MainWindowModel::cal1DblClick(DateTime day) { pages_->start.cal1DblClick(day); }
std::optional<CalendarDayFill> MainWindowModel::cal1DateFill(DateTime day) const {
    return pages_->start.cal1DateFill(day);
}
std::optional<CalendarDayHint> MainWindowModel::cal1DateStatus(DateTime day) const {
    return pages_->start.cal1DateStatus(day);
}

bool MainWindowModel::RunOnChoice(RecordTable chosen) {
    // A new choice drops the period page's stretch before the records in force change.
    pages_->period.ForgetStretch();
    data_.chosen = std::move(chosen);
    board_.SetVisible(ui::kProgressGauge, true);
    return ButtonAnaClick();
}

bool MainWindowModel::sButton1Click() {
    if (!data_.loaded) return false;
    try {
        // When the day has no samples, SelectDay throws and the message gives the bounds the error
        // carries.
        return RunOnChoice(SelectDay(data_.file.table, data_.selectedDay));
    } catch (const EmptySelectionError& e) {
        desktop_.ShowMessage(NoSamplesMessage(ctx_.MessageLang(), e.first(), e.last()));
    }
    return false;
}

bool MainWindowModel::sButton3Click() {
    if (!data_.loaded) return false;
    try {
        // An empty period is reported the same way, with the bounds from the error.
        return RunOnChoice(SelectPeriod(data_.file.table, data_.datepi, data_.datepf));
    } catch (const EmptySelectionError& e) {
        desktop_.ShowMessage(NoSamplesMessage(ctx_.MessageLang(), e.first(), e.last()));
    }
    return false;
}

void MainWindowModel::sButton4Click() { pages_->start.sButton4Click(); }

void MainWindowModel::ChangeLanguage(Lang lang) {
    LanguageChoice choice = LanguageMenuChoice(lang);
    try {
        // The choice is stored first, and if it cannot be written the menu, the message and the
        // restart are all skipped.
        WriteLanguageChoice(ini_, choice);
    } catch (const std::exception& e) {
        desktop_.ShowMessage(ErrorText(ctx_.MessageLang(), e));
        return;
    }
    // Only the item of the chosen language ends up checked.
    for (Lang l : kAllLangs) board_.SetChecked(choice.menuItems[static_cast<int>(l)], l == lang);
    desktop_.ShowMessage(choice.message);
    // The restart is asked for only after the message has been shown.
    desktop_.RestartProgram();
}

void MainWindowModel::menu_esClick() { ChangeLanguage(Lang::es); }
void MainWindowModel::menu_enClick() { ChangeLanguage(Lang::en); }
void MainWindowModel::menu_frClick() { ChangeLanguage(Lang::fr); }

}  // namespace talvero
