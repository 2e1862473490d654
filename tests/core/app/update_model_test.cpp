#include "app/update_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "update/sha256.h"
#include "window_fixture.h"

namespace talvero {
namespace {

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

const std::string kPackage = "MZ installer bytes";

std::string Control(const std::string& version, const std::string& url, const std::string& sha) {
    return "[update]\nversion=" + version + "\nurl=" + url + "\nsha256=" + sha + "\n";
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Update : public test::WindowTest {
protected:
    UpdateModel& Model(const std::string& langs = "es=1\nen=0\nfr=0\n") {
        MainWindowModel& w = Window("[lang]\n" + langs);
        // The window's own check at start-up has no network here; these tests look at theirs.
        std::filesystem::remove(root_ / "WUPDATE.LOG");
        ctx_ = std::make_unique<WindowContext>(
            WindowContext{w.board(), w.charts(), data_, w.ini(), desktop_, env_});
        update_ = std::make_unique<UpdateModel>(*ctx_, net_, "1.0.0",
                                               [] { return EncodeDateTime(2024, 5, 1, 9, 30, 0); });
        return *update_;
    }
    void Announce(const std::string& version, const std::string& url = "https://dl.test/setup-1.1.exe",
                  const std::string& sha = Sha256Hex(kPackage)) {
        net_.control = {true, Control(version, url, sha), ""};
        net_.package = {true, kPackage, ""};
    }
    const Board& board() { return ctx_->board; }
    std::string Log() { return Read(root_ / "WUPDATE.LOG"); }

    WindowData data_;
    std::unique_ptr<WindowContext> ctx_;
    std::unique_ptr<UpdateModel> update_;
    FakeTransport net_;
};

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
        EXPECT_EQ(net_.controlUrls.back(), "http://web.test/version/analyse/talv_analyse.INF");
        EXPECT_EQ(m.state(), UpdateState::Available);
        EXPECT_TRUE(board().Visible(ui::kUpdateMenu));
        EXPECT_EQ(board().Text(ui::kUpdateMenu), c.caption) << c.langs;
    }
}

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
                     "(http://web.test/version/analyse/talv_analyse.INF)\n");
}

TEST_F(Update, BadControlFilesAreLoggedNotOffered) {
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
        net_.control = {true, c.body, ""};
        m.CheckAtStart();
        EXPECT_EQ(m.state(), UpdateState::CheckFailed) << c.body;
        EXPECT_FALSE(board().Visible(ui::kUpdateMenu));
        EXPECT_NE(Log().find(c.log), std::string::npos) << Log();
    }
}

TEST_F(Update, VerifiedPackageIsSavedAndStarted) {
    UpdateModel& m = Model();
    Announce("1.1");
    m.CheckAtStart();
    m.menu_uClick();
    EXPECT_EQ(m.state(), UpdateState::Started);
    EXPECT_EQ(net_.packageUrls, std::vector<std::string>{"https://dl.test/setup-1.1.exe"});
    std::filesystem::path file = root_ / "temp" / "setup-1.1.exe";
    EXPECT_EQ(Read(file), kPackage);
    EXPECT_EQ(desktop_.opened, std::vector<std::filesystem::path>{file});
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_NE(Log().find("verified (SHA-256 " + Sha256Hex(kPackage) + "), started"), std::string::npos);
    EXPECT_TRUE(board().Visible(ui::kUpdateMenu));
}

TEST_F(Update, MismatchedPackageIsNeitherSavedNorStarted) {
    UpdateModel& m = Model("es=0\nen=1\nfr=0\n");
    Announce("1.1", "https://dl.test/setup-1.1.exe", std::string(64, '0'));
    m.CheckAtStart();
    EXPECT_EQ(m.DoUpdate(), UpdateState::Mismatch);
    EXPECT_TRUE(desktop_.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(root_ / "temp" / "setup-1.1.exe"));
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0],
              "The downloaded update does not match the published one (SHA-256 differs); it was not installed.");
    EXPECT_NE(Log().find("refused: SHA-256 of the package is " + Sha256Hex(kPackage) +
                         ", the control file says " + std::string(64, '0')),
              std::string::npos)
        << Log();
    EXPECT_TRUE(board().Visible(ui::kUpdateMenu));  // can be tried again
}

TEST_F(Update, PlainHttpPackageIsRefusedWithoutDownloading) {
    UpdateModel& m = Model();
    Announce("1.1", "http://dl.test/setup-1.1.exe");
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::Available);  // the control file itself may come over http
    EXPECT_EQ(m.DoUpdate(), UpdateState::Refused);
    EXPECT_TRUE(net_.packageUrls.empty());
    EXPECT_TRUE(desktop_.opened.empty());
    ASSERT_EQ(desktop_.messages.size(), 1u);
    EXPECT_EQ(desktop_.messages[0],
              "La actualización no se instaló: su dirección no es segura (se requiere https): "
              "http://dl.test/setup-1.1.exe");
    EXPECT_EQ(Log(),
              "01/05/2024 09:30 update to 1.1 from http://dl.test/setup-1.1.exe\n"
              "01/05/2024 09:30 refused: the package address is not https: http://dl.test/setup-1.1.exe\n");
}

TEST_F(Update, DownloadAndSaveFailuresAreLoggedAndShown) {
    UpdateModel& m = Model("es=0\nen=0\nfr=1\n");
    Announce("1.1");
    m.CheckAtStart();
    net_.package = {false, "", "HTTP 404"};
    EXPECT_EQ(m.DoUpdate(), UpdateState::DownloadFailed);
    EXPECT_EQ(desktop_.messages.back(), "La mise à jour n'a pas pu être téléchargée : HTTP 404");
    EXPECT_NE(Log().find("download failed: HTTP 404"), std::string::npos);

    // DataRoot/temp taken by a file: the package cannot be saved.
    net_.package = {true, kPackage, ""};
    std::filesystem::remove_all(root_ / "temp");
    std::ofstream(root_ / "temp") << "x";
    EXPECT_EQ(m.DoUpdate(), UpdateState::SaveFailed);
    EXPECT_EQ(desktop_.messages.back().rfind("La mise à jour n'a pas pu être enregistrée : ", 0), 0u);
    EXPECT_TRUE(desktop_.opened.empty());
}

// The command-line tool reads the control file of its own web folder: the release it ships
// with, so nothing is offered and nothing is logged.
TEST_F(Update, ShippedWebFolderAnnouncesTheRunningVersion) {
    Window();
    std::filesystem::remove(root_ / "WUPDATE.LOG");
    env_.webBaseUrl = "file://" TALVERO_SOURCE_DIR "/web/";
    WindowContext ctx{model_->board(), model_->charts(), data_, model_->ini(), desktop_, env_};
    LocalFileTransport local;
    UpdateModel m(ctx, local);
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::UpToDate);
    EXPECT_FALSE(std::filesystem::exists(root_ / "WUPDATE.LOG"));

    env_.webBaseUrl = "http://web.test/";
    m.CheckAtStart();
    EXPECT_EQ(m.state(), UpdateState::CheckFailed);
    EXPECT_NE(Log().find("no network access: http://web.test/version/analyse/talv_analyse.INF"),
              std::string::npos);
}

TEST_F(Update, ClickWithoutANewerVersionDoesNothing) {
    UpdateModel& m = Model();
    Announce("1.0.0");
    m.CheckAtStart();
    m.menu_uClick();
    EXPECT_TRUE(net_.packageUrls.empty());
    EXPECT_TRUE(desktop_.messages.empty());
    EXPECT_EQ(m.state(), UpdateState::UpToDate);
}

}  // namespace
}  // namespace talvero
