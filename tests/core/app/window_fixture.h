// A main window model on a temporary data folder with a recording desktop, for the tests of
// the window's handlers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/main_window_model.h"

namespace talvero::test {

struct RecordingDesktop : Desktop {
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool Confirm(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    void OpenDocument(const std::filesystem::path& file) override { opened.push_back(file); }
    void RestartProgram() override { ++restarts; }
    void Progress(int percent) override { progress.push_back(percent); }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = false;  // to every question
    std::vector<std::filesystem::path> opened;
    std::vector<int> progress;
    int restarts = 0;
};

// config.ini's language section with `l` the only active language.
inline const char* LangConfig(Lang l) {
    switch (l) {
        case Lang::es: return "[lang]\nes=1\nen=0\nfr=0\n";
        case Lang::en: return "[lang]\nes=0\nen=1\nfr=0\n";
        case Lang::fr: break;
    }
    return "[lang]\nes=0\nen=0\nfr=1\n";
}

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("talvero-window-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        env_.dataRoot = root_;
        env_.webBaseUrl = "http://web.test/";
        env_.mapsApiBase = "http://maps.test";
    }
    ~WindowTest() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A model after FormCreate; `config` (if any) is written as config.ini first.
    MainWindowModel& Window(const std::string& config = "") {
        if (!config.empty()) std::ofstream(root_ / "config.ini") << config;
        model_ = std::make_unique<MainWindowModel>(desktop_, env_);
        model_->FormCreate();
        return *model_;
    }

    // Writes `text` as a file in the data folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& text) {
        auto p = root_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    std::filesystem::path root_;
    AppEnvironment env_;
    RecordingDesktop desktop_;
    std::unique_ptr<MainWindowModel> model_;
};

}  // namespace talvero::test
