// The model of the main window (TForm1): its Board, charts and data, and every handler
// under the window's own names. The Qt shell mirrors the Board and calls the handlers;
// the CLI and the tests drive it headless.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/page_models.h"
#include "app/window_context.h"
#include "app/window_data.h"
#include "pages/board.h"
#include "pages/chart_model.h"
#include "ports/desktop.h"
#include "settings/ini_file.h"

namespace talvero {

// Passes everything on to another desktop, except messages while muted: a run repeated only
// to put back results the user has already seen repeats none of its messages.
class MutableDesktop : public Desktop {
public:
    explicit MutableDesktop(Desktop& to) : to_(to) {}
    void ShowMessage(const std::string& text) override {
        if (!muted) to_.ShowMessage(text);
    }
    bool Confirm(const std::string& question) override { return to_.Confirm(question); }
    void OpenDocument(const std::filesystem::path& file) override { to_.OpenDocument(file); }
    void RestartProgram() override { to_.RestartProgram(); }
    void Progress(int percent) override { to_.Progress(percent); }

    bool muted = false;

private:
    Desktop& to_;
};

class MainWindowModel {
public:
    // Without a map surface (the CLI, most tests) the map operations go nowhere.
    MainWindowModel(Desktop& desktop, AppEnvironment env, MapSurface* surface = nullptr,
                    MapTimer* timer = nullptr, ReportServices services = {});
    ~MainWindowModel();

    // Start-up: hidden pages, folders, settings sections, frame texts, geofence and marker
    // lists, the marker defaults and the icon picker's window.
    void FormCreate();
    // The window is shown: the interactive map is built on its tab.
    void FormShow();

    // The file chosen in the open dialog. Returns false when the file was refused or failed;
    // the file in force and its results then stay as they were.
    bool sButtonFgrClick(const std::string& path);
    // The analysis run over `list`. Returns false when a record stopped it.
    bool ButtonAnaClick();

    // Calendar and day / period choice.
    void cal1Click(DateTime day);
    void cal1DblClick(DateTime day);
    std::optional<CalendarDayFill> cal1DateFill(DateTime day) const;
    std::optional<CalendarDayHint> cal1DateStatus(DateTime day) const;
    bool sButton1Click();
    bool sButton3Click();
    void sButton4Click();

    // Refill page.
    void sListBoxP1Click(int index);

    // Speed page.
    void sEditS1Change() { pages_->speed.sEditS1Change(); }
    void sButtonS1Click() { pages_->speed.sButtonS1Click(); }
    void sListBoxS1Click(int index) { pages_->speed.sListBoxS1Click(index); }
    // Events page (hours of excessive consumption).
    void sButtonH1Click() { pages_->events.sButtonH1Click(); }
    void sListBoxH1Click(int index) { pages_->events.sListBoxH1Click(index); }
    // Period page and the graph's zoom.
    void time2SectionPositionChanging(DateTime start, DateTime end) {
        pages_->period.time2SectionPositionChanging(start, end);
    }
    void sButtonL1Click();
    void Chart1Zoom(double topAxisMin, double topAxisMax) {
        pages_->graph.Chart1Zoom(topAxisMin, topAxisMax);
    }
    void Chart1UndoZoom() { pages_->graph.Chart1UndoZoom(); }
    void sButtonCZClick();
    // Period page: a geofence or a marker at the period's first position.
    void sButtonL2Click() { pages_->map.sButtonL2Click(pages_->period.anaPosition()); }
    void sButtonL3Click() { pages_->map.sButtonL3Click(pages_->period.anaPosition()); }
    // Report, snapshots and update.
    void sButtonPDFClick() { pages_->report.sButtonPDFClick(); }
    void sButtonM5Click() { pages_->snapshots.sButtonM5Click(); }
    void sButtonM4Click() { pages_->snapshots.sButtonM4Click(); }
    void sButtonL4Click() { pages_->snapshots.sButtonL4Click(); }
    void menu_uClick() { pages_->update.menu_uClick(); }
    // Diagnostics page.
    void sListBoxDP1Click(int index) { pages_->diagnostics.sListBoxDP1Click(index); }
    void sListBoxDT1Click(int index) { pages_->diagnostics.sListBoxDT1Click(index); }
    void sListBoxDGps1Click(int index) { pages_->diagnostics.sListBoxDGps1Click(index); }
    // The drop-event window (TFormDis) is shown without being modal.
    DropWindowModel& sButtonC5Click() { return pages_->dropWindow; }

    // Navigation.
    void sButtonC1Click() { ShowPage(ui::kRefillsTab); }
    void sButtonTP1Click() { ShowPage(ui::kRefillsTab); }
    void sButtonC2Click() { ShowPage(ui::kMapTab); }
    void sButtonTP3Click() { ShowPage(ui::kMapTab); }
    void sButtonC3Click() { ShowPage(ui::kGraphTab); }
    void sButtonTP2Click() { ShowPage(ui::kGraphTab); }

    // Language menu: writes the keys, shows the message, restarts.
    void menu_esClick();
    void menu_enClick();
    void menu_frClick();

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    ChartSet& charts() { return charts_; }
    const ChartSet& charts() const { return charts_; }
    const WindowData& data() const { return data_; }
    IniFile& ini() { return ini_; }
    const AppEnvironment& env() const { return env_; }
    PageModels& pages() { return *pages_; }
    const PageModels& pages() const { return *pages_; }
    DropWindowModel& dropWindow() { return pages_->dropWindow; }

private:
    friend class AnalysisRun;
    void ShowPage(ElementId page);
    bool ReportConversion(const ConversionError& e);
    // The error located in the file in force: a record of `list` or a header line becomes
    // the file's name and its own line number.
    ConversionError LocateInFile(const ConversionError& e) const;
    void ChangeLanguage(Lang lang);
    bool RunOnChoice(RecordTable chosen);

    Desktop& desktop_;
    MutableDesktop pageDesktop_;  // what the pages and the run see
    AppEnvironment env_;
    NullMapSurface nullSurface_;
    IdleMapTimer idleTimer_;
    bool updateCheckAfterShow_ = false;
    NullSnapshotHost nullHost_;
    NoPdfPainter noPainter_;
    LocalFileTransport localTransport_;
    Board board_;
    ChartSet charts_;
    WindowData data_;
    IniFile ini_;
    WindowContext ctx_;
    std::unique_ptr<PageModels> pages_;
};

}  // namespace talvero
