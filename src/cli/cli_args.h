// Small argument helpers shared by the talvero-cli commands.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lang/language.h"
#include "text/date_time.h"

namespace talvero::cli {

// The day or period asked for on the command line.
struct DayChoice {
    std::optional<DateTime> day;
    std::optional<DateTime> from, to;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads --day DD/MM/YYYY or --from DD/MM/YYYY --to DD/MM/YYYY at args[i]; returns false
// when args[i] is not one of them. Advances i past what it read.
bool ReadDayChoice(const std::vector<std::string>& args, size_t& i, DayChoice& choice);
void CheckDayChoice(const DayChoice& choice);

// The language of the command's messages: --lang when given, else the one the window would
// speak with the user's settings.
Lang CliLanguage();

// Absolute form of a path, so the file name part is always present.
std::string AbsolutePath(const std::string& path);

int RecordsCommand(const std::vector<std::string>& args);
int AnalyseCommand(const std::vector<std::string>& args);

// The program's own web folder as a file URL (welcome and help pages, icons), found from the
// executable; "" with a warning when it is missing.
std::string DefaultWebBase();

}  // namespace talvero::cli
