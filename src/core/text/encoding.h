// Conversions between UTF-8, the program's text inside, and the encodings files arrive in:
// UTF-16 (either byte order) and Windows-1252. Used by the .fgr load and the settings files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvero {

bool IsValidUtf8(std::string_view bytes);
void AppendUtf8(std::string& out, std::uint32_t codePoint);

// A trailing odd byte is dropped; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);
// The five bytes Windows-1252 leaves unassigned map to the C1 controls, as Windows does.
std::string Windows1252ToUtf8(std::string_view bytes);

// nullopt when `utf8` is not valid UTF-8, or holds a character Windows-1252 has no byte for.
std::optional<std::string> Utf8ToUtf16(std::string_view utf8, bool bigEndian);
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

}  // namespace talvero
