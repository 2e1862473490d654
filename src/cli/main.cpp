// talvero-cli: the program's analyses without a window, for checks, scripts and batches.
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/win32.h"

#include <shellapi.h>  // after windows.h, which it needs
#endif

#include "cli_args.h"
#ifdef TALVERO_WITH_REPORT
#include "report_command.h"
#endif

namespace {
// Printed for --help, for no arguments and after each usage error.
const char* kUsage =
    "usage:\n"
    "  talvero-cli records FILE [--day DD/MM/YYYY | --from DD/MM/YYYY --to DD/MM/YYYY]\n"
    "      prints the records under analysis as CSV, one per line\n"
    "  talvero-cli analyse FILE [--day DD/MM/YYYY | --from DD/MM/YYYY --to DD/MM/YYYY]\n"
    "                      [--lang es|en|fr] [--json [--board]] [--maps DIR]\n"
    "                      [--speed-filter KMH]\n"
    "                      [--hours-filter LITRES [--hours-short]]\n"
    "                      [--period \"DD/MM/YYYY HH:MM:SS\" \"DD/MM/YYYY HH:MM:SS\"]\n"
    "                      [--select LISTBOX INDEX] ...   (handlers run in the order given)\n"
    "      runs the analysis as the window does and prints its pages (or JSON)\n"
    "  talvero-cli report FILE... [--out DIR] [--lang es|en|fr]\n"
    "                     [--day DD/MM/YYYY | --from DD/MM/YYYY --to DD/MM/YYYY]\n"
    "      writes the PDF report of each file and summary.csv into DIR (default: here);\n"
    "      exit code 0 when every file gave its report, 1 when any failed, 2 on bad usage\n";

// The arguments as UTF-8, which the commands take file names in. Windows hands `main` its
// code page's bytes, where a name outside it is already lost.
std::vector<std::string> Arguments(int argc, char** argv) {
#ifdef _WIN32
    // On Windows the command line is read again as UTF-16, and each argument after the program
    // name is converted to UTF-8.
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> args;
        for (int i = 1; i < count; ++i) {
            const int n =
                WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            // The sizing call counts the terminating null, so the string holds n - 1 bytes. A
            // failed conversion (n 0) or an empty argument (n 1) leaves the string empty.
            std::string arg(n > 0 ? static_cast<size_t>(n - 1) : 0, '\0');
            if (n > 1)
                WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), n, nullptr, nullptr);
            args.push_back(std::move(arg));
        }
        // The array from CommandLineToArgvW is released with LocalFree.
        LocalFree(wide);
        return args;
    }
#endif
    // On other platforms, or when the wide parse fails, the process's own arguments are used
    // without argv[0].
    return std::vector<std::string>(argv + 1, argv + argc);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args = Arguments(argc, argv);
    // No arguments at all prints the usage and exits 1 as a misuse, while an explicit --help or -h
    // exits 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return args.empty() ? 1 : 0;
    }
    std::string command = args[0];
    // Each command receives only the arguments that follow its name.
    args.erase(args.begin());
    try {
        if (command == "records") return talvero::cli::RecordsCommand(args);
        if (command == "analyse") return talvero::cli::AnalyseCommand(args);
        if (command == "report") {
#ifdef TALVERO_WITH_REPORT
            return talvero::cli::ReportCommand(args);
#else
            std::cerr << "talvero-cli: the report command is not available: this build has no "
                         "desktop program (TALVERO_BUILD_GUI=OFF)\n";
            return 2;
#endif
        }
        // Reaching this line means no command matched, and the catch below reports it together
        // with the usage text.
        throw talvero::cli::UsageError("unknown command " + command);
    } catch (const talvero::cli::UsageError& e) {
        std::cerr << "talvero-cli: " << e.what() << "\n" << kUsage;
        // A usage error exits 2 for report, as its usage text promises, and 1 for the other
        // commands. Errors other than UsageError are not caught here.
        return command == "report" ? 2 : 1;
    }
}
