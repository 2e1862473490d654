/*
 * Judges the update control file and acts on the verdict. CheckForUpdate fetches the file through
 * the transport, and EvaluateUpdateControl tests it in a fixed order: address, whether signatures
 * can be checked, signature line, Ed25519 signature, parse, version and package address. Checked
 * turns the verdict into the texts, the visibility of menu_u and state_, and keeps the announced
 * version in available_. DoUpdate acts only on what a Newer verdict stored there: it downloads the
 * package, compares its SHA-256, asks the user, writes the file and opens it.
 */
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
#include "update/update_crypto.h"
#include "update/update_log.h"

namespace talvero {

namespace {

// Written whole or not at all: a half-written package never carries the name that gets
// started.
void WritePackage(const std::filesystem::path& file, const std::string& bytes) {
    // The temp folder under the data root may not exist yet; a failure to create it throws, and
    // DoUpdate reports that as SaveFailed.
    std::filesystem::create_directories(file.parent_path());
    WriteFileDurably(file, bytes);
}

}  // namespace

UpdateTransport::Reply LocalFileTransport::FetchControl(const std::string& url) {
    std::optional<std::string> path = FileUrlPath(url);
    // FileUrlPath gives no path for any address other than "file:", so an https address fails here
    // as it would without a network.
    if (!path) return {false, "", "no network access: " + url};
    std::ifstream in(Utf8ToPath(*path), std::ios::binary);
    if (!in) return {false, "", "cannot read " + *path};
    // The file is read whole and in binary, so the signature check sees its bytes unchanged.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {true, std::move(text), ""};
}

UpdateTransport::Reply LocalFileTransport::DownloadPackage(const std::string& url) {
    // Every package download fails with this transport, so DoUpdate stops at DownloadFailed.
    return {false, "", "no network access: " + url};
}

std::string UpdateCheckResult::RefusalText(Lang lang) const {
    // A Refused result without a message also gives "".
    if (outcome != Outcome::Refused || !refusal) return "";
    return Format(lang, *refusal, url);
}

namespace {

// Takes the result by value, so the url already set on it is kept; `error` goes to the log and
// `message` is what the user is told.
UpdateCheckResult Refuse(UpdateCheckResult r, Msg message, const std::string& why) {
    r.outcome = UpdateCheckResult::Outcome::Refused;
    r.refusal = message;
    r.error = "update check: refused: " + why;
    return r;
}

}  // namespace

UpdateCheckResult EvaluateUpdateControl(const std::string& url,
                                        const UpdateTransport::Reply& reply,
                                        std::string_view runningVersion,
                                        std::string_view publicKey) {
    UpdateCheckResult r;
    r.url = url;
    // The address is checked before the reply, so a refused address gives Refused even when the
    // reply holds a body.
    if (!IsAcceptedControlUrl(url))
        return Refuse(r, Msg::update_control_insecure,
                      "the control file must come over https or from a file of this machine");
    // An unread file keeps the default outcome Failed, which Checked logs but never shows.
    if (!reply.ok) {
        r.error = "update check: control file not read: " + reply.error;
        return r;
    }
    // Whatever the file says: a build that cannot check signatures trusts none.
    if (!UpdateCryptoAvailable())
        return Refuse(r, Msg::update_no_signature_check,
                      "this build has no libsodium and cannot check signatures");
    // The signature covers only the body, the text before the signature line.
    SignedControl file = SplitSignedControl(reply.body);
    if (file.fault == SignedControl::Fault::Unsigned)
        return Refuse(r, Msg::update_unsigned, "the control file has no signature line");
    if (file.fault == SignedControl::Fault::TextAfterSignature)
        return Refuse(r, Msg::update_changed_after_signing,
                      "the control file has text after its signature line");
    // Every SignatureCheck value returns except Valid, which goes on to parsing.
    switch (VerifyEd25519(file.body, file.signature, publicKey)) {
        case SignatureCheck::Valid:
            break;
        case SignatureCheck::Unavailable:
            return Refuse(r, Msg::update_no_signature_check,
                          "this build cannot check signatures");
        case SignatureCheck::BadKey:
            return Refuse(r, Msg::update_bad_release_key,
                          "the release key is not an Ed25519 public key in base64");
        case SignatureCheck::Malformed:
            return Refuse(r, Msg::update_signature_malformed,
                          "the signature is not 64 bytes in base64");
        case SignatureCheck::Wrong:
            return Refuse(r, Msg::update_signature_wrong,
                          "the signature does not match the control file and the release key");
    }

    std::string error;
    // Only text whose signature checked is parsed.
    r.info = ParseUpdateControl(file.body, &error);
    if (!r.info) {
        r.error = "update check: " + error;
        return r;
    }
    // Not newer gives Current with `info` kept.
    if (!IsNewerVersion(r.info->version, runningVersion)) {
        r.outcome = UpdateCheckResult::Outcome::Current;
        return r;
    }
    if (r.info->url.empty()) {
        r.error = "update check: version " + r.info->version + " is announced without a package";
        // The info is dropped, so this Failed result carries none; Checked takes a result as Newer
        // only when it has info.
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
    const std::string url = ControlUrl();
    // An address that is refused anyway is not asked: nothing goes over plain http.
    if (!IsAcceptedControlUrl(url)) return Evaluate({false, "", "not asked"});
    return Evaluate(transport_.FetchControl(url));
}

UpdateCheckResult UpdateModel::Evaluate(const UpdateTransport::Reply& reply) const {
    // The url is built again with ControlUrl(), so the result names the same address that
    // CheckForUpdate would ask.
    return EvaluateUpdateControl(ControlUrl(), reply, running_, ctx_.env.updatePublicKey);
}

void UpdateModel::Checked(const UpdateCheckResult& result, bool showRefusal) {
    Board& b = ctx_.board;
    // Newer counts only with info, which DoUpdate needs.
    if (result.outcome == UpdateCheckResult::Outcome::Newer && result.info) {
        available_ = result.info;
        state_ = UpdateState::Available;
        for (Lang l : ctx_.Languages()) ShowUpdateAvailable(b, l);
        b.SetVisible(ui::kUpdateMenu, true);
        return;
    }
    // Any other outcome drops the known version, so after a failed check DoUpdate does nothing.
    available_.reset();
    for (Lang l : ctx_.Languages()) ShowUpToDate(b, l);
    b.SetVisible(ui::kUpdateMenu, false);
    if (result.outcome == UpdateCheckResult::Outcome::Current) {
        state_ = UpdateState::UpToDate;
        return;
    }
    // Current returned before this, so only failures and refusals reach the log, with their
    // address.
    Log(result.error + " (" + result.url + ")");
    if (result.outcome != UpdateCheckResult::Outcome::Refused) {
        state_ = UpdateState::CheckFailed;
        return;
    }
    state_ = UpdateState::ControlRefused;
    // A refusal is logged in every case but shown only when asked for.
    if (showRefusal) ctx_.desktop.ShowMessage(result.RefusalText(ctx_.MessageLang()));
}

// Records the state, writes the log line and shows the message, then returns the state as the
// result of DoUpdate.
UpdateState UpdateModel::Fail(UpdateState state, const std::string& message,
                              const std::string& logText) {
    state_ = state;
    Log(logText);
    ctx_.desktop.ShowMessage(message);
    return state_;
}

UpdateState UpdateModel::DoUpdate() {
    // Without a newer version there is no message and no log line, and the state is left as it is.
    if (!available_) return state_;
    const UpdateInfo info = *available_;
    const Lang lang = ctx_.MessageLang();
    Log("update to " + info.version + " from " + info.url);
    // The package address is checked on its own: a control file read from disk still needs an
    // https package.
    if (!IsSecurePackageUrl(info.url))
        return Fail(UpdateState::Refused, Format(lang, Msg::update_refused, info.url),
                    "refused: the package address is not https: " + info.url);

    UpdateTransport::Reply reply = transport_.DownloadPackage(info.url);
    if (!reply.ok)
        return Fail(UpdateState::DownloadFailed,
                    Format(lang, Msg::update_download_failed, reply.error),
                    "download failed: " + reply.error);

    std::optional<std::string> digest = Sha256Hex(reply.body);
    // A build that cannot hash the package counts as a mismatch, shown with the text for a missing
    // signature check.
    if (!digest)
        return Fail(UpdateState::Mismatch, Text(lang, Msg::update_no_signature_check),
                    "refused: this build cannot compute the package's SHA-256");
    // The comparison is of the hex text, so the control file must name the digest exactly as
    // Sha256Hex writes it.
    if (*digest != info.sha256)
        return Fail(UpdateState::Mismatch, Text(lang, Msg::update_mismatch),
                    "refused: SHA-256 of the package is " + *digest + ", the control file says " +
                        info.sha256 + " (" + std::to_string(reply.body.size()) + " bytes)");

    // Asked before anything is written: a no leaves no installer behind.
    if (!ctx_.desktop.Confirm(Format(lang, Msg::update_confirm_open, info.version))) {
        Log("verified (SHA-256 " + *digest + "), not opened: the user said no");
        state_ = UpdateState::Declined;
        return state_;
    }
    // The file takes its name from the package address and goes under TempDir of the data root.
    std::filesystem::path file = TempDir(ctx_.env.dataRoot) / PackageFileName(info.url);
    try {
        WritePackage(file, reply.body);
    } catch (const std::exception& e) {
        // Any std::exception from writing gives SaveFailed, with the error text in the user's
        // language.
        return Fail(UpdateState::SaveFailed, Format(lang, Msg::update_save_failed, ErrorText(lang, e)),
                    std::string("save failed: ") + e.what());
    }
    // The log line and the Started state come before the hand-over to the desktop.
    Log("verified (SHA-256 " + *digest + "), started " + PathToUtf8(file));
    state_ = UpdateState::Started;
    ctx_.desktop.OpenDocument(file);
    return state_;
}

}  // namespace talvero
