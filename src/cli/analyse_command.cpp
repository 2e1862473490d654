#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/main_window_model.h"
#include "cli_args.h"
#include "json_writer.h"
#include "pages/main_window_pages.h"

namespace talvero::cli {

namespace {

// Messages of the model go to stderr; a run that showed one has not gone as planned.
class CliDesktop : public Desktop {
public:
    void ShowMessage(const std::string& text) override {
        std::cerr << text << "\n";
        ++messages;
    }
    void SaveChartImage(const std::string&, const std::filesystem::path&, bool) override {}
    void OpenDocument(const std::filesystem::path&) override {}
    void RestartProgram() override {}
    int messages = 0;
};

std::optional<Lang> ParseLang(const std::string& s) {
    if (s == "es") return Lang::es;
    if (s == "en") return Lang::en;
    if (s == "fr") return Lang::fr;
    return std::nullopt;
}

bool HasItems(ElementKind k) { return k == ElementKind::ListBox || k == ElementKind::ComboBox; }

std::string EventsJson(const std::vector<FuelEvent>& events) {
    std::string out = "[";
    for (size_t i = 0; i < events.size(); ++i) {
        const FuelEvent& e = events[i];
        out += i ? ",\n    " : "\n    ";
        out += "{ \"record\": " + std::to_string(e.record) + ", \"time\": " + JsonString(e.time) +
               ", \"litres\": " + JsonString(e.litres) + ", \"speed\": " + JsonString(e.speed) +
               ", \"position\": " + JsonString(e.position) + " }";
    }
    return out + (events.empty() ? "]" : "\n  ]");
}

std::string BoardJson(const Board& board) {
    std::string out = "{";
    bool first = true;
    for (const auto& [name, e] : board.elements()) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += JsonString(name) + ": { \"text\": " + JsonString(e.text) +
               ", \"visible\": " + (e.visible ? "true" : "false") +
               ", \"enabled\": " + (e.enabled ? "true" : "false");
        if (HasItems(e.kind)) {
            out += ", \"items\": [";
            for (size_t i = 0; i < e.items.size(); ++i)
                out += (i ? ", " : "") + JsonString(e.items[i]);
            out += "]";
        }
        out += " }";
    }
    return out + "\n  }";
}

std::string HoursJson(const std::vector<HourEntry>& hours) {
    std::string out = "[";
    for (size_t i = 0; i < hours.size(); ++i) {
        const HourEntry& h = hours[i];
        out += i ? ",\n    " : "\n    ";
        out += "{ \"hour\": " + std::to_string(h.hour) + ", \"first\": " + std::to_string(h.first) +
               ", \"start\": " + JsonString(h.start) + ", \"litres\": " + JsonString(h.litres) +
               ", \"km\": " + JsonString(h.km) + " }";
    }
    return out + (hours.empty() ? "]" : "\n  ]");
}

template <class T, class F>
std::string ArrayJson(const std::vector<T>& values, F&& item) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + item(values[i]);
    return out + "]";
}

std::string VoltageJson(const VoltageEvents& v) {
    auto number = [](int n) { return std::to_string(n); };
    return "{ \"on\": " + ArrayJson(v.On(), number) + ", \"off\": " + ArrayJson(v.Off(), number) +
           ", \"places\": " + ArrayJson(v.Places(), [](const std::string& s) { return JsonString(s); }) +
           " }";
}

void PrintJson(const MainWindowModel& m, const std::vector<std::string>& pages) {
    const WindowData& d = m.data();
    std::cout << "{\n  \"file\": " << JsonString(d.file.fileName)
              << ",\n  \"records\": " << d.list.size()
              << ",\n  \"refills\": " << EventsJson(d.refills)
              << ",\n  \"drops\": " << EventsJson(d.drops)
              << ",\n  \"hours\": " << HoursJson(m.pages().events.Hours())
              << ",\n  \"voltage\": " << VoltageJson(m.pages().voltage)
              << ",\n  \"pages\": " << ArrayJson(pages, [](const std::string& s) { return JsonString(s); })
              << ",\n  \"main\": " << BoardJson(m.board()) << "\n}\n";
}

// Map pages written since `since`, by name: what the run and the handlers produced.
std::vector<std::string> PagesWrittenSince(const std::filesystem::path& dir,
                                           std::filesystem::file_time_type since) {
    std::vector<std::string> pages;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".html" && entry.last_write_time(ec) >= since)
            pages.push_back(entry.path().string());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Handlers a person would trigger with clicks, applied after the run in the order given.
struct Action {
    enum Kind { SpeedFilter, HoursFilter, Period, Select } kind;
    std::string a, b;
    bool shortOnly = false;
};

bool ApplyAction(MainWindowModel& m, const Action& act) {
    Board& b = m.board();
    switch (act.kind) {
        case Action::SpeedFilter:
            b.SetText("sEditS1", act.a);
            m.sEditS1Change();
            m.sButtonS1Click();
            return true;
        case Action::HoursFilter:
            b.SetText("sEditH1", act.a);
            b.SetChecked("sCheckBoxH1", act.shortOnly);
            m.sButtonH1Click();
            return true;
        case Action::Period: {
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
            if (act.a == "sListBoxP1") m.sListBoxP1Click(i);
            else if (act.a == "sListBoxS1") m.sListBoxS1Click(i);
            else if (act.a == "sListBoxH1") m.sListBoxH1Click(i);
            else if (act.a == "sListBoxDP1") m.sListBoxDP1Click(i);
            else if (act.a == "sListBoxDT1") m.sListBoxDT1Click(i);
            else if (act.a == "sListBoxDGps1") m.sListBoxDGps1Click(i);
            else throw UsageError("--select: unknown list box " + act.a);
            return true;
        }
    }
    return false;
}

// The pages as a person reads them: visible pages in tab order, their visible texts.
void PrintText(const MainWindowModel& m) {
    const Board& b = m.board();
    std::cout << b.Text("Form1") << "\n";
    for (const PageElements& page : MainWindowPages()) {
        if (!b.Visible(page.page)) continue;
        std::cout << "\n== " << b.Text(page.page) << " ==\n";
        for (const std::string& name : page.elements) {
            const Element& e = b.Get(name);
            if (!e.visible) continue;
            bool textual = e.kind == ElementKind::Label || e.kind == ElementKind::GroupBox ||
                           e.kind == ElementKind::ListBox;
            // A label nobody wrote still shows its component name: not worth reading.
            if (textual && !e.text.empty() && e.text != name) {
                std::string text = e.text;
                for (size_t p; (p = text.find("\r\n")) != std::string::npos;) text.replace(p, 2, "\n  ");
                std::cout << "  " << text << "\n";
            }
            for (const std::string& item : e.items) std::cout << "  - " << item << "\n";
        }
    }
}

}  // namespace

int AnalyseCommand(const std::vector<std::string>& args) {
    std::string file;
    DayChoice choice;
    std::optional<Lang> lang;
    bool json = false;
    std::vector<Action> actions;
    auto value = [&](size_t at, const std::string& flag) -> const std::string& {
        if (at >= args.size()) throw UsageError(flag + " needs a value");
        return args[at];
    };
    for (size_t i = 0; i < args.size();) {
        if (ReadDayChoice(args, i, choice)) continue;
        const std::string& a = args[i];
        if (a == "--speed-filter") {
            actions.push_back({Action::SpeedFilter, value(i + 1, a), ""});
            i += 2;
        } else if (a == "--hours-filter") {
            actions.push_back({Action::HoursFilter, value(i + 1, a), ""});
            i += 2;
        } else if (a == "--hours-short") {
            bool found = false;
            for (auto it = actions.rbegin(); it != actions.rend() && !found; ++it)
                if (it->kind == Action::HoursFilter) it->shortOnly = found = true;
            if (!found) throw UsageError("--hours-short goes after --hours-filter");
            ++i;
        } else if (a == "--period") {
            actions.push_back({Action::Period, value(i + 1, a), value(i + 2, a)});
            i += 3;
        } else if (a == "--select") {
            actions.push_back({Action::Select, value(i + 1, a), value(i + 2, a)});
            i += 3;
        } else if (a == "--json") {
            json = true;
            ++i;
        } else if (a == "--lang") {
            if (i + 1 >= args.size() || !(lang = ParseLang(args[i + 1])))
                throw UsageError("--lang needs es, en or fr");
            i += 2;
        } else if (!a.empty() && a[0] == '-') {
            throw UsageError("unknown option " + a);
        } else if (file.empty()) {
            file = args[i++];
        } else {
            throw UsageError("only one FILE");
        }
    }
    if (file.empty()) throw UsageError("analyse needs a FILE");
    CheckDayChoice(choice);
    if (lang) LanguageOverride::Set({*lang});

    CliDesktop desktop;
    AppEnvironment env = AppEnvironment::FromProcess(DefaultWebBase());
    MainWindowModel model(desktop, env);
    model.FormCreate();
    // Pages count from here: a file system's clock may be coarse, so step back a little.
    auto since = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);
    if (!model.sButtonFgrClick(AbsolutePath(file))) return 2;
    bool ok = true;
    if (choice.day) {
        model.cal1Click(*choice.day);
        ok = model.sButton1Click();
    } else if (choice.from) {
        model.cal1DblClick(*choice.from);
        model.cal1DblClick(*choice.to);
        ok = model.sButton3Click();
    }
    for (const Action& act : actions)
        if (!ApplyAction(model, act)) ok = false;
    if (json) PrintJson(model, PagesWrittenSince(env.dataRoot / "maps", since));
    else PrintText(model);
    return ok ? 0 : 1;
}

}  // namespace talvero::cli
