// The snapshots' side in the desktop program: the map browser WebBrowserM and the chart and
// map area of the period page, drawn from our own main window into Windows bitmaps, and the
// save dialog SavePick. Built by the shell, lent to the main window model (snapshots, report).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string_view>

#include "ports/snapshot_host.h"

class QImage;

namespace talvero::gui {

class QtSnapshotHost : public SnapshotHost {
  public:
    // The main window whose widgets are drawn (it exists only after the model): until then
    // nothing is captured and the dialog has no parent.
    void Attach(QWidget* mainWindow) { window_ = mainWindow; }

    bool CaptureMapBrowser(const std::filesystem::path& file) override;
    // The period page's figures (sGroupBoxL1) with its chart and map (Chart6, WebBrowserLT),
    // drawn with the buttons sButtonL1..sButtonL4 hidden; the page's layout does not move.
    bool CapturePeriodArea(const std::filesystem::path& file) override;
    // A save dialog with the request's title, filter and proposed name, in the folder last
    // chosen (the home folder at first); the filter's extension is added to a bare name.
    std::optional<std::filesystem::path> AskSaveName(const SaveDialogRequest& request) override;

    // "Bitmaps (*.bmp)|*.bmp" (description|patterns, pairs) as Qt writes it,
    // "Bitmaps (*.bmp)"; several pairs are joined by ";;".
    static QString QtFilter(std::string_view pairs);
    // Written whole or not at all: the file is replaced only once the picture is complete.
    static bool SaveBitmap(const QImage& image, const std::filesystem::path& file);

  private:
    QPointer<QWidget> window_;
    QString lastFolder_;
};

}  // namespace talvero::gui
