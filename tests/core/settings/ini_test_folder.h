// A private folder under the system's temporary folder for the INI and data-folder tests,
// removed with its content when the test ends; plus plain file helpers that bypass IniFile.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "settings/ini_file.h"

namespace talvero::test {

class IniTestFolder {
  public:
    IniTestFolder() {
        std::random_device random;
        std::ostringstream name;
        name << "talvero-ini-" << std::hex << random() << random();
        path_ = std::filesystem::temp_directory_path() / name.str();
        std::filesystem::create_directories(path_);
    }
    ~IniTestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    IniTestFolder(const IniTestFolder&) = delete;
    IniTestFolder& operator=(const IniTestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of everything directly inside, as UTF-8, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Overwrites the file in place (same inode), as an editor that saves without a rename does.
inline void WriteBytes(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

// The text of a file IniFile wrote, with its line ends shown as "\n": for the tests of what
// the lines say, on every platform.
inline std::string IniLines(const std::filesystem::path& path) {
    std::string text = ReadBytes(path);
    if (kIniLineEnd == "\n") return text;
    std::string lines;
    for (size_t at = 0; at < text.size();) {
        if (text.compare(at, kIniLineEnd.size(), kIniLineEnd) == 0) {
            lines += '\n';
            at += kIniLineEnd.size();
        } else {
            lines += text[at++];
        }
    }
    return lines;
}

// Each line followed by `line_end`, by default the one the program writes.
inline std::string IniText(std::initializer_list<const char*> lines,
                           std::string_view line_end = kIniLineEnd) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += line_end;
    }
    return text;
}

}  // namespace talvero::test
