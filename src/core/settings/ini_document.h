// The text of an INI file as lines, looked up and edited the way the Windows profile functions
// do it. Used by IniFile, which adds the disk; nothing here touches a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvero {

// Section and key names compare without regard to ASCII case and surrounding blanks. Only the
// lines an edit is about change; comments, blank lines and lines we do not understand stay as
// they are. When a name occurs twice, the first occurrence is the one read and written.
// Sections are found through an index, so that a file of thousands of geofences is read and
// edited in time proportional to its size, not to its square.
class IniDocument {
  public:
    // Lines end in LF, CR LF or a lone CR; a leading UTF-8 byte-order mark is dropped.
    static IniDocument Parse(std::string_view text);
    // Every line followed by `line_end`; no byte-order mark.
    std::string Serialize(std::string_view line_end) const;

    // The value, trimmed of blanks; nullopt when the section or the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // A value that is not a whole number in the range of int gives `def`.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // An integer read: true when not 0.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // "." decimal separator; a value that is not a number gives `def`.
    double ReadFloat(std::string_view section, std::string_view key, double def) const;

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

    // All lines in file order.
    std::vector<std::string> lines() const;
    bool operator==(const IniDocument& other) const { return blocks_ == other.blocks_; }

  private:
    // The lines before the first section header, then one block per header line (its first
    // line) with the lines up to the next header.
    struct Block {
        std::vector<std::string> lines;
        std::string key;  // the section name folded for the index; empty for the first block
        bool operator==(const Block&) const = default;
    };
    const Block* Find(std::string_view section) const;
    Block* Find(std::string_view section);
    void Reindex();

    std::vector<Block> blocks_{Block{}};
    std::unordered_map<std::string, size_t> index_;  // folded name -> first block of that name
};

}  // namespace talvero
