// What the shell's tests share: a desktop that records instead of showing, a shell over a
// temporary data folder (TALVERO_HOME), and waits that let Qt and WebEngine work.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/desktop.h"
#include "app/install_paths.h"
#include "app/window_context.h"
#include "element_names.h"
#include "shell/app_setup.h"
#include "shell/shell.h"

namespace talvero::gui::test {

// The tests run from their own folders, where no web folder is installed: they use the source
// tree's.
inline QString SourceWebBase() {
    return QString::fromStdString(FolderUrl(TALVERO_SOURCE_DIR "/web"));
}

struct RecordingDesktop : Desktop {
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool Confirm(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    void OpenDocument(const std::filesystem::path& file) override { opened.push_back(file); }
    void RestartProgram() override { ++restarts; }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = false;  // to every question
    std::vector<std::filesystem::path> opened;
    int restarts = 0;
};

// A started and shown shell on a fresh data folder. Update control files are checked with
// `updatePublicKey`: by default the release key that signs the source tree's web folder,
// whatever key this build trusts.
class ShellFixture {
  public:
    explicit ShellFixture(std::string updatePublicKey = std::string(kProjectReleaseKey)) {
        qputenv("TALVERO_HOME", home_.path().toUtf8());
        // No test reaches the internet: unless a test serves its own maps script, the map
        // asks a closed local port and shows its "no map" message at once.
        // The same for the open tiles. A test that serves its own maps script tests the map
        // on the maps service.
        const bool ownMapsBase = !qEnvironmentVariableIsSet("TALVERO_MAPS_API_BASE");
        if (ownMapsBase) {
            qputenv("TALVERO_MAPS_API_BASE", "http://127.0.0.1:9");
        } else {
            QFile config(home_.filePath(QStringLiteral("config.ini")));
            if (config.open(QIODevice::WriteOnly)) config.write("[map]\r\nengine=google\r\n");
        }
        qputenv("TALVERO_TILE_URL", "http://127.0.0.1:9/{z}/{x}/{y}.png");
        AppEnvironment env = AppEnvironment::FromProcess(SourceWebBase().toStdString());
        qunsetenv("TALVERO_TILE_URL");
        env.updatePublicKey = std::move(updatePublicKey);
        shell_ = std::make_unique<Shell>(desktop_, std::move(env));
        if (ownMapsBase) qunsetenv("TALVERO_MAPS_API_BASE");
        shell_->Start();
        shell_->Show();
    }
    Shell& shell() { return *shell_; }
    RecordingDesktop& desktop() { return desktop_; }
    std::filesystem::path home() const { return home_.path().toStdString(); }

  private:
    QTemporaryDir home_;
    RecordingDesktop desktop_;
    std::unique_ptr<Shell> shell_;
};

inline std::string SamplePath(const char* name) {
    return std::string(TALVERO_SOURCE_DIR) + "/samples/" + name;
}

// Runs events until `done` or `ms` elapsed; returns `done()`.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(20);
    return done();
}

}  // namespace talvero::gui::test
