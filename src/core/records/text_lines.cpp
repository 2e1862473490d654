#include "records/text_lines.h"

namespace talvero {

std::string DecodeToUtf8(std::string bytes) {
    std::string_view b = bytes;
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") return std::string(b.substr(3));
    if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(b.substr(2), false);
    if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(b.substr(2), true);
    if (IsValidUtf8(b)) return bytes;
    return Windows1252ToUtf8(b);
}

std::vector<std::string_view> SplitLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    // A cheap first guess of the count keeps the vector from regrowing on big files.
    lines.reserve(text.size() / 64 + 1);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* start = p;
        while (p < end && *p != '\n' && *p != '\r') ++p;
        lines.emplace_back(start, static_cast<size_t>(p - start));
        if (p < end && *p == '\r') ++p;
        if (p < end && *p == '\n') ++p;
    }
    return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string_view> views = SplitLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace talvero
