// The bytes of a settings file and the UTF-8 text the program edits: which encoding, mark and
// line end a file came in, so that a save writes it back the same way. Used by IniFile.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvero {

// Line end of the files we create; a file that has one keeps its own.
#ifdef _WIN32
inline constexpr std::string_view kIniLineEnd = "\r\n";
#else
inline constexpr std::string_view kIniLineEnd = "\n";
#endif

struct IniFormat {
    enum class Encoding { kUtf8, kUtf16Le, kUtf16Be, kWindows1252 };
    Encoding encoding = Encoding::kUtf8;
    bool bom = false;  // UTF-16 always has one
    std::string lineEnd{kIniLineEnd};
    bool operator==(const IniFormat&) const = default;
};

struct IniText {
    std::string text;  // UTF-8, no mark
    IniFormat format;
};

// How the bytes are read:
// - a byte-order mark decides: UTF-8, UTF-16 LE or UTF-16 BE;
// - without one, bytes that are valid UTF-8 as a whole are UTF-8 (what this program has always
//   written; plain ASCII is both);
// - anything else is a Windows-1252 file (what Windows editors write, and what the program's
//   older files are in), and is written back so. Earlier versions of this program appended
//   UTF-8 lines to such files, so in one a line that is valid UTF-8 still reads as UTF-8 (the
//   next save writes it in Windows-1252 like the rest); only the lines that are not valid UTF-8
//   read as Windows-1252. A Windows-1252 line whose accented letters happen to pair up as
//   UTF-8 ("Ã©") would read as UTF-8: in real names that does not occur.
// The line end is that of the first line; a file without one gets kIniLineEnd.
// nullopt for bytes that hold NUL without a mark: UTF-16 without a byte-order mark, or not
// text at all, which no reading would get right and no write may mix with another encoding.
std::optional<IniText> DecodeIni(std::string_view bytes);

// `text` in `format`. Windows-1252 has no byte for most characters: a text that needs one is
// written as UTF-8 with a byte-order mark instead, the whole file (`format` then says so).
// Throws std::invalid_argument for a text that is not valid UTF-8 and must be converted.
std::string EncodeIni(std::string_view text, IniFormat& format);

}  // namespace talvero
