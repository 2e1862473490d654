#include <cstdio>
#include <iostream>

#include "cli_args.h"
#include "records/fgr_load.h"
#include "records/selection.h"

namespace talvero::cli {

int RecordsCommand(const std::vector<std::string>& args) {
    std::string file;
    DayChoice choice;
    for (size_t i = 0; i < args.size();) {
        if (ReadDayChoice(args, i, choice)) continue;
        if (!args[i].empty() && args[i][0] == '-') throw UsageError("unknown option " + args[i]);
        if (!file.empty()) throw UsageError("only one FILE");
        file = args[i++];
    }
    if (file.empty()) throw UsageError("records needs a FILE");
    CheckDayChoice(choice);

    LoadResult result = LoadFgrFile(AbsolutePath(file));
    if (auto* err = std::get_if<LoadError>(&result)) {
        std::cerr << (err->kind == LoadError::Kind::TooFewLines ? file + ": " : "")
                  << err->message << "\n";
        return 2;
    }
    const LoadedFile& f = std::get<LoadedFile>(result);
    const RecordList* out = &f.list;
    RecordList chosen;
    try {
        if (choice.day) chosen = BuildDayList(f.listall, &f.list, *choice.day);
        else if (choice.from) chosen = BuildPeriodList(f.listall, &f.list, *choice.from, *choice.to);
        if (choice.day || choice.from) out = &chosen;
    } catch (const ConversionError& e) {
        long line = e.line() ? f.FileLineOf(static_cast<size_t>(*e.line() - 1)) : 0;
        std::cerr << e.WithLine(f.fileName, line).what() << "\n";
        return 2;
    } catch (const EmptySelectionError& e) {
        std::cerr << file << ": " << e.what() << "\n";
        return 1;
    }

    std::string buf;
    buf.reserve(1 << 20);
    for (const std::string& line : *out) {
        buf += line;
        buf += '\n';
        if (buf.size() > (1 << 20) - 512) {
            std::fwrite(buf.data(), 1, buf.size(), stdout);
            buf.clear();
        }
    }
    std::fwrite(buf.data(), 1, buf.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace talvero::cli
