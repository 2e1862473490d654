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


MainWindowModel::MainWindowModel(Desktop& desktop, AppEnvironment env, MapSurface* surface,
                                 MapTimer* timer, ReportServices services)
    : desktop_(desktop),
      pageDesktop_(desktop),
      env_(std::move(env)),
      ini_(ConfigPath(env_.dataRoot)),
      ctx_{board_, charts_, data_, ini_, pageDesktop_, env_} {
    updateCheckAfterShow_ = services.updateCheckAfterShow;
    DeclareWindow(board_, charts_);
    pages_ = std::make_unique<PageModels>(
        ctx_, surface ? *surface : nullSurface_, timer ? *timer : idleTimer_,
        services.snapshots ? *services.snapshots : nullHost_,
        services.painter ? *services.painter : noPainter_,
        services.transport ? *services.transport : localTransport_);
}

MainWindowModel::~MainWindowModel() = default;

void MainWindowModel::FormCreate() {
    for (const char* tab : {"sTabSheet2", "sTabSheet3", "sTabSheet4", "sTabSheet5", "sTabSheet7",
                            "sTabSheet8", "sTabSheet9", "sTabSheet10", "sTabSheet11"})
        board_.SetVisible(tab, false);
    for (const char* name : {"sButtonPDF", "sLabelR1", "sLabelR2", "cal1", "sGroupBox1",
                             "sGroupBox3", "sFrameBar3", "sGauge1", "sLabelOk"})
        board_.SetVisible(name, false);
    Element& gauge = board_.Edit("sGauge1");
    gauge.min = 0;
    gauge.max = 100;
    board_.SetText("sLabelOk", "");
    board_.SetEnabled("sButton1", false);
    board_.SetEnabled("sButton3", false);

    // The map tab without a file.
    board_.SetEnabled("sButtonM4", false);
    for (const char* name : {"sTabSheet13", "sTabSheet16", "sTrackBarM1", "sGroupBoxM7",
                             "sGroupBoxM9", "sGroupBoxM10", "sGroupBoxM12", "sGroupBoxME1"})
        board_.SetVisible(name, false);
    for (const char* name : {"sLabelM2", "sLabelM3", "sLabelM14", "sLabelM18", "sLabelM20",
                             "sLabelM24", "sLabelM28", "sLabelM30"})
        board_.SetText(name, "");

    board_.SetText("WebBrowserI", env_.webBaseUrl + "talv_bienvenido.html");
    board_.SetVisible("WebBrowserI", true);

    CreateDataFolders(env_.dataRoot);
    try {
        WriteMissingSections(ini_);
    } catch (const std::exception& e) {
        // The program still runs on the defaults; the user learns why nothing is kept.
        desktop_.ShowMessage(e.what());
    }
    ApplyFrameTexts(ctx_);
    pages_->map.FormCreateLists();
    if (!updateCheckAfterShow_) pages_->update.CheckAtStart();
    pages_->map.FormCreateMarkerDefaults();
    pages_->iconPicker.FormCreate();
    ShowPage("sTabSheet1");
}

void MainWindowModel::FormShow() {
    ShowPage("sTabSheet6");
    pages_->map.FormShow();
    ShowPage("sTabSheet1");
}

void MainWindowModel::ShowPage(const std::string& page) {
    board_.SetText("sPageControl1", page);
}

bool MainWindowModel::ReportConversion(const ConversionError& e) {
    desktop_.ShowMessage(ConversionFailedMessage(ctx_.MessageLang(), LocateInFile(e).what()));
    return false;
}

ConversionError MainWindowModel::LocateInFile(const ConversionError& e) const {
    if (!e.line() || *e.line() <= 0 || !data_.loaded || e.source() != "header") return e;
    const auto index = static_cast<size_t>(*e.line() - 1);
    const std::vector<uint32_t>& lines = data_.file.headerFileLine;
    if (index >= lines.size()) return e;
    return e.WithLine(data_.file.fileName, lines[index]);
}

bool MainWindowModel::ButtonAnaClick() {
    if (!data_.loaded || data_.Records().empty()) return false;
    try {
        AnalysisRun(ctx_, *pages_).Run();
        return true;
    } catch (const ConversionError& e) {
        return ReportConversion(e);
    }
}

void MainWindowModel::sListBoxP1Click(int index) { pages_->refill.sListBoxP1Click(index); }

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
    LoadResult result = LoadFgrFile(path);
    if (auto* err = std::get_if<LoadError>(&result)) {
        desktop_.ShowMessage(err->kind == LoadError::Kind::Conversion
                                 ? ConversionFailedMessage(ctx_.MessageLang(), err->message)
                                 : err->message);
        return false;
    }
    // The new file takes over only once its header and its run went through. Until then the
    // file in force, its results and what the window shows of them are kept aside.
    pages_->period.ForgetStretch();
    WindowData previous = std::exchange(data_, WindowData{});
    data_.selectedDay = previous.selectedDay;
    data_.datepi = previous.datepi;
    data_.datepf = previous.datepf;
    // The Board is small; the charts (some 80 MB for a year) are not copied: a failed run
    // draws them anew from the previous file below.
    Board boardBefore = board_;
    bool runStarted = false;

    data_.file = std::move(std::get<LoadedFile>(result));
    data_.loaded = true;
    try {
        board_.SetText("sLabelDP0", data_.file.resetLabel);
        board_.SetText("Form1", "Antalv     " + data_.file.fileName);
        board_.SetVisible("sGauge1", true);
        ctx_.Progress(1);
        pages_->start.ShowLoadedFile();
        board_.SetText("WebBrowserI", "");
        board_.SetVisible("WebBrowserI", false);
        runStarted = true;
        AnalysisRun(ctx_, *pages_).Run();
        return true;
    } catch (const std::exception& e) {
        const auto* conversion = dynamic_cast<const ConversionError*>(&e);
        std::string message = conversion ? ConversionFailedMessage(ctx_.MessageLang(),
                                                                   LocateInFile(*conversion).what())
                                         : std::string(e.what());
        data_ = std::move(previous);
        // The failed run has overwritten the pages' results and their files: the previous
        // run, which went through before, puts them back without repeating its messages.
        if (runStarted && data_.loaded && !data_.Records().empty()) {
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
            charts_.Restore(std::move(design));
        }
        board_.Restore(std::move(boardBefore));
        desktop_.ShowMessage(message);
        return false;
    }
}

void MainWindowModel::cal1Click(DateTime day) { pages_->start.cal1Click(day); }
void MainWindowModel::cal1DblClick(DateTime day) { pages_->start.cal1DblClick(day); }
std::optional<CalendarDayFill> MainWindowModel::cal1DateFill(DateTime day) const {
    return pages_->start.cal1DateFill(day);
}
std::optional<CalendarDayHint> MainWindowModel::cal1DateStatus(DateTime day) const {
    return pages_->start.cal1DateStatus(day);
}

bool MainWindowModel::RunOnChoice(RecordTable chosen) {
    pages_->period.ForgetStretch();
    data_.chosen = std::move(chosen);
    board_.SetVisible("sGauge1", true);
    return ButtonAnaClick();
}

bool MainWindowModel::sButton1Click() {
    if (!data_.loaded) return false;
    try {
        return RunOnChoice(SelectDay(data_.file.table, data_.selectedDay));
    } catch (const EmptySelectionError& e) {
        desktop_.ShowMessage(NoSamplesMessage(ctx_.MessageLang(), e.first(), e.last()));
    }
    return false;
}

bool MainWindowModel::sButton3Click() {
    if (!data_.loaded) return false;
    try {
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
        WriteLanguageChoice(ini_, choice);
    } catch (const std::exception& e) {
        desktop_.ShowMessage(e.what());
        return;
    }
    for (Lang l : kAllLangs) board_.SetChecked(choice.menuItems[static_cast<int>(l)], l == lang);
    desktop_.ShowMessage(choice.message);
    desktop_.RestartProgram();
}

void MainWindowModel::menu_esClick() { ChangeLanguage(Lang::es); }
void MainWindowModel::menu_enClick() { ChangeLanguage(Lang::en); }
void MainWindowModel::menu_frClick() { ChangeLanguage(Lang::fr); }

}  // namespace talvero
