// The pictures and the save dialog of the snapshots, which only the shell can give.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

}  // namespace talvero
