/*
 * Tests the update checker with a fake transport that records every requested address and returns
 * canned replies. The fixture signs control files with a key made for each test and sets the web
 * base, the public key, a fixed running version and a fixed clock. Tests call CheckAtStart, or
 * Checked with the result of CheckForUpdate and a flag for whether messages are shown, to read the
 * control file. They then call menu_uClick or DoUpdate to download, verify, save and open the
 * package. Outcomes are read from the model's state, the update menu entry on the board, the
 * desktop's messages, questions and opened files, and WUPDATE.LOG under the data root.
 */
#include "app/update_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "support/update_signing.h"
#include "window_fixture.h"

namespace talvero {
namespace {

using testing::PackageDigest;
using testing::SigningKey;

// Replies are plain fields that each test sets; the URL vectors let a test prove what was or was
// not requested.
struct FakeTransport : UpdateTransport {
    Reply FetchControl(const std::string& url) override {
        controlUrls.push_back(url);
        return control;
    }
    Reply DownloadPackage(const std::string& url) override {
        packageUrls.push_back(url);
        return package;
    }
    Reply control, package;
    std::vector<std::string> controlUrls, packageUrls;
};

// Its SHA-256 is what Announce writes into the control file, so a download of it verifies by
// default.
const std::string kPackage = "MZ installer bytes";
// The control address the model must build from the web base the fixture sets.
const std::string kControlUrl = "https://web.test/version/analyse/talv_analyse.INF";

// Builds an unsigned control file; the tests sign it with SigningKey::Sign, or leave it unsigned
// to check refusal.
std::string Control(const std::string& version, const std::string& url, const std::string& sha) {
    return "[update]\nversion=" + version + "\nurl=" + url + "\nsha256=" + sha + "\n";
}

// Reads the whole file in binary; a file that cannot be opened yields an empty string.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Update : public test::WindowTest {
protected:
    // Spanish alone is the default language set; the running version is 1.0.0, so 1.1 is newer and
    // 1.0.0 is current.
    UpdateModel& Model(const std::string& langs = "es=1\nen=0\nfr=0\n") {
        MainWindowModel& w = Window("[lang]\n" + langs);
        // The window's own check at start-up has no network here; these tests look at theirs.
        std::filesystem::remove(root_ / "WUPDATE.LOG");
        // Set after the window is built, so only this model's checks use the test address and key.
        env_.webBaseUrl = "https://web.test/";
        env_.updatePublicKey = key_.PublicKey();
        ctx_ = std::make_unique<WindowContext>(
            WindowContext{w.board(), w.charts(), data_, w.ini(), desktop_, env_});
        // The fixed clock makes every log line start with the same timestamp, so whole log lines
        // can be compared.
        update_ = std::make_unique<UpdateModel>(*ctx_, net_, "1.0.0",
                                               [] { return EncodeDateTime(2024, 5, 1, 9, 30, 0); });
        return *update_;
    }
    // A control file signed with the test's key, and the package it names.
    void Announce(const std::string& version, const std::string& url = "https://dl.test/setup-1.1.exe",
                  const std::string& sha = PackageDigest(kPackage)) {
        // Replies are given as success, body and error text; the package reply holds the bytes
        // whose digest was signed.
        net_.control = {true, key_.Sign(Control(version, url, sha)), ""};
        net_.package = {true, kPackage, ""};
    }
    const Board& board() { return ctx_->board; }
    std::string Log() { return Read(root_ / "WUPDATE.LOG"); }

    // A fresh key per fixture, so only control files signed here verify unless a test sets another
    // key.
    SigningKey key_;
    WindowData data_;
    std::unique_ptr<WindowContext> ctx_;
    std::unique_ptr<UpdateModel> update_;
    FakeTransport net_;
};

// The es-and-fr case shows that the last active language names the entry; with no language set,
// the entry keeps its design caption.
TEST_F(Update, NewerVersionShowsTheEntryInTheActiveLanguage) {
    struct Case {
        const char* langs;
        const char* caption;
    } cases[] = {{"es=1\nen=0\nfr=0\n", "¡Nueva Actualizacion Disponible!"},
                 {"es=0\nen=1\nfr=0\n", "¡A New Update Aviable!"},
                 {"es=1\nen=0\nfr=1\n", "¡Nouvelle Version Disponible!"},
                 {"es=0\nen=0\nfr=0\n", "Update"}};  // design caption
    for (const Case& c : cases) {
        UpdateModel& m = Model(c.langs);
        Announce("1.1");
        m.CheckAtStart();
        EXPECT_EQ(net_.controlUrls.back(), kControlUrl);
        EXPECT_EQ(m.state(), UpdateState::Available);
        EXPECT_TRUE(board().Visible(ui::kUpdateMenu));
        EXPECT_EQ(board().Text(ui::kUpdateMenu), c.caption) << c.langs;
    }
}

// An equal version writes the up-to-date caption but keeps the entry hidden and writes no log. A
// failed fetch is only logged, with the reason and the address, and shows no message.
TEST_F(Update, CurrentOrUnreachableHidesTheEntry) {
    UpdateModel& m = Model();
    Announce("1.0.0");
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::UpToDate);
    EXPECT_FALSE(board().Visible(ui::kUpdateMenu));
    EXPECT_EQ(board().Text(ui::kUpdateMenu), "¡El programa esta Actualizado!");
    EXPECT_FALSE(std::filesystem::exists(root_ / "WUPDATE.LOG"));

    net_.control = {false, "", "connection timed out"};
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::CheckFailed);
    EXPECT_FALSE(board().Visible(ui::kUpdateMenu));
    EXPECT_TRUE(desktop_.messages.empty());  // a start without network is a normal start
    EXPECT_EQ(Log(), "01/05/2024 09:30 update check: control file not read: connection timed out "
                     "(" + kControlUrl + ")\n");
}

// Signed, so trusted, but not what an update needs: a release mistake, logged.
TEST_F(Update, BadControlFilesAreLoggedNotOffered) {
    // Each body is validly signed, so the refusal comes from the content: not an ini section, no
    // url or sha256, or a digest of only two digits.
    struct Case {
        std::string body;
        const char* log;
    } cases[] = {
        {"<html>oops</html>", "no section [update]"},
        {"[update]\nversion=1.1\n", "version 1.1 is announced without a package"},
        {Control("1.1", "https://dl.test/s.exe", "12"), "64 hexadecimal digits"},
    };
    for (const Case& c : cases) {
        UpdateModel& m = Model();
        std::filesystem::remove(root_ / "WUPDATE.LOG");
        net_.control = {true, key_.Sign(c.body), ""};
        m.CheckAtStart();
        EXPECT_EQ(m.state(), UpdateState::CheckFailed) << c.body;
        EXPECT_FALSE(board().Visible(ui::kUpdateMenu));
        EXPECT_NE(Log().find(c.log), std::string::npos) << Log();
    }
}

// Every control file that cannot be trusted is refused whatever it announces: the entry stays
// hidden, nothing is downloaded, the reason is logged and, where someone reads it, shown in
// the active language.
TEST_F(Update, UntrustedControlFilesAreRefused) {
    // Points at a host the package must never be fetched from, so any download in these cases
    // would show in packageUrls.
    const std::string announce =
        Control("1.1", "https://evil.test/setup.exe", PackageDigest("evil"));
    const std::string valid = key_.Sign(announce);
    const SigningKey other;
    std::string flipped = valid;
    // Toggling between A and B changes one character near the end of the signed text, so the text
    // always differs from what was signed.
    flipped[valid.size() - 10] = flipped[valid.size() - 10] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string control;
        std::string webBase;    // "": https://web.test/
        std::string publicKey;  // "": the test's key
        const char* log;
        std::string message;  // in English
    } cases[] = {
        {"unsigned", announce, "", "", "the control file has no signature line",
         "The update information from " + kControlUrl + " was refused: it is not signed."},
        {"signature not base64", announce + "signature=by the release team\n", "", "",
         "the signature is not 64 bytes in base64",
         "The update information from " + kControlUrl +
             " was refused: its signature cannot be read."},
        {"signature too short", announce + "signature=AAAA\n", "", "",
         "the signature is not 64 bytes in base64",
         "The update information from " + kControlUrl +
             " was refused: its signature cannot be read."},
        {"signed with another key", other.Sign(announce), "", "",
         "the signature does not match the control file and the release key",
         "The update information from " + kControlUrl +
             " was refused: its signature does not match (it was changed after signing, or "
             "another key signed it)."},
        {"signature changed", flipped, "", "",
         "the signature does not match", "The update information from " + kControlUrl +
             " was refused: its signature does not match (it was changed after signing, or "
             "another key signed it)."},
        {"address changed after signing",
         "[update]\nversion=1.1\nurl=https://evil2.test/setup.exe\n" +
             valid.substr(valid.find("sha256=")),
         "", "", "the signature does not match",
         "The update information from " + kControlUrl +
             " was refused: its signature does not match (it was changed after signing, or "
             "another key signed it)."},
        {"line added after the signature", valid + "url=https://evil2.test/setup.exe\n", "", "",
         "the control file has text after its signature line",
         "The update information from " + kControlUrl +
             " was refused: it was changed after signing (there is text after its signature)."},
        {"plain http", valid, "http://web.test/", "",
         "the control file must come over https or from a file of this machine",
         "The update information was refused: it must come over https or from the program's "
         "own folder, not from http://web.test/version/analyse/talv_analyse.INF"},
        {"release key unusable", valid, "", "not a key",
         "the release key is not an Ed25519 public key",
         "This program's release key is not valid: no update information is accepted."},
    };
    for (const Case& c : cases) {
        // Each case runs with messages hidden, as the command-line tool does, and shown; the state
        // and the log must be the same both ways.
        for (bool shown : {false, true}) {
            UpdateModel& m = Model("es=0\nen=1\nfr=0\n");
            if (!c.webBase.empty()) env_.webBaseUrl = c.webBase;
            if (!c.publicKey.empty()) env_.updatePublicKey = c.publicKey;
            // Clears the URLs recorded by the last iteration, so the checks below see only this
            // one.
            net_ = {};
            net_.control = {true, c.control, ""};
            net_.package = {true, "evil", ""};
            desktop_.messages.clear();

            // CheckForUpdate reads and judges the control file; Checked then applies that result
            // to the state, the menu and, when shown is true, the message.
            m.Checked(m.CheckForUpdate(), shown);
            EXPECT_EQ(m.state(), UpdateState::ControlRefused) << c.what;
            EXPECT_FALSE(m.available()) << c.what;
            EXPECT_FALSE(board().Visible(ui::kUpdateMenu)) << c.what;
            EXPECT_NE(Log().find("update check: refused: " + std::string(c.log)), std::string::npos)
                << c.what << ": " << Log();
            if (shown) {
                EXPECT_EQ(desktop_.messages, std::vector<std::string>{c.message}) << c.what;
            } else {
                EXPECT_TRUE(desktop_.messages.empty()) << c.what;  // the command-line tool
            }
            // A click after a refusal must neither download the package nor open anything.
            m.menu_uClick();
            EXPECT_TRUE(net_.packageUrls.empty()) << c.what;
            EXPECT_TRUE(desktop_.opened.empty()) << c.what;
            // Nothing goes over plain http, not even the question.
            for (const std::string& url : net_.controlUrls)
                EXPECT_NE(url.rfind("http:", 0), 0u) << c.what;
        }
    }
}

// The control file is unsigned, so every case is refused with the not-signed text in Spanish or
// French.
TEST_F(Update, RefusalsAreToldInTheActiveLanguage) {
    struct Case {
        const char* langs;
        std::string message;
    } cases[] = {
        {"es=1\nen=0\nfr=0\n",
         "La información de actualización de " + kControlUrl + " fue rechazada: no está firmada."},
        {"es=0\nen=0\nfr=1\n", "Les informations de mise à jour de " + kControlUrl +
                                   " ont été refusées : elles ne sont pas signées."},
    };
    for (const Case& c : cases) {
        UpdateModel& m = Model(c.langs);
        desktop_.messages.clear();
        net_.control = {true, Control("1.1", "https://dl.test/s.exe", PackageDigest(kPackage)), ""};
        m.Checked(m.CheckForUpdate(), true);
        EXPECT_EQ(desktop_.messages, std::vector<std::string>{c.message});
    }
}

// The package is fetched from the announced address and saved under temp with the address's file
// name. Its digest is logged before the installer is opened, and the entry stays visible.
TEST_F(Update, VerifiedPackageIsOpenedWhenTheUserAgrees) {
    UpdateModel& m = Model("es=0\nen=1\nfr=0\n");
    Announce("1.1");
    m.CheckAtStart();
    desktop_.answer = true;
    m.menu_uClick();
    EXPECT_EQ(m.state(), UpdateState::Started);
    EXPECT_EQ(net_.packageUrls, std::vector<std::string>{"https://dl.test/setup-1.1.exe"});
    EXPECT_EQ(desktop_.questions,
              std::vector<std::string>{"Version 1.1 of Talvero Analyse was downloaded and "
                                       "checked. Open its installer now?"});
    std::filesystem::path file = root_ / "temp" / "setup-1.1.exe";
    EXPECT_EQ(Read(file), kPackage);
    EXPECT_EQ(desktop_.opened, std::vector<std::filesystem::path>{file});
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_NE(Log().find("verified (SHA-256 " + PackageDigest(kPackage) + "), started"),
              std::string::npos);
    EXPECT_TRUE(board().Visible(ui::kUpdateMenu));
}

// DoUpdate returns the state it reached. A no keeps no file under temp, and asking again with a
// yes opens the installer.
TEST_F(Update, UserSayingNoLeavesNothingOpenedOrSaved) {
    UpdateModel& m = Model();
    Announce("1.1");
    m.CheckAtStart();
    desktop_.answer = false;
    EXPECT_EQ(m.DoUpdate(), UpdateState::Declined);
    ASSERT_EQ(desktop_.questions.size(), 1u);
    EXPECT_EQ(desktop_.questions[0], "Se descargó y se comprobó la versión 1.1 de Talvero Analyse. "
                                     "¿Abrir ahora su instalador?");
    EXPECT_TRUE(desktop_.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(root_ / "temp" / "setup-1.1.exe"));
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_NE(Log().find("not opened: the user said no"), std::string::npos) << Log();
    EXPECT_TRUE(board().Visible(ui::kUpdateMenu));  // can be asked again

    desktop_.answer = true;
    EXPECT_EQ(m.DoUpdate(), UpdateState::Started);
    EXPECT_EQ(desktop_.opened.size(), 1u);
}

TEST_F(Update, MismatchedPackageIsNeitherSavedNorStartedNorAskedAbout) {
    UpdateModel& m = Model("es=0\nen=1\nfr=0\n");
    // A digest that differs from kPackage's, so the download cannot match what was announced.
    Announce("1.1", "https://dl.test/setup-1.1.exe", std::string(64, '0'));
    m.CheckAtStart();
    desktop_.answer = true;
    // The mismatch stops everything before the question, so the user is never asked and nothing is
    // saved.
    EXPECT_EQ(m.DoUpdate(), UpdateState::Mismatch);
    EXPECT_TRUE(desktop_.questions.empty());
    EXPECT_TRUE(desktop_.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(root_ / "temp" / "setup-1.1.exe"));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0],
              "The downloaded update does not match the published one (SHA-256 differs); it was not installed.");
    EXPECT_NE(Log().find("refused: SHA-256 of the package is " + PackageDigest(kPackage) +
                         ", the control file says " + std::string(64, '0')),
              std::string::npos)
        << Log();
    EXPECT_TRUE(board().Visible(ui::kUpdateMenu));  // can be tried again
}

// The check accepts an http package address and still offers the update; only DoUpdate refuses it,
// before any download.
TEST_F(Update, PlainHttpPackageIsRefusedWithoutDownloading) {
    UpdateModel& m = Model();
    Announce("1.1", "http://dl.test/setup-1.1.exe");
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::Available);
    desktop_.answer = true;
    EXPECT_EQ(m.DoUpdate(), UpdateState::Refused);
    EXPECT_TRUE(net_.packageUrls.empty());
    EXPECT_TRUE(desktop_.opened.empty());
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0],
              "La actualización no se instaló: su dirección no es segura (se requiere https): "
              "http://dl.test/setup-1.1.exe");
    // The log holds exactly two lines: the attempt and the refusal.
    EXPECT_EQ(Log(),
              "01/05/2024 09:30 update to 1.1 from http://dl.test/setup-1.1.exe\n"
              "01/05/2024 09:30 refused: the package address is not https: http://dl.test/setup-1.1.exe\n");
}

// French is active, so both failures are shown in French; the second part keeps the same model and
// a working download.
TEST_F(Update, DownloadAndSaveFailuresAreLoggedAndShown) {
    UpdateModel& m = Model("es=0\nen=0\nfr=1\n");
    Announce("1.1");
    m.CheckAtStart();
    desktop_.answer = true;
    net_.package = {false, "", "HTTP 404"};
    EXPECT_EQ(m.DoUpdate(), UpdateState::DownloadFailed);
    EXPECT_EQ(desktop_.messages.back(), "La mise à jour n'a pas pu être téléchargée : HTTP 404");
    EXPECT_NE(Log().find("download failed: HTTP 404"), std::string::npos);

    // DataRoot/temp taken by a file: the package cannot be saved.
    net_.package = {true, kPackage, ""};
    std::filesystem::remove_all(root_ / "temp");
    // A regular file named temp stops the package from being saved in the temp folder, which gives
    // SaveFailed.
    std::ofstream(root_ / "temp") << "x";
    EXPECT_EQ(m.DoUpdate(), UpdateState::SaveFailed);
    EXPECT_EQ(desktop_.messages.back().rfind("La mise à jour n'a pas pu être enregistrée : ", 0), 0u);
    EXPECT_TRUE(desktop_.opened.empty());
}

// The command-line tool reads the control file of its own web folder: the release it ships
// with, signed with the project's release key, so nothing is offered and nothing is logged.
TEST_F(Update, ShippedWebFolderAnnouncesTheRunningVersion) {
    Window();
    std::filesystem::remove(root_ / "WUPDATE.LOG");
    env_.webBaseUrl = "file://" TALVERO_SOURCE_DIR "/web/";
    env_.updatePublicKey = std::string(kProjectReleaseKey);
    WindowContext ctx{model_->board(), model_->charts(), data_, model_->ini(), desktop_, env_};
    LocalFileTransport local;
    UpdateModel m(ctx, local);
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::UpToDate);
    EXPECT_FALSE(std::filesystem::exists(root_ / "WUPDATE.LOG"));

    // Signed with another key than the one the program trusts.
    env_.updatePublicKey = key_.PublicKey();
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::ControlRefused);

    // An https address given to the local transport cannot be fetched, so the check fails with a
    // logged no-network line and shows no message.
    env_.webBaseUrl = "https://web.test/";
    env_.updatePublicKey = std::string(kProjectReleaseKey);
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::CheckFailed);
    EXPECT_NE(Log().find("no network access: https://web.test/version/analyse/talv_analyse.INF"),
              std::string::npos);
    EXPECT_TRUE(desktop_.messages.empty());
}

// With no newer version, a click requests nothing, asks nothing and leaves the state at UpToDate.
TEST_F(Update, ClickWithoutANewerVersionDoesNothing) {
    UpdateModel& m = Model();
    Announce("1.0.0");
    m.CheckAtStart();
    m.menu_uClick();
    EXPECT_TRUE(net_.packageUrls.empty());
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_TRUE(desktop_.questions.empty());
    EXPECT_EQ(m.state(), UpdateState::UpToDate);
}

}  // namespace
}  // namespace talvero
