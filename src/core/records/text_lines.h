// Turning a file's bytes into text lines: encoding detection and line splitting.
// Used by the .fgr load; the settings files read by the same rule but keep what they found,
// to write it back (settings/ini_text.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/encoding.h"

namespace talvero {

// A byte-order mark decides (UTF-8, UTF-16 LE/BE); otherwise valid UTF-8 is kept as it is
// and anything else is read as Windows-1252. The result is UTF-8 without a mark.
std::string DecodeToUtf8(std::string bytes);

// Lines end with CR LF, LF or CR; a final line break adds no empty line, and CR CR LF
// gives a line followed by an empty one.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into `text`.
std::vector<std::string_view> SplitLineViews(std::string_view text);

}  // namespace talvero
