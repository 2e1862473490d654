// Body of the fgr_run fuzzer, shared with the regression tests: a .fgr file opened through
// the main window model (load, analysis run) on a private data folder, then the handlers that
// read the run's results. A damaged file may only end in a message to the user.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "ports/desktop.h"
#include "app/main_window_model.h"
#include "fuzz_check.h"
#include "records/selection.h"
#include "settings/ini_file.h"

namespace talvero::fuzz {

// A data folder of its own (the TALVERO_HOME of one process) and the path the input is
// written to; removed again at the end.
class FgrRunSite {
  public:
    FgrRunSite() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() /
                ("talvero-fuzz-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_);
        env_.dataRoot = root_;
        env_.webBaseUrl = "http://web.test/";
        env_.mapsApiBase = "http://maps.test";
        input_ = root_ / "input.fgr";
    }
    ~FgrRunSite() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FgrRunSite(const FgrRunSite&) = delete;
    FgrRunSite& operator=(const FgrRunSite&) = delete;

    const AppEnvironment& env() const { return env_; }
    const std::filesystem::path& input() const { return input_; }

  private:
    std::filesystem::path root_, input_;
    AppEnvironment env_;
};

namespace detail {

// A handler of the shell's table: the shell shows the message of an exception that leaves a
// handler, so a located conversion error is an answer; anything else is a fault.
template <class F>
void Handler(F&& f) {
    try {
        f();
    } catch (const ConversionError&) {
    } catch (const EmptySelectionError&) {
    }
}

inline void ClickResults(MainWindowModel& m) {
    const WindowData& d = m.data();
    int refills = static_cast<int>(std::min<size_t>(d.result.refills.size(), 3));
    for (int i = -1; i <= refills; ++i) Handler([&] { m.sListBoxP1Click(i); });
    Handler([&] { m.sEditS1Change(); });
    Handler([&] { m.sButtonS1Click(); });
    for (int i = -1; i <= 2; ++i) Handler([&] { m.sListBoxS1Click(i); });
    Handler([&] { m.sButtonH1Click(); });
    for (int i = -1; i <= 2; ++i) Handler([&] { m.sListBoxH1Click(i); });
    for (int i = -1; i <= 1; ++i) {
        Handler([&] { m.sListBoxDP1Click(i); });
        Handler([&] { m.sListBoxDT1Click(i); });
        Handler([&] { m.sListBoxDGps1Click(i); });
    }
    DateTime first = d.result.first, last = d.result.last;
    Handler([&] { m.time2SectionPositionChanging(first, first + (last - first) / 2); });
    Handler([&] { m.sButtonL1Click(); });
    double unixFirst = static_cast<double>(DateTimeToUnixValue(first));
    double unixLast = static_cast<double>(DateTimeToUnixValue(last));
    Handler([&] { m.Chart1Zoom(unixFirst, unixFirst + (unixLast - unixFirst) / 3); });
    Handler([&] { m.sButtonCZClick(); });
    Handler([&] { m.Chart1UndoZoom(); });
    DropWindowModel& drops = m.sButtonC5Click();
    Handler([&] { drops.FormShow(); });
    for (int i = -1; i <= 1; ++i) Handler([&] { drops.sListBox1Click(i); });
}

inline void ChooseDays(MainWindowModel& m) {
    DateTime first = m.data().file.datei, last = m.data().file.datef;
    (void)m.cal1DateFill(first);
    (void)m.cal1DateStatus(last);
    Handler([&] { m.cal1Click(last); });
    Handler([&] { m.sButton1Click(); });
    Handler([&] { m.cal1DblClick(first); });
    Handler([&] { m.cal1DblClick(last); });
    Handler([&] { m.sButton3Click(); });
}

}  // namespace detail

inline void RunFgrFile(const FgrRunSite& site, std::string_view bytes) {
    {
        std::ofstream out(site.input(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Check(static_cast<bool>(out.flush()), "the input is written");
    }
    NullDesktop desktop;
    MainWindowModel model(desktop, site.env());
    model.FormCreate();
    Check(desktop.last_message.empty(), "start-up shows no message: " + desktop.last_message);

    bool analysed = model.sButtonFgrClick(site.input().string());
    Check(analysed || !desktop.last_message.empty(), "a file that is not analysed says why");
    if (!model.data().loaded || model.data().Records().empty()) return;
    if (analysed) detail::ClickResults(model);
    detail::ChooseDays(model);
    if (model.data().Records().empty()) return;
    // Another run over whatever the choice left, and its handlers once more.
    detail::Handler([&] {
        if (model.ButtonAnaClick()) detail::ClickResults(model);
    });
}

}  // namespace talvero::fuzz
