/*
 * Converts between a settings file's raw bytes and the UTF-8 text the program edits, recording in
 * an IniFormat the encoding, mark and line end the bytes came in. DecodeIni decides by byte-order
 * mark, then by NUL bytes, then by UTF-8 validity of the whole, and otherwise converts line by
 * line. EncodeIni writes text back by that IniFormat and may change it, so a caller keeps the
 * changed value for later saves.
 */
#include "settings/ini_text.h"

#include <stdexcept>

#include "text/encoding.h"

namespace talvero {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// The first break decides: "a\r\nb" finds '\r' followed by '\n' and gives "\r\n", "a\rb" gives
// "\r", and "a\nb" gives "\n". A '\r' as the last byte leaves substr empty and gives "\r".
std::string LineEndOf(std::string_view text) {
    const size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return std::string(kIniLineEnd);
    if (text[at] == '\n') return "\n";
    return text.substr(at + 1, 1) == "\n" ? "\r\n" : "\r";
}

// Line by line: UTF-8 where it is valid, Windows-1252 where it is not.
std::string MixedToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    while (!bytes.empty()) {
        size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(0, end);
        if (IsValidUtf8(line))
            out += line;
        else
            out += Windows1252ToUtf8(line);
        // The whole run of breaks is copied unchanged, so "x\r\n\r\ny" keeps its blank line while
        // "x" and "y" are each checked on their own.
        const size_t breaks = bytes.find_first_not_of("\r\n", end);
        const size_t next = breaks == std::string_view::npos ? bytes.size() : breaks;
        out += bytes.substr(end, next - end);
        bytes.remove_prefix(next);
    }
    return out;
}

}  // namespace

std::optional<IniText> DecodeIni(std::string_view bytes) {
    using Encoding = IniFormat::Encoding;
    IniText out;
    if (bytes.starts_with(kUtf8Bom)) {
        out.format.bom = true;
        // Kept byte for byte, valid or not: nothing converts it back.
        out.text = bytes.substr(kUtf8Bom.size());
    } else if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) {
        const bool big = bytes.starts_with(kUtf16BeBom);
        out.format.encoding = big ? Encoding::kUtf16Be : Encoding::kUtf16Le;
        out.format.bom = true;
        out.text = Utf16ToUtf8(bytes.substr(2), big);
    } else if (bytes.find('\0') != std::string_view::npos) {
        return std::nullopt;
    } else if (IsValidUtf8(bytes)) {
        out.text = bytes;
    } else {
        out.format.encoding = Encoding::kWindows1252;
        out.text = MixedToUtf8(bytes);
    }
    // Taken from the decoded text, so a UTF-16 file's line end is found in its UTF-8 form.
    out.format.lineEnd = LineEndOf(out.text);
    return out;
}

std::string EncodeIni(std::string_view text, IniFormat& format) {
    using Encoding = IniFormat::Encoding;
    std::optional<std::string> body;
    switch (format.encoding) {
        case Encoding::kUtf8:
            return format.bom ? std::string(kUtf8Bom) + std::string(text) : std::string(text);
        case Encoding::kUtf16Le:
        case Encoding::kUtf16Be: {
            const bool big = format.encoding == Encoding::kUtf16Be;
            body = Utf8ToUtf16(text, big);
            if (!body) throw std::invalid_argument("text that is not UTF-8 cannot be stored");
            format.bom = true;
            return std::string(big ? kUtf16BeBom : kUtf16LeBom) + *body;
        }
        case Encoding::kWindows1252:
            body = Utf8ToWindows1252(text);
            if (body) return *body;
            // A failed conversion means either invalid UTF-8 or a character with no Windows-1252
            // byte; only the second may switch the file to UTF-8.
            if (!IsValidUtf8(text))
                throw std::invalid_argument("text that is not UTF-8 cannot be stored");
            // The mark tells every later reader, this program's and Windows' own, that the
            // file changed encoding, so none takes the new text for Windows-1252.
            format = {Encoding::kUtf8, true, format.lineEnd};
            return std::string(kUtf8Bom) + std::string(text);
    }
    return std::string(text);
}

}  // namespace talvero
