/*
 * Writes the update log. LocalNow reads the local clock as a DateTime. AppendUpdateLog stamps one
 * text with it and appends the text as a single line.
 */
#include "update/update_log.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace talvero {

DateTime LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    // A leap second gives tm_sec 60, which is clamped to 59 before encoding.
    return EncodeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                          std::min(tm.tm_sec, 59));
}

bool AppendUpdateLog(const std::filesystem::path& file, DateTime when, std::string_view text) {
    std::string line = FormatDateTime("dd/mm/yyyy hh:nn", when);
    line += ' ';
    // Line breaks in the text become spaces, so one call always writes exactly one log line.
    for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    line += '\n';
    // Binary mode keeps the LF from turning into CRLF on Windows. Append mode creates the file
    // when it is missing.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    // good() is false when the file could not be opened or written.
    return out.good();
}

}  // namespace talvero
