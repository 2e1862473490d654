// Writes everything a run and the post-run handlers leave behind (Board, chart models, results,
// desktop calls, files of the data folder) so that two builds can be compared byte for byte.
// Used before and after a speed change: a speed-up must leave this output unchanged.
//   talvero_behaviour_dump FILE OUT_DIR [CONFIG_INI]
// OUT_DIR/home is the data folder of the run; CONFIG_INI, if given, is its config.ini.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window_model.h"

namespace {

using namespace talvero;

// %.17g prints enough significant digits to round-trip a double, so values that differ only in the
// last bit give different text.
std::string Num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// FNV-1a: a stable fingerprint of the big series, whose full text would be hundreds of MB.
struct Hash {
    uint64_t h = 1469598103934665603ULL;
    void Add(const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
        // Mixes 0xFF after each string as a boundary, so Add("ab") then Add("c") is kept apart
        // from Add("a") then Add("bc").
        h = (h ^ 0xFF) * 1099511628211ULL;
    }
    std::string Text() const {
        char buf[20];
        // Always sixteen lowercase hex digits, zero-padded, so the text has a fixed width; buf of
        // 20 holds them and the terminator.
        std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
        return buf;
    }
};

// Writes one header line per chart. Then, for each series, it writes its settings, a hash over
// every point and label, and up to three points in clear. Each point is hashed as x, y and its
// colour or '-'.
std::string ChartText(const Chart& c) {
    std::ostringstream o;
    o << "chart " << c.name << " title=" << c.title << " left=" << c.leftAxisTitle
      << " bottom=" << c.bottomAxisTitle << " right=" << c.rightAxisTitle
      << " legend=" << c.legendVisible << " visible=" << c.visible << "\n";
    for (const Series& s : c.series) {
        Hash h;
        for (size_t i = 0; i < s.points.size(); ++i) {
            const ChartPoint p = s.points[i];
            h.Add(Num(p.x) + " " + Num(p.y) + " " +
                  (p.colour ? std::to_string(*p.colour) : std::string("-")));
        }
        for (const std::string& l : s.labels) h.Add(l);
        o << "  series " << s.name << " title=" << s.title << " kind=" << static_cast<int>(s.kind)
          << " active=" << s.active << " inLegend=" << s.inLegend
          << " axis=" << static_cast<int>(s.axis)
          << " colour=" << (s.colour ? std::to_string(*s.colour) : std::string("-"))
          << " dt=" << s.xIsDateTime << " points=" << s.points.size()
          << " labels=" << s.labels.size() << " hash=" << h.Text() << "\n";
        // The first points in clear, to read a difference when the hash tells of one.
        for (size_t i = 0; i < s.points.size() && i < 3; ++i)
            o << "    " << Num(s.points[i].x) << " " << Num(s.points[i].y) << "\n";
    }
    return o.str();
}

std::string AllCharts(const ChartSet& charts) {
    std::string out;
    // Charts appear in the order charts() yields them, so the output is only byte-stable if that
    // order is.
    for (const auto& [name, c] : charts.charts()) out += ChartText(c);
    return out;
}

// Logs each desktop call as one line in call order. main writes the log with each dump and then
// clears it, so each .desktop file holds only the calls since the previous dump.
struct DumpDesktop : Desktop {
    explicit DumpDesktop(const ChartSet*& charts) : charts_(charts) {}
    void ShowMessage(const std::string& text) override { log << "message " << text << "\n"; }
    void OpenDocument(const std::filesystem::path& file) override {
        log << "open " << file.string() << "\n";
    }
    void RestartProgram() override { log << "restart\n"; }
    void Progress(int percent) override { log << "progress " << percent << "\n"; }
    std::ostringstream log;
    const ChartSet*& charts_;
};

// Writes each element's state on one line and its text on the next. Its items follow one per line,
// so list contents are compared in full rather than hashed.
std::string BoardText(const Board& board) {
    std::ostringstream o;
    for (const auto& [id, name, e] : board.elements()) {
        o << name << " kind=" << static_cast<int>(e.kind) << " visible=" << e.visible
          << " enabled=" << e.enabled << " checked=" << e.checked << " index=" << e.itemIndex
          << " value=" << Num(e.value) << " min=" << Num(e.min) << " max=" << Num(e.max)
          << " font=" << (e.fontColor ? std::to_string(*e.fontColor) : std::string("-"))
          << " hint=" << e.hint << "\n  text=" << e.text << "\n";
        for (const std::string& item : e.items) o << "  - " << item << "\n";
    }
    return o.str();
}

// One line per event: record index, then time, litres, speed and position as the event itself
// formats them.
std::string EventsText(const std::vector<FuelEvent>& events) {
    std::string out;
    for (const FuelEvent& e : events)
        out += std::to_string(e.record) + " " + e.TimeText() + " " + std::to_string(e.litres) +
               " " + e.SpeedText() + " " + e.LatLngText() + "\n";
    return out;
}

// Gives the record count and date range in full precision, and the level series only as a count
// plus hash. Refills, drops and hours are written in full. Then come the selection sizes from the
// events, period and diagnostics pages, and every GPS/power point.
std::string ResultsText(MainWindowModel& m) {
    const WindowData& d = m.data();
    std::ostringstream o;
    const AnalysisResult& r = d.result;
    o << "records " << d.Records().size() << " dateli " << Num(r.first) << " datelf " << Num(r.last)
      << "\n";
    Hash levels;
    for (int l : d.Records().level) levels.Add(std::to_string(l));
    o << "levels " << d.Records().level.size() << " " << levels.Text() << "\n";
    o << "refills\n" << EventsText(r.refills) << "drops\n" << EventsText(r.drops);
    o << "hours\n";
    for (const HourEntry& h : r.hours)
        o << h.hour << " " << h.first << " " << DateTimeToText(h.start) << " " << h.litres << " "
          << h.km << "\n";
    const auto& ev = m.pages().events;
    o << "selected hour " << ev.SelectedFirst() << " " << ev.SelectedRecords().size() << "\n";
    const auto& p = m.pages().period;
    o << "period " << Num(p.datetli()) << " " << Num(p.datetlf()) << " " << p.listtl().size()
      << " " << p.listtltt().size() << "\n";
    const auto& diag = m.pages().diagnostics;
    o << "gps_pow " << diag.GpsPow().size() << " listcoor " << diag.ListCoor().size() << "\n";
    for (const GeoPoint& s : diag.GpsPow()) o << "  " << s.Text() << "\n";
    return o.str();
}

// Every file of the data folder with a fingerprint of its bytes (the update log, which
// carries the clock, only by name).
std::string FilesText(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(e.path());
    // Sorted so the listing does not depend on the order the directory iterator yields.
    std::sort(files.begin(), files.end());
    std::string out;
    for (const auto& f : files) {
        std::string rel = std::filesystem::relative(f, root).generic_string();
        Hash h;
        // For this file the hash stays at its initial value, so its line shows only that it
        // exists.
        if (f.filename() != "WUPDATE.LOG") {
            std::ifstream in(f, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            h.Add(bytes.str());
        }
        out += rel + " " + h.Text() + "\n";
    }
    return out;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

// Each step acts on what the previous one left, such as selections, filters and the chosen day.
// Reordering or inserting steps therefore changes every later dump, and both builds must be run
// with the same arguments.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: talvero_behaviour_dump FILE OUT_DIR [CONFIG_INI]\n";
        return 2;
    }
    std::filesystem::path out = std::filesystem::absolute(argv[2]);
    // OUT_DIR is wiped first, so files from an earlier dump never appear in this one's .files
    // listing.
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out / "home");
    if (argc == 4) std::filesystem::copy_file(argv[3], out / "home" / "config.ini");
    AppEnvironment env;
    env.dataRoot = out / "home";
    env.webBaseUrl = "http://web.test/";
    env.mapsApiBase = "http://maps.test";
    const ChartSet* charts = nullptr;
    DumpDesktop desktop(charts);
    MainWindowModel m(desktop, env);
    // The desktop has to exist before the model, so it holds a reference to a pointer that is
    // filled in once m.charts() can be reached.
    charts = &m.charts();
    m.FormCreate();

    int step = 0;
    // Each dump writes five files with one numbered prefix, e.g. 00_run.board, 00_run.charts and
    // so on. step advances once per dump, so the names sort in run order.
    auto dump = [&](const std::string& what) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02d_", step++);
        std::string base = prefix + what;
        Write(out / (base + ".board"), BoardText(m.board()));
        Write(out / (base + ".charts"), AllCharts(m.charts()));
        Write(out / (base + ".results"), ResultsText(m));
        Write(out / (base + ".desktop"), desktop.log.str());
        Write(out / (base + ".files"), FilesText(env.dataRoot));
        // Cleared so the next .desktop file holds only later calls.
        desktop.log.str("");
    };
    Board& b = m.board();
    // A failed load is reported but the dumps still go on, so the failure itself becomes part of
    // the compared output.
    if (!m.sButtonFgrClick(argv[1])) std::cerr << "load or run failed\n";
    dump("run");

    int refills = static_cast<int>(b.Get(ui::kRefillList).items.size());
    // First, middle and last lines; with 5 refills that is 0, 2 and 4.
    for (int i : {0, refills / 2, refills - 1}) m.sListBoxP1Click(i);
    dump("refills");

    int hours = static_cast<int>(b.Get(ui::kExcessPeriodList).items.size());
    for (int i : {0, hours - 1}) m.sListBoxH1Click(i);
    dump("hour");
    for (const char* limit : {"3", "12", "x"}) {
        b.SetText(ui::kEventsLitresPerHourEdit, limit);
        // The short-distance box is checked only for "3". "12" runs without it, and "x" records
        // how the handler treats text that is not a number.
        b.SetChecked(ui::kEventsShortDistanceCheck, limit[0] == '3');
        m.sButtonH1Click();
        dump(std::string("hours_filter_") + limit);
    }
    // Recounted because the filters replaced the list.
    hours = static_cast<int>(b.Get(ui::kExcessPeriodList).items.size());
    m.sListBoxH1Click(hours / 2);
    dump("hour_after_filter");

    // A whole number, a decimal and a non-number; the middle hit is clicked only when the list is
    // not empty.
    for (const char* speed : {"60", "95.5", "abc"}) {
        b.SetText(ui::kSpeedLimitEdit, speed);
        m.sEditS1Change();
        m.sButtonS1Click();
        int n = static_cast<int>(b.Get(ui::kSpeedHitsList).items.size());
        if (n > 0) m.sListBoxS1Click(n / 2);
        dump(std::string("speed_") + speed);
    }

    const WindowData& d = m.data();
    for (double days : {0.25, 3.0, 40.0}) {
        // Each stretch starts half a day after the first record and is capped at the last one, so
        // a 40-day request on a 30-day file ends at result.last.
        DateTime from = d.result.first + 0.5, to = std::min(d.result.last, from + days);
        m.time2SectionPositionChanging(from, to);
        m.sButtonL1Click();
        dump("period_" + Num(days));
    }
    // The widest stretch, and one that holds no record.
    m.time2SectionPositionChanging(d.result.first, d.result.last);
    m.sButtonL1Click();
    dump("period_whole");
    // 1e-9 days is about 86 microseconds.
    m.time2SectionPositionChanging(d.result.first + 0.5, d.result.first + 0.5 + 1e-9);
    m.sButtonL1Click();
    dump("period_empty");

    for (int i : {0, 1, 3}) {
        m.sListBoxDP1Click(i);
        m.sListBoxDT1Click(i);
        m.sListBoxDGps1Click(i);
    }
    dump("diagnostics");

    // From 1.2 to 1.7 days after the first record: a 12-hour window in Unix seconds, as Chart1Zoom
    // takes it.
    long long from = DateTimeToUnixValue(d.result.first + 1.2),
              to = DateTimeToUnixValue(d.result.first + 1.7);
    m.Chart1Zoom(static_cast<double>(from), static_cast<double>(to));
    dump("zoom");
    m.sButtonCZClick();
    dump("zoom_details");
    m.Chart1UndoZoom();

    DateTime day = DateOf(d.file.datei) + 1;
    m.cal1Click(day);
    m.sButton1Click();
    dump("day");
    m.time2SectionPositionChanging(d.result.first, d.result.last);
    m.sButtonL1Click();
    dump("day_period");
    m.cal1DblClick(DateOf(d.file.datei));
    m.cal1DblClick(DateOf(d.file.datei) + 2);
    m.sButton3Click();
    dump("period_choice");
    // Returns 0 even after a failed load; the outcome shows in the dumps and on stderr.
    return 0;
}
