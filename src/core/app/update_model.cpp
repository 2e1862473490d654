#include "app/update_model.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "lang/catalogue.h"
#include "lang/messages.h"
#include "pages/frame_steps.h"
#include "platform/durable_file.h"
#include "settings/data_root.h"
#include "text/path_text.h"
#include "update/sha256.h"
#include "update/update_log.h"

namespace talvero {

namespace {

// Written whole or not at all: a half-written package never carries the name that gets
// started.
void WritePackage(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    WriteFileDurably(file, bytes);
}

}  // namespace

UpdateTransport::Reply LocalFileTransport::FetchControl(const std::string& url) {
    std::optional<std::string> path = FileUrlPath(url);
    if (!path) return {false, "", "no network access: " + url};
    std::ifstream in(Utf8ToPath(*path), std::ios::binary);
    if (!in) return {false, "", "cannot read " + *path};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {true, std::move(text), ""};
}

UpdateTransport::Reply LocalFileTransport::DownloadPackage(const std::string& url) {
    return {false, "", "no network access: " + url};
}

UpdateCheckResult EvaluateUpdateControl(const UpdateTransport::Reply& reply,
                                        std::string_view runningVersion) {
    UpdateCheckResult r;
    if (!reply.ok) {
        r.error = "update check: control file not read: " + reply.error;
        return r;
    }
    std::string error;
    r.info = ParseUpdateControl(reply.body, &error);
    if (!r.info) {
        r.error = "update check: " + error;
        return r;
    }
    if (!IsNewerVersion(r.info->version, runningVersion)) {
        r.outcome = UpdateCheckResult::Outcome::Current;
        return r;
    }
    if (r.info->url.empty()) {
        r.error = "update check: version " + r.info->version + " is announced without a package";
        r.info.reset();
        return r;
    }
    r.outcome = UpdateCheckResult::Outcome::Newer;
    return r;
}

UpdateModel::UpdateModel(WindowContext& ctx, UpdateTransport& transport, std::string runningVersion,
                         std::function<DateTime()> clock)
    : ctx_(ctx),
      transport_(transport),
      running_(std::move(runningVersion)),
      clock_(clock ? std::move(clock) : std::function<DateTime()>(LocalNow)) {}

std::filesystem::path UpdateModel::LogFile() const {
    return ctx_.env.dataRoot / std::string(kUpdateLogName);
}

std::string UpdateModel::ControlUrl() const { return UpdateControlUrl(ctx_.env.webBaseUrl); }

void UpdateModel::Log(const std::string& text) { AppendUpdateLog(LogFile(), clock_(), text); }

void UpdateModel::CheckAtStart() { Checked(CheckForUpdate()); }

UpdateCheckResult UpdateModel::CheckForUpdate() {
    return EvaluateUpdateControl(transport_.FetchControl(ControlUrl()), running_);
}

void UpdateModel::Checked(const UpdateCheckResult& result) {
    Board& b = ctx_.board;
    if (result.outcome == UpdateCheckResult::Outcome::Newer && result.info) {
        available_ = result.info;
        state_ = UpdateState::Available;
        for (Lang l : ctx_.Languages()) ShowUpdateAvailable(b, l);
        b.SetVisible(ui::kUpdateMenu, true);
        return;
    }
    available_.reset();
    for (Lang l : ctx_.Languages()) ShowUpToDate(b, l);
    b.SetVisible(ui::kUpdateMenu, false);
    if (result.outcome == UpdateCheckResult::Outcome::Current) {
        state_ = UpdateState::UpToDate;
    } else {
        state_ = UpdateState::CheckFailed;
        Log(result.error + " (" + ControlUrl() + ")");
    }
}

UpdateState UpdateModel::Fail(UpdateState state, const std::string& message,
                              const std::string& logText) {
    state_ = state;
    Log(logText);
    ctx_.desktop.ShowMessage(message);
    return state_;
}

UpdateState UpdateModel::DoUpdate() {
    if (!available_) return state_;
    const UpdateInfo info = *available_;
    const Lang lang = ctx_.MessageLang();
    Log("update to " + info.version + " from " + info.url);
    if (!IsSecurePackageUrl(info.url))
        return Fail(UpdateState::Refused, Format(lang, Msg::update_refused, info.url),
                    "refused: the package address is not https: " + info.url);

    UpdateTransport::Reply reply = transport_.DownloadPackage(info.url);
    if (!reply.ok)
        return Fail(UpdateState::DownloadFailed,
                    Format(lang, Msg::update_download_failed, reply.error),
                    "download failed: " + reply.error);

    std::string digest = Sha256Hex(reply.body);
    if (digest != info.sha256)
        return Fail(UpdateState::Mismatch, Text(lang, Msg::update_mismatch),
                    "refused: SHA-256 of the package is " + digest + ", the control file says " +
                        info.sha256 + " (" + std::to_string(reply.body.size()) + " bytes)");

    std::filesystem::path file = TempDir(ctx_.env.dataRoot) / PackageFileName(info.url);
    try {
        WritePackage(file, reply.body);
    } catch (const std::exception& e) {
        return Fail(UpdateState::SaveFailed, Format(lang, Msg::update_save_failed, ErrorText(lang, e)),
                    std::string("save failed: ") + e.what());
    }
    Log("verified (SHA-256 " + digest + "), started " + PathToUtf8(file));
    state_ = UpdateState::Started;
    ctx_.desktop.OpenDocument(file);
    return state_;
}

}  // namespace talvero
