// The desktop program: the window models, the four windows built from their forms (main
// window TForm1, drop-event window TFormDis, options dialog TFormOp, icon picker TFormIco),
// and the handler runner that reads the user's input into the Boards before a handler and
// mirrors them after it. Used by main.cpp, the screenshot mode and the shell's tests.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/desktop.h"
#include "app/drop_window_model.h"
#include "app/main_window_model.h"
#include "app/options_model.h"
#include "binding/board_binder.h"
#include "map/qt_map_timer.h"
#include "map/web_map_surface.h"
#include "pages/board.h"
#include "shell/snapshot_host.h"
#include "update/qt_update_transport.h"

class QDialog;
class QMainWindow;
class QWidget;

namespace Ui {
class TForm1;
class TFormDis;
class TFormOp;
class TFormIco;
}  // namespace Ui

namespace talvero::gui {

class Shell {
  public:
    Shell(Desktop& desktop, AppEnvironment env);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Creates the windows in their order with the main window's FormCreate, mirrors every
    // Board and connects the handler table. Nothing is shown yet.
    void Start();
    // Shows the main window, centred, and runs its FormShow.
    void Show();

    MainWindowModel& main() { return *main_; }
    DropWindowModel& drop() { return main_->dropWindow(); }
    OptionsModel& options() { return *options_; }
    IconPickerModel& iconPicker() { return main_->pages().iconPicker; }
    MapTabModel& mapTab() { return main_->pages().map; }
    WebMapSurface& mapSurface() { return *mapSurface_; }
    QtMapTimer& mapTimer() { return *mapTimer_; }

    QMainWindow* mainWindow() const { return mainWindow_.get(); }
    QWidget* dropWindow() const { return dropWindow_.get(); }
    QDialog* optionsDialog() const { return optionsDialog_.get(); }
    QDialog* iconWindow() const { return iconWindow_.get(); }
    BoardBinder& mainBinder() { return *mainBinder_; }
    BoardBinder& dropBinder() { return *dropBinder_; }
    BoardBinder& optionsBinder() { return *optionsBinder_; }
    BoardBinder& iconBinder() { return *iconBinder_; }

    // Actions of the shell itself, called from the handler table.
    void ChooseFgrFile();                // the open dialog, then sButtonFgrClick
    void ChooseOfflineMap();             // the file dialog of the options, then OfflineMapChosen
    void LoadFile(const QString& path);  // sButtonFgrClick without the dialog
    void ShowOptionsDialog();            // FormShow, then modal
    void ShowDropWindow();               // FormShow when it was hidden, then in front
    void ShowIconPicker();               // the picker's FormShow, then modal
    void ConfirmIcon();                  // the picker's sButton1Click; closes it when done

    // Runs one handler between reading the input of every window and mirroring every Board.
    // An exception that leaves the handler is shown as a message.
    void Run(const std::function<void()>& handler);

    // Connections of the handler table whose element has no fitting widget (none expected).
    const std::vector<std::string>& wiringErrors() const { return wiringErrors_; }

  private:
    void CreateMainWindow();
    void CreateSecondaryWindows();
    void ConnectHandlers();

    Desktop& desktop_;
    // Lent to the main window model, so made before it and gone after it.
    std::unique_ptr<QtUpdateTransport> updateTransport_;
    std::unique_ptr<QtSnapshotHost> snapshotHost_;
    std::unique_ptr<WebMapSurface> mapSurface_;
    std::unique_ptr<QtMapTimer> mapTimer_;
    std::unique_ptr<MainWindowModel> main_;
    std::unique_ptr<OptionsModel> options_;

    std::unique_ptr<Ui::TForm1> mainUi_;
    std::unique_ptr<Ui::TFormDis> dropUi_;
    std::unique_ptr<Ui::TFormOp> optionsUi_;
    std::unique_ptr<Ui::TFormIco> iconUi_;
    std::unique_ptr<QMainWindow> mainWindow_;
    std::unique_ptr<QWidget> dropWindow_;
    std::unique_ptr<QDialog> optionsDialog_;
    std::unique_ptr<QDialog> iconWindow_;
    std::unique_ptr<BoardBinder> mainBinder_, dropBinder_, optionsBinder_, iconBinder_;
    std::vector<std::string> wiringErrors_;
};

}  // namespace talvero::gui
