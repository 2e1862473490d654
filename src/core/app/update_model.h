// The update check of the main window: `menu_u` shown when a control file signed with the
// release key announces a newer version; `menu_uClick` downloads the package and, when its
// SHA-256 is the one the signed control file names and the user agrees, opens it. Failures
// go to DataRoot/WUPDATE.LOG. Owned by the main window; the shell gives the transport.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/window_context.h"
#include "lang/msg.h"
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
    enum class Outcome {
        Newer,
        Current,
        Failed,   // not read, or not an update control file
        Refused,  // not to be trusted: its address, its signature, or a build that cannot tell
    };
    Outcome outcome = Outcome::Failed;
    std::optional<UpdateInfo> info;  // Newer and Current
    std::string error;               // Failed and Refused: the reason, for the log
    std::optional<Msg> refusal;      // Refused: what the user is told
    std::string url;                 // the control file's address

    // The refusal in `lang`; "" for any other outcome.
    std::string RefusalText(Lang lang) const;
};

// The reply for the control file at `url`, trusted only when the address is accepted and the
// file carries a valid signature of `publicKey` (base64 Ed25519) over everything it says. A
// newer version without a package address is a failure (nothing could be installed).
UpdateCheckResult EvaluateUpdateControl(const std::string& url,
                                        const UpdateTransport::Reply& reply,
                                        std::string_view runningVersion,
                                        std::string_view publicKey);

enum class UpdateState {
    NotChecked,
    UpToDate,        // menu_u hidden
    CheckFailed,     // menu_u hidden; the reason is in the log
    ControlRefused,  // menu_u hidden; the control file is not to be trusted
    Available,       // menu_u visible
    Refused,         // the package address is not https
    DownloadFailed,
    Mismatch,        // the package's SHA-256 is not the one of the control file
    Declined,        // the user did not want the verified package opened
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
    // Asks the transport for the control file at WebBaseUrl + kUpdateControlPath; an address
    // that is not accepted is refused without asking.
    UpdateCheckResult CheckForUpdate();
    // The transport's reply for ControlUrl(), judged with this window's key and version.
    UpdateCheckResult Evaluate(const UpdateTransport::Reply& reply) const;
    // Newer: ShowUpdateAvailable under the language rule and menu_u visible. Otherwise
    // ShowUpToDate and menu_u hidden, and a failure or refusal is logged. A failure is never
    // shown (a start without network is a normal start); a refusal is shown too when
    // `showRefusal` (the desktop program, where someone reads it; the command-line tool
    // counts every message as a failed run).
    void Checked(const UpdateCheckResult& result, bool showRefusal = false);

    // The menu entry: DoUpdate.
    void menu_uClick() { DoUpdate(); }
    // Download, verify, ask the user, save under DataRoot/temp and open. Nothing when no
    // newer version is known. A failure is logged and shown in one message; menu_u stays, so
    // it can be tried again. A no leaves nothing saved and nothing opened.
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
