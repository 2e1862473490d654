// Snapshots of the main window (map page and period page): working files in the data folder,
// offered for saving under proposed names. The pictures come from the shell through
// SnapshotHost. Owned by the main window; the report model uses the host for its map image.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/window_context.h"
#include "report/snapshot_names.h"

namespace talvero {

// The save dialog `SavePick` as the model sets it up.
struct SaveDialogRequest {
    std::string title = "Mapa";
    std::string filter = "Bitmaps (*.bmp)|*.bmp";
    std::string fileName;  // the proposed name, no folder
};

// What the shell does for the snapshots. Files are Windows bitmaps (".bmp").
class SnapshotHost {
public:
    virtual ~SnapshotHost() = default;
    // Renders the map browser WebBrowserM, as large as it is on screen, into `file`.
    // Returns whether it showed a map; when it holds no page or the page cannot draw itself
    // a blank picture of that size is written and the answer is false.
    virtual bool CaptureMapBrowser(const std::filesystem::path& file) = 0;
    // Captures the chart and map area of the period page (without its four buttons) into
    // `file`. False when nothing could be captured; the file is then left as it was.
    virtual bool CapturePeriodArea(const std::filesystem::path& file) = 0;
    // Shows the save dialog; the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::filesystem::path> AskSaveName(const SaveDialogRequest& request) = 0;
    // Copies `from` over `to` (replacing it). Throws std::filesystem::filesystem_error.
    virtual void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
};

// No screen (the CLI, tests of other pages): nothing is captured and every dialog is
// cancelled, so the report draws its own trajectory.
class NullSnapshotHost : public SnapshotHost {
public:
    bool CaptureMapBrowser(const std::filesystem::path&) override { return false; }
    bool CapturePeriodArea(const std::filesystem::path&) override { return false; }
    std::optional<std::filesystem::path> AskSaveName(const SaveDialogRequest&) override {
        return std::nullopt;
    }
};

class SnapshotModel {
public:
    SnapshotModel(WindowContext& ctx, SnapshotHost& host) : ctx_(ctx), host_(host) {}

    // SaveMapShot into DataRoot/shot.bmp, shown in ImageM (its text is the picture's file),
    // sButtonM4 enabled.
    void sButtonM5Click();
    // OfferSnapshotCopy(Map).
    void sButtonM4Click() { OfferSnapshotCopy(ShotKind::Map); }
    // SaveScreenShot into DataRoot/shot2.bmp, then OfferSnapshotCopy(Period); nothing is
    // offered when the capture failed (an older capture must not pass for this one).
    void sButtonL4Click();

    // Proposes MapShotName / PeriodShotName in SavePick and, when the user confirms, copies
    // the working file to the chosen one. A failed copy shows one message; the chosen file is
    // not left half-written. Returns the file written, if any.
    std::optional<std::filesystem::path> OfferSnapshotCopy(ShotKind kind);

    // The proposals for the current window state (eco_save, sLabelL4).
    std::string ProposedName(ShotKind kind) const;

private:
    WindowContext& ctx_;
    SnapshotHost& host_;
};

}  // namespace talvero
