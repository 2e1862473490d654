/*
 * The report command parses the files, output folder, language and day choice, then starts a
 * QApplication, offscreen when no display is set. For each file it drives a MainWindowModel as a
 * user would and paints the PDF into the output folder. Every file reuses one scratch folder whose
 * PDF folder is emptied first. Only successful files add a summary row, and summary.csv is written
 * once at the end, even when some files failed.
 */
#include "report_command.h"

#include <QApplication>
#include <QByteArray>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <system_error>

#include "app/main_window_model.h"
#include "app/report_model.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "platform/durable_file.h"
#include "cli_args.h"
#include "scratch_root.h"
#include "records/fgr_load.h"
#include "report/qt_pdf_painter.h"
#include "report/report_files.h"
#include "report/summary.h"
#include "settings/data_root.h"

namespace talvero::cli {

namespace {

struct ReportOptions {
    std::vector<std::string> files;
    // The current folder is used when no --out is given.
    std::filesystem::path outDir = ".";
    std::optional<Lang> lang;
    DayChoice choice;
};

ReportOptions ParseReportArgs(const std::vector<std::string>& args) {
    ReportOptions o;
    bool outGiven = false;
    for (size_t i = 0; i < args.size();) {
        if (ReadDayChoice(args, i, o.choice)) continue;
        const std::string& a = args[i];
        if (a == "--out") {
            // An empty value counts as missing, the same as no value at all.
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw UsageError("--out needs a folder");
            if (outGiven) throw UsageError("only one --out");
            outGiven = true;
            o.outDir = args[i + 1];
            i += 2;
        } else if (a == "--lang") {
            const std::string v = i + 1 < args.size() ? args[i + 1] : "";
            // The duplicate check runs before the value is parsed, so a second --lang fails even
            // when its code is valid.
            if (o.lang) throw UsageError("only one --lang");
            o.lang = LangFromCode(v);
            if (!o.lang) throw UsageError("--lang needs es, en or fr");
            i += 2;
        } else if (!a.empty() && a[0] == '-') {
            throw UsageError("unknown option " + a);
        } else {
            o.files.push_back(args[i++]);
        }
    }
    if (o.files.empty()) throw UsageError("report needs at least one FILE");
    CheckDayChoice(o.choice);
    return o;
}

// The window's desktop without a window: messages are kept for the file's error line.
class BatchDesktop : public Desktop {
  public:
    // Messages the model would show in a dialog are collected here. Run prints them after a
    // success and turns them into failure reasons otherwise.
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    // Opening documents and restarting do nothing in a batch.
    void OpenDocument(const std::filesystem::path&) override {}
    void RestartProgram() override {}

    std::vector<std::string> messages;
};

// A file that could not be reported, with every reason found.
struct Failure {
    std::vector<std::string> reasons;
};

void EmptyFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
}

class ReportBatch {
  public:
    ReportBatch(const ReportOptions& o, std::filesystem::path scratchRoot)
        : o_(o), scratchRoot_(std::move(scratchRoot)) {}

    // The PDF of one data file, or why there is none.
    std::optional<Failure> Run(const std::string& file) {
        // The PDF folder is emptied before each file, so nothing the previous file left there is
        // seen by this one.
        EmptyFolder(PdfDir(scratchRoot_));
        BatchDesktop desktop;
        // The window works in the scratch folder, seeded with the user's settings: nothing
        // but the PDF and the summary lands in a folder of the user's.
        AppEnvironment env = AppEnvironment::FromProcess(DefaultWebBase());
        env.dataRoot = scratchRoot_;
        MainWindowModel model(desktop, env);
        // The failure is built from every message the model showed plus an optional last reason.
        // When both are empty, a generic reason is added so each failure prints at least one line.
        auto failed = [&desktop](std::string last = {}) {
            Failure f{desktop.messages};
            if (!last.empty()) f.reasons.push_back(std::move(last));
            if (f.reasons.empty()) f.reasons.push_back("the analysis did not run");
            return f;
        };

        // The calls follow the window's order: create, load the file, then either a day click and
        // its button or two double clicks for the period's ends and their button. With no day or
        // period, only the load runs before the report.
        model.FormCreate();
        if (!model.sButtonFgrClick(AbsolutePath(file))) return failed();
        if (o_.choice.day) {
            model.cal1Click(*o_.choice.day);
            if (!model.sButton1Click()) return failed();
        } else if (o_.choice.from) {
            model.cal1DblClick(*o_.choice.from);
            model.cal1DblClick(*o_.choice.to);
            if (!model.sButton3Click()) return failed();
        }

        const WindowData& data = model.data();
        const std::string pdfName = PdfFileName(data.file.fileName);
        // Two data files with the same file name would map to one PDF. The set of names already
        // written refuses the second rather than overwriting the first.
        if (!written_.insert(pdfName).second)
            return failed(pdfName + " was already written for an earlier file of this batch");
        ReportDocument doc;
        try {
            // No browser here: page 3 shows the route drawn from the positions.
            doc = BuildReport(model.board(), model.charts(), model.ini(), data, {scratchRoot_, false});
            gui::QtPdfPainter().WritePdf(doc, o_.outDir / pdfName);
        } catch (const std::exception& e) {
            // The name is released when building or painting fails, so a later file with that name
            // may still write it.
            written_.erase(pdfName);
            return failed(ErrorText(MessageLanguage(model.ini()), e));
        }
        // The model's messages are printed as warnings only on success; on failure they became
        // reasons instead.
        for (const std::string& m : desktop.messages) std::cerr << file << ": " << m << "\n";
        if (!data.file.damaged.empty()) {
            const Lang lang = MessageLanguage(model.ini());
            std::cerr << Format(lang, Msg::damaged_lines_left_out, file,
                                std::to_string(data.file.damaged.size()))
                      << "\n";
            for (const DamagedLine& d : data.file.damaged)
                std::cerr << "  " << DamagedLineText(lang, d) << "\n";
        }
        std::cout << (o_.outDir / pdfName).string() << "\n";
        // Only reports that were written get a summary row.
        rows_.push_back(BuildSummaryRow(data));
        return std::nullopt;
    }

    const std::vector<SummaryRow>& rows() const { return rows_; }

  private:
    const ReportOptions& o_;
    std::filesystem::path scratchRoot_;
    std::set<std::string> written_;
    std::vector<SummaryRow> rows_;
};

// This holds the handler Qt had before QuietOffscreenMessages was installed, and every message
// that is not dropped is passed on to it.
QtMessageHandler qtHandler = nullptr;

// Without a desktop session Qt notes that it has no runtime folder: no news for a batch.
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    // Only this one warning is dropped; every other message, of any type, is passed on.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (qtHandler) qtHandler(type, context, text);
}

// Widgets need a platform; a batch on a machine without a screen draws offscreen.
void ChooseOffscreenWithoutDisplay() {
    // An explicit QT_QPA_PLATFORM is always left as it is.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // This must be set before QApplication is constructed, which is why ReportCommand calls
        // this function first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtHandler = qInstallMessageHandler(QuietOffscreenMessages);
    }
}

}  // namespace

int ReportCommand(const std::vector<std::string>& args) {
    const ReportOptions options = ParseReportArgs(args);
    // The override is set before any model is created, so the window's settings cannot replace the
    // chosen language.
    if (options.lang) LanguageOverride::Set({*options.lang});

    ChooseOffscreenWithoutDisplay();
    // Qt requires argc and argv to stay valid for as long as the QApplication exists, and static
    // storage ensures that.
    static int argc = 1;
    static char name[] = "talvero-cli";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    std::error_code ec;
    std::filesystem::create_directories(options.outDir, ec);
    // Errors from create_directories are ignored; this writability check alone decides whether to
    // go on.
    if (!IsWritableDirectory(options.outDir)) {
        std::cerr << "talvero-cli report: the folder " << options.outDir.string()
                  << " cannot be written\n";
        return 1;
    }
    std::optional<ScratchRoot> scratch;
    try {
        // Creating the scratch root can throw. It is created once and shared by every file of the
        // batch.
        scratch.emplace();
    } catch (const std::exception& e) {
        std::cerr << "talvero-cli report: " << e.what() << "\n";
        return 1;
    }

    ReportBatch batch(options, scratch->path());
    int failures = 0;
    for (const std::string& file : options.files) {
        if (std::optional<Failure> f = batch.Run(file)) {
            ++failures;
            for (const std::string& reason : f->reasons)
                std::cerr << file << ": " << reason << "\n";
        }
    }
    const std::filesystem::path summary = options.outDir / "summary.csv";
    try {
        // The summary is written even when some files failed, with rows only for the reports that
        // were written.
        WriteFileDurably(summary, SummaryCsv(batch.rows()));
    } catch (const FileWriteError& e) {
        std::cerr << "talvero-cli report: " << ErrorText(CliLanguage(), e) << "\n";
        return 1;
    }
    // The exit code is 1 when any file failed, even though the other PDFs and the summary were
    // written.
    return failures == 0 ? 0 : 1;
}

}  // namespace talvero::cli
