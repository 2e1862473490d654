/*
 * The analyse command turns its arguments into AnalyseOptions, then takes one of two paths. Plain
 * JSON with no list selection is read straight from the file and the settings, and the filter,
 * period and speed actions become extra keys of the result. Anything else drives the main window
 * model in a scratch data folder: the file is opened, the day or period is chosen through the
 * calendar handlers, the actions are replayed in order, and then page texts or JSON with the board
 * and map pages are printed. Exit code 2 means the file could not be loaded, and 1 means the run
 * did not go as planned.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/analysis_settings.h"
#include "app/main_window_model.h"
#include "cli_args.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "records/selection.h"
#include "result_json.h"
#include "pages/main_window_pages.h"
#include "scratch_root.h"
#include "settings/data_root.h"
#include "settings/ini_file.h"
#include "text/path_text.h"

namespace talvero::cli {

namespace {

// Messages of the model go to stderr; a run that showed one has not gone as planned.
class CliDesktop : public Desktop {
public:
    // Each message goes to stderr on a line of its own and is counted.
    void ShowMessage(const std::string& text) override {
        std::cerr << text << "\n";
        ++messages;
    }
    // A command-line run neither opens documents nor restarts the program, so these two do
    // nothing.
    void OpenDocument(const std::filesystem::path&) override {}
    void RestartProgram() override {}
    int messages = 0;
};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains `from` is not
    // replaced again: "a" becoming "aa" in "a" gives "aa" and stops. An empty `from` changes
    // nothing.
    for (size_t p = 0; !from.empty() && (p = text.find(from, p)) != std::string::npos; p += to.size())
        text.replace(p, from.size(), to);
}

// The map pages a window run wrote, by name.
std::vector<std::string> PagesIn(const std::filesystem::path& dir) {
    std::vector<std::string> pages;
    std::error_code ec;
    // With the error code overload, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".html") pages.push_back(entry.path().filename().string());
    // Sorted so that the listing does not depend on the order the file system returns.
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Handlers a person would trigger with clicks, applied after the run in the order given.
struct Action {
    enum Kind { SpeedFilter, HoursFilter, Period, Select } kind;
    // By kind: SpeedFilter a is a speed, HoursFilter a is whole litres, Period a and b are the two
    // times, and Select a is a list box name and b is an index.
    std::string a, b;
    // Set only by --hours-short, on the last --hours-filter before it.
    bool shortOnly = false;
};

// Edits are filled in on the board before the handler runs, so the handler reads the value as if a
// person had typed it. True for every kind of the enum, and bad values throw UsageError.
bool ApplyAction(MainWindowModel& m, const Action& act) {
    Board& b = m.board();
    switch (act.kind) {
        case Action::SpeedFilter:
            b.SetText(ui::kSpeedLimitEdit, act.a);
            m.sEditS1Change();
            m.sButtonS1Click();
            return true;
        case Action::HoursFilter:
            b.SetText(ui::kEventsLitresPerHourEdit, act.a);
            b.SetChecked(ui::kEventsShortDistanceCheck, act.shortOnly);
            m.sButtonH1Click();
            return true;
        case Action::Period: {
            // The times are parsed only here, so bad text is reported after the file has already
            // been analysed.
            auto from = TryParseDateTime(act.a), to = TryParseDateTime(act.b);
            if (!from || !to) throw UsageError("--period needs two times DD/MM/YYYY HH:MM:SS");
            m.time2SectionPositionChanging(*from, *to);
            m.sButtonL1Click();
            return true;
        }
        case Action::Select: {
            auto index = TryParseInt(act.b);
            if (!index) throw UsageError("--select needs a list box and an index");
            int i = static_cast<int>(*index);
            // The list box by its component name, as the form and the reference JSON call it.
            const std::optional<ElementId> list = FindElement(WindowKind::Main, act.a);
            if (!list) throw UsageError("--select: unknown list box " + act.a);
            // An element that exists but is none of these six list boxes falls through to the same
            // unknown list box error.
            if (*list == ui::kRefillList)
                m.sListBoxP1Click(i);
            else if (*list == ui::kSpeedHitsList)
                m.sListBoxS1Click(i);
            else if (*list == ui::kExcessPeriodList)
                m.sListBoxH1Click(i);
            else if (*list == ui::kDiagPowerCutList)
                m.sListBoxDP1Click(i);
            else if (*list == ui::kDiagTankCutList)
                m.sListBoxDT1Click(i);
            else if (*list == ui::kDiagGpsNoFixList)
                m.sListBoxDGps1Click(i);
            else throw UsageError("--select: unknown list box " + act.a);
            return true;
        }
    }
    return false;
}

// The pages as a person reads them: visible pages in tab order, their visible texts.
void PrintText(const MainWindowModel& m) {
    const Board& b = m.board();
    std::cout << b.Text(ui::kMainWindow) << "\n";
    for (const PageElements& page : MainWindowPages()) {
        if (!b.Visible(page.page)) continue;
        std::cout << "\n== " << b.Text(page.page) << " ==\n";
        for (ElementId id : page.elements) {
            const Element& e = b.Get(id);
            if (!e.visible) continue;
            bool textual = e.kind == ElementKind::Label || e.kind == ElementKind::GroupBox ||
                           e.kind == ElementKind::ListBox;
            // A label nobody wrote still shows its component name: not worth reading.
            if (textual && !e.text.empty() && e.text != ElementName(id)) {
                std::string text = e.text;
                // A CR LF inside a text becomes a line break plus two spaces, so the continuation
                // stays indented under its element.
                for (size_t p; (p = text.find("\r\n")) != std::string::npos;) text.replace(p, 2, "\n  ");
                std::cout << "  " << text << "\n";
            }
            // Items are printed for any visible element, textual or not.
            for (const std::string& item : e.items) std::cout << "  - " << item << "\n";
        }
    }
}


struct AnalyseOptions {
    std::string file;
    DayChoice choice;
    std::optional<Lang> lang;
    bool json = false;
    bool board = false;                 // the window's elements, through a window run
    std::optional<std::string> mapsDir; // where the window run's map pages go
    std::vector<Action> actions;
    // Handlers that need the window: list selections show maps and charts.
    bool NeedsWindow() const {
        // Text output reads the board, and --board and --maps come from the window run. A Select
        // only has handlers in the window, so any of these needs it.
        if (!json || board || mapsDir) return true;
        return std::any_of(actions.begin(), actions.end(),
                           [](const Action& a) { return a.kind == Action::Select; });
    }
};

AnalyseOptions ParseAnalyseArgs(const std::vector<std::string>& args) {
    AnalyseOptions o;
    // Throws when the flag is the last argument. The reference points into args, which outlive the
    // parse.
    auto value = [&](size_t at, const std::string& flag) -> const std::string& {
        if (at >= args.size()) throw UsageError(flag + " needs a value");
        return args[at];
    };
    for (size_t i = 0; i < args.size();) {
        // The day and period options are consumed first. ReadDayChoice has to move i on when it
        // returns true, or this loop would not advance.
        if (ReadDayChoice(args, i, o.choice)) continue;
        const std::string& a = args[i];
        if (a == "--speed-filter") {
            o.actions.push_back({Action::SpeedFilter, value(i + 1, a), ""});
            i += 2;
        } else if (a == "--hours-filter") {
            o.actions.push_back({Action::HoursFilter, value(i + 1, a), ""});
            i += 2;
        } else if (a == "--hours-short") {
            // Searches backwards, so "--hours-filter 20 --hours-short --hours-filter 30" marks
            // only the filter of 20.
            bool found = false;
            for (auto it = o.actions.rbegin(); it != o.actions.rend() && !found; ++it)
                if (it->kind == Action::HoursFilter) it->shortOnly = found = true;
            if (!found) throw UsageError("--hours-short goes after --hours-filter");
            ++i;
        } else if (a == "--period") {
            o.actions.push_back({Action::Period, value(i + 1, a), value(i + 2, a)});
            i += 3;
        } else if (a == "--select") {
            o.actions.push_back({Action::Select, value(i + 1, a), value(i + 2, a)});
            i += 3;
        } else if (a == "--json") {
            o.json = true;
            ++i;
        } else if (a == "--board") {
            o.board = true;
            ++i;
        } else if (a == "--maps") {
            o.mapsDir = value(i + 1, a);
            i += 2;
        } else if (a == "--lang") {
            // A missing value and an unknown code give the same error.
            if (i + 1 >= args.size() || !(o.lang = LangFromCode(args[i + 1])))
                throw UsageError("--lang needs es, en or fr");
            i += 2;
        } else if (!a.empty() && a[0] == '-') {
            throw UsageError("unknown option " + a);
        } else if (o.file.empty()) {
            o.file = args[i++];
        } else {
            throw UsageError("only one FILE");
        }
    }
    // Checked after the loop, since the options may come in any order.
    if (o.file.empty()) throw UsageError("analyse needs a FILE");
    if (o.board && !o.json) throw UsageError("--board goes with --json");
    CheckDayChoice(o.choice);
    return o;
}

void WarnDamaged(const LoadedFile& f) {
    if (f.damaged.empty()) return;
    const Lang lang = CliLanguage();
    std::cerr << Format(lang, Msg::damaged_lines_left_out, f.fileName, std::to_string(f.damaged.size()))
              << "\n";
    for (const DamagedLine& d : f.damaged) std::cerr << "  " << DamagedLineText(lang, d) << "\n";
}

// The analysis alone, read from the file and the settings: nothing is written.
int AnalyseDirectly(const AnalyseOptions& o) {
    LoadResult loaded = LoadFgrFile(AbsolutePath(o.file));
    if (auto* err = std::get_if<LoadError>(&loaded)) {
        std::cerr << LoadErrorMessage(CliLanguage(), *err) << "\n";
        return 2;
    }
    const LoadedFile& f = std::get<LoadedFile>(loaded);
    WarnDamaged(f);
    std::optional<RecordTable> chosen;
    try {
        // A day takes precedence over a period, and with neither the whole file's table is
        // analysed.
        if (o.choice.day) chosen = SelectDay(f.table, *o.choice.day);
        else if (o.choice.from) chosen = SelectPeriod(f.table, *o.choice.from, *o.choice.to);
    } catch (const EmptySelectionError& e) {
        // An empty day or period ends the run with 1 before anything is printed on stdout.
        std::cerr << o.file << ": " << NoSamplesMessage(CliLanguage(), e.first(), e.last()) << "\n";
        return 1;
    }
    const RecordTable& records = chosen ? *chosen : f.table;
    const std::filesystem::path root = DataRoot();
    // Settings come from the configuration under the data root, together with the file's header.
    const AnalysisSettings settings = ReadAnalysisSettings(IniFile(ConfigPath(root)), root, f.header);
    const AnalysisResult result = Analyse(records, settings);

    Json j = ResultJson(f, result);
    // Each action writes its own key, so of two actions of the same kind only the last one's
    // result is kept.
    for (const Action& act : o.actions) {
        switch (act.kind) {
            case Action::SpeedFilter: {
                const std::optional<double> threshold = TryParseReal(act.a);
                if (!threshold) throw UsageError("--speed-filter needs a speed in km/h");
                j["speedFilter"] = SpeedHitsJson(FilterAboveSpeed(records, *threshold));
                break;
            }
            case Action::HoursFilter: {
                const std::optional<long long> threshold = TryParseInt(act.a);
                if (!threshold) throw UsageError("--hours-filter needs whole litres");
                j["hoursFilter"] = FilterHours(result.hours, *threshold, act.shortOnly);
                break;
            }
            case Action::Period: {
                auto from = TryParseDateTime(act.a), to = TryParseDateTime(act.b);
                if (!from || !to) throw UsageError("--period needs two times DD/MM/YYYY HH:MM:SS");
                const PeriodRecords stretch = SelectPeriodRecords(records, *from, *to);
                j["period"] = PeriodJson(*from, *to, AnalysePeriod(stretch, result.refills, *from, *to));
                break;
            }
            // Never reached with real work: a Select makes NeedsWindow pick the window run.
            case Action::Select: break;  // a window run
        }
    }
    std::cout << JsonText(j);
    return 0;
}

// The window run in a folder of its own: for the pages' texts, the window's elements, list
// selections and map pages.
int AnalyseInWindow(const AnalyseOptions& o) {
    // The scratch folder takes the configuration and map pages the window run writes, and it is
    // gone once this function returns.
    ScratchRoot scratch;
    CliDesktop desktop;
    const AppEnvironment env = scratch.Environment();
    MainWindowModel model(desktop, env);
    model.FormCreate();
    // The model has already shown its reason on stderr through CliDesktop.
    if (!model.sButtonFgrClick(AbsolutePath(o.file))) return 2;
    WarnDamaged(model.data().file);
    bool ok = true;
    // A day is one click and the day button; a period is two double clicks for its ends and the
    // period button. Their answers set ok.
    if (o.choice.day) {
        model.cal1Click(*o.choice.day);
        ok = model.sButton1Click();
    } else if (o.choice.from) {
        model.cal1DblClick(*o.choice.from);
        model.cal1DblClick(*o.choice.to);
        ok = model.sButton3Click();
    }
    // Every action is applied even after one has failed, and ok only records the failure.
    for (const Action& act : o.actions)
        if (!ApplyAction(model, act)) ok = false;

    const std::filesystem::path maps = MapsDir(env.dataRoot);
    // The pages are listed before copying, and with --maps each name is then turned into its path
    // in the target folder.
    std::vector<std::string> pages = PagesIn(maps);
    if (o.mapsDir) {
        const std::filesystem::path target(*o.mapsDir);
        std::error_code ec;
        std::filesystem::create_directories(target, ec);
        std::filesystem::copy(maps, target,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              ec);
        // A failed copy ends the run with 1 before any output.
        if (ec) {
            std::cerr << "talvero-cli analyse: the map pages cannot be written to " << target.string()
                      << ": " << ec.message() << "\n";
            return 1;
        }
        for (std::string& p : pages) p = (target / p).string();
    }
    if (o.json) {
        Json j = ResultJson(model.data().file, model.data().result);
        j["pages"] = pages;
        if (o.board) {
            // The scratch folder is gone once this returns: paths into it name the folder the
            // pages were copied to, or stand as $SCRATCH.
            Board board = model.board();
            const std::string from = PathToUtf8(env.dataRoot);
            const std::string mapsFrom = PathToUtf8(maps);
            for (const auto& [id, name, e] : model.board().elements()) {
                std::string text = e.text;
                // The map folder is rewritten before the root, so when it lies under the root it
                // is matched whole instead of turning into a $SCRATCH path.
                if (o.mapsDir) ReplaceAll(text, mapsFrom, PathToUtf8(std::filesystem::path(*o.mapsDir)));
                ReplaceAll(text, from, "$SCRATCH");
                if (text != e.text) board.SetText(id, text);
            }
            j["main"] = BoardJson(board);
        }
        std::cout << JsonText(j);
    } else {
        PrintText(model);
    }
    // A failed choice button or action gives 1 even though the output has been printed.
    return ok ? 0 : 1;
}

}  // namespace

int AnalyseCommand(const std::vector<std::string>& args) {
    const AnalyseOptions o = ParseAnalyseArgs(args);
    // Set before either path, so messages of both use the chosen language.
    if (o.lang) LanguageOverride::Set({*o.lang});
    return o.NeedsWindow() ? AnalyseInWindow(o) : AnalyseDirectly(o);
}

}  // namespace talvero::cli
