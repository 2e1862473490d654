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

void PrintJson(const MainWindowModel& m) {
    const WindowData& d = m.data();
    std::cout << "{\n  \"file\": " << JsonString(d.file.fileName)
              << ",\n  \"records\": " << d.list.size()
              << ",\n  \"refills\": " << EventsJson(d.refills)
              << ",\n  \"drops\": " << EventsJson(d.drops)
              << ",\n  \"main\": " << BoardJson(m.board()) << "\n}\n";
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
    for (size_t i = 0; i < args.size();) {
        if (ReadDayChoice(args, i, choice)) continue;
        const std::string& a = args[i];
        if (a == "--json") {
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
    MainWindowModel model(desktop, AppEnvironment::FromProcess(DefaultWebBase()));
    model.FormCreate();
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
    if (json) PrintJson(model);
    else PrintText(model);
    return ok ? 0 : 1;
}

}  // namespace talvero::cli
