// talvero-cli: the program's analyses without a window, for checks, scripts and batches.
#include <iostream>

#include "cli_args.h"

namespace {
const char* kUsage =
    "usage:\n"
    "  talvero-cli records FILE [--day DD/MM/YYYY | --from DD/MM/YYYY --to DD/MM/YYYY]\n"
    "      prints the record lines under analysis, one per line\n"
    "  talvero-cli analyse FILE [--day DD/MM/YYYY | --from DD/MM/YYYY --to DD/MM/YYYY]\n"
    "                      [--lang es|en|fr] [--json] [--speed-filter KMH]\n"
    "                      [--hours-filter LITRES [--hours-short]]\n"
    "                      [--period \"DD/MM/YYYY HH:MM:SS\" \"DD/MM/YYYY HH:MM:SS\"]\n"
    "                      [--select LISTBOX INDEX] ...   (handlers run in the order given)\n"
    "      runs the analysis as the window does and prints its pages (or JSON)\n";
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return args.empty() ? 1 : 0;
    }
    std::string command = args[0];
    args.erase(args.begin());
    try {
        if (command == "records") return talvero::cli::RecordsCommand(args);
        if (command == "analyse") return talvero::cli::AnalyseCommand(args);
        throw talvero::cli::UsageError("unknown command " + command);
    } catch (const talvero::cli::UsageError& e) {
        std::cerr << "talvero-cli: " << e.what() << "\n" << kUsage;
        return 1;
    }
}
