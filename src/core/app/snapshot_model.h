// Snapshots of the main window (map page and period page): working files in the data folder,
// offered for saving under proposed names. The pictures come from the shell through
// SnapshotHost. Owned by the main window; the report model uses the host for its map image.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/window_context.h"
#include "ports/snapshot_host.h"
#include "report/snapshot_names.h"

namespace talvero {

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
