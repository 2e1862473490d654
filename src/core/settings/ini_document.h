// The text of an INI file as lines, looked up and edited the way the Windows profile functions
// do it. Used by IniFile, which adds the disk; nothing here touches a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// Section and key names compare without regard to ASCII case and surrounding blanks. Only the
// lines an edit is about change; comments, blank lines and lines we do not understand stay as
// they are. When a name occurs twice, the first occurrence is the one read and written.
class IniDocument {
  public:
    // Lines end in LF, CR LF or a lone CR; a leading UTF-8 byte-order mark is dropped.
    static IniDocument Parse(std::string_view text);
    // Every line followed by `line_end`; no byte-order mark.
    std::string Serialize(std::string_view line_end) const;

    // The value, trimmed of blanks; nullopt when the section or the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    // Section names in file order, each once (first spelling).
    std::vector<std::string> SectionNames() const;
    // Key names of the section in file order, each once (first spelling).
    std::vector<std::string> KeyNames(std::string_view section) const;

    // Replaces the value of an existing key on its own line, keeping the key's spelling; a new
    // key goes after the last entry of its section; a new section goes at the end of the text.
    // Throws std::invalid_argument for a name or value that would not read back the same
    // (line breaks, "]" in a section name, "=" or ":" in a key name, empty names).
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view section);
    // Removes every line of that key in the section.
    void DeleteKey(std::string_view section, std::string_view key);

    const std::vector<std::string>& lines() const { return lines_; }
    bool operator==(const IniDocument&) const = default;

  private:
    struct Range {
        size_t header, end;  // header line, one past the section's last line
    };
    std::optional<Range> FindSection(std::string_view name) const;

    std::vector<std::string> lines_;
};

}  // namespace talvero
