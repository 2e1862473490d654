// The update check of the main window: `menu_u` shown when the control file announces a newer
// version; `menu_uClick` downloads the package and starts it only when its SHA-256 matches.
// Failures go to DataRoot/WUPDATE.LOG. Owned by the main window; the shell gives the transport.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/window_context.h"
#include "ports/update_transport.h"
#include "update/update_control.h"
#include "update/version.h"

namespace talvero {

// For the command-line tool and the tests: a control file at a "file:" address (the
// program's own web folder) is read from disk; everything else fails as without network.
class LocalFileTransport : public UpdateTransport {
public:
    Reply FetchControl(const std::string& url) override;
    Reply DownloadPackage(const std::string& url) override;
};

// What the control file says about the running program.
struct UpdateCheckResult {
    enum class Outcome { Newer, Current, Failed };
    Outcome outcome = Outcome::Failed;
    std::optional<UpdateInfo> info;  // Newer and Current
    std::string error;               // Failed: the reason, for the log
};

// A newer version without a package address is a failure (nothing could be installed).
UpdateCheckResult EvaluateUpdateControl(const UpdateTransport::Reply& reply,
                                        std::string_view runningVersion);

enum class UpdateState {
    NotChecked,
    UpToDate,        // menu_u hidden
    CheckFailed,     // menu_u hidden; the reason is in the log
    Available,       // menu_u visible
    Refused,         // the package address is not https
    DownloadFailed,
    Mismatch,        // the package's SHA-256 is not the one of the control file
    SaveFailed,
    Started,         // the verified package was handed to the desktop
};

class UpdateModel {
public:
    UpdateModel(WindowContext& ctx, UpdateTransport& transport,
                std::string runningVersion = std::string(kProgramVersion),
                std::function<DateTime()> clock = nullptr);

    // FormCreate step 10: Checked(CheckForUpdate()).
    void CheckAtStart();
    // Asks the transport for the control file at WebBaseUrl + kUpdateControlPath.
    UpdateCheckResult CheckForUpdate();
    // Newer: ShowUpdateAvailable under the language rule and menu_u visible. Otherwise
    // ShowUpToDate and menu_u hidden; a failure is logged, never shown (a start without
    // network is a normal start).
    void Checked(const UpdateCheckResult& result);

    // The menu entry: DoUpdate.
    void menu_uClick() { DoUpdate(); }
    // Download, verify, save under DataRoot/temp and start. Nothing when no newer version is
    // known. A failure is logged and shown in one message; menu_u stays, so it can be tried
    // again.
    UpdateState DoUpdate();

    UpdateState state() const { return state_; }
    const std::optional<UpdateInfo>& available() const { return available_; }
    std::filesystem::path LogFile() const;
    std::string ControlUrl() const;

private:
    UpdateState Fail(UpdateState state, const std::string& message, const std::string& logText);
    void Log(const std::string& text);

    WindowContext& ctx_;
    UpdateTransport& transport_;
    std::string running_;
    std::function<DateTime()> clock_;
    UpdateState state_ = UpdateState::NotChecked;
    std::optional<UpdateInfo> available_;
};

}  // namespace talvero
