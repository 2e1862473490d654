// Paths as the program's UTF-8 text and back. The narrow forms of std::filesystem and of
// the file streams use the ANSI code page on Windows, where a name outside it is garbled or
// refused; these do not. Used wherever a path meets a message, a page or a chosen file name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvero {

inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline std::filesystem::path Utf8ToPath(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace talvero
