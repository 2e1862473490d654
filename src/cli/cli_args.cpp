/*
 * Shared argument helpers for the commands. ReadDayChoice consumes one day or period flag and its
 * date, and CheckDayChoice then rejects bad combinations. The remaining helpers find the message
 * language and the web folder, and turn paths into absolute ones. A date flag throws UsageError
 * when its date is missing or cannot be read.
 */
#include "cli_args.h"

#include <cstdio>
#include <filesystem>

#include "app/install_paths.h"
#include "settings/data_root.h"
#include "settings/ini_file.h"

namespace talvero::cli {

namespace {
// Here i already points past the flag, so running off the end means the date was left out; for
// example, args {"--day"} gives i 1 and the "needs a date" error.
DateTime DateArg(const std::vector<std::string>& args, size_t i, const std::string& flag) {
    if (i >= args.size()) throw UsageError(flag + " needs a date DD/MM/YYYY");
    auto d = TryParseDate(args[i]);
    if (!d) throw UsageError(flag + ": '" + args[i] + "' is not a date DD/MM/YYYY");
    return *d;
}
}  // namespace

// If reading the settings throws, an empty IniFile is used instead, so a broken settings folder
// still yields a language rather than an exception.
Lang CliLanguage() {
    try {
        return MessageLanguage(IniFile(ConfigPath(DataRoot())));
    } catch (const std::exception&) {
        return MessageLanguage(IniFile({}));
    }
}

bool ReadDayChoice(const std::vector<std::string>& args, size_t& i, DayChoice& c) {
    const std::string& a = args[i];
    if (a == "--day")
        c.day = DateArg(args, ++i, a);
    else if (a == "--from")
        c.from = DateArg(args, ++i, a);
    else if (a == "--to")
        c.to = DateArg(args, ++i, a);
    else
        return false;
    // This skips the date as well: after "--day 01/02/2024" at i 0, i ends at 2.
    ++i;
    return true;
}

void CheckDayChoice(const DayChoice& c) {
    if (c.day && (c.from || c.to)) throw UsageError("--day cannot be combined with --from/--to");
    // A repeated --from or --to is not rejected here, because ReadDayChoice simply overwrites the
    // earlier value.
    if (c.from.has_value() != c.to.has_value()) throw UsageError("--from and --to go together");
}

std::string DefaultWebBase() {
    std::string warning;
    std::string base = InstalledWebBase(&warning);
    if (!warning.empty()) std::fprintf(stderr, "warning: %s\n", warning.c_str());
    return base;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::absolute(path, ec);
    // When absolute() fails, the path is returned unchanged rather than throwing.
    return ec ? path : p.lexically_normal().string();
}

}  // namespace talvero::cli
