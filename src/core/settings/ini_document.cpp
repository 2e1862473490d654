/*
 * Keeps INI text as blocks of raw lines: the lines before any header, then one block per section
 * header. Lines are classified when needed rather than parsed into values. Reads scan a block's
 * lines, and edits replace, insert or remove single lines, so all other text survives unchanged.
 * An index maps each folded section name to its first block. Parse and Write add to it, and
 * EraseSection rebuilds it through Reindex because erasing shifts the block positions.
 */
#include "settings/ini_document.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "text/conversion.h"

namespace talvero {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only space and tab count as blanks; other whitespace, such as a form feed, stays part of the
// name or value.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// ASCII only: the bytes of a UTF-8 name compare as they are, so "Ä" and "ä" are different names.
char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

// The index's form of a name: trimmed, ASCII letters in lower case.
std::string Fold(std::string_view name) {
    // Trimming before folding lets " Geo " and "geo" share one index key.
    name = Trim(name);
    std::string folded(name);
    for (char& c : folded) c = FoldCase(c);
    return folded;
}

struct LineInfo {
    // kOther covers blank lines, comments and lines that are neither a header nor an entry.
    enum Kind { kOther, kSection, kKey } kind = kOther;
    std::string_view name, value;
};

// Windows and Python's configparser agree on this much: "[name]" opens a section, "key=value"
// is an entry, ";" and "#" start comments. Anything else is carried along untouched.
LineInfo Classify(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return {};
    if (t.front() == '[') {
        // Text after the first "]" is ignored, so "[a] x" opens section "a"; a "[" without any "]"
        // is kOther, and "[]" gives an empty name.
        size_t close = t.find(']');
        if (close == std::string_view::npos) return {};
        return {LineInfo::kSection, Trim(t.substr(1, close - 1)), {}};
    }
    // The first "=" splits, so a value may hold "=": "a=b=c" is key "a" with value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return {};
    std::string_view key = Trim(t.substr(0, eq));
    // A line such as "=x" has no key and is carried as kOther.
    if (key.empty()) return {};
    return {LineInfo::kKey, key, Trim(t.substr(eq + 1))};
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

void Reject(const char* what, std::string_view text) {
    throw std::invalid_argument(std::string("INI ") + what + " cannot be stored: '" +
                                std::string(text) + "'");
}

void CheckNames(std::string_view section, std::string_view key, std::string_view value) {
    // Each check mirrors Classify: a section name with "]" would be cut short there, and a key
    // starting with "[", ";" or "#" would read back as a header or a comment.
    if (section.empty() || HasLineBreak(section) || section.find(']') != std::string_view::npos)
        Reject("section name", section);
    // ":" is a key/value separator for configparser, which must read these files too.
    if (key.empty() || HasLineBreak(key) || key.find_first_of("=:") != std::string_view::npos ||
        key.front() == '[' || key.front() == ';' || key.front() == '#')
        Reject("key name", key);
    if (HasLineBreak(value)) Reject("value", value);
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    IniDocument doc;
    auto add = [&doc](std::string_view line) {
        LineInfo info = Classify(line);
        if (info.kind == LineInfo::kSection) {
            // Every header starts a block, but an empty name gets no index entry; emplace ignores
            // a repeated name, so the index keeps the first block of that name.
            doc.blocks_.push_back({{}, Fold(info.name)});
            if (!doc.blocks_.back().key.empty())
                doc.index_.emplace(doc.blocks_.back().key, doc.blocks_.size() - 1);
        }
        // blocks_ always holds the leading block, so back() exists; a header line becomes the
        // first line of its own block.
        doc.blocks_.back().lines.emplace_back(line);
    };
    while (!text.empty()) {
        // "a\r\nb\rc\n" yields the lines "a", "b" and "c"; a final line break adds no empty line.
        size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            add(text);
            break;
        }
        add(text.substr(0, end));
        size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        text.remove_prefix(next);
    }
    return doc;
}

std::string IniDocument::Serialize(std::string_view line_end) const {
    size_t size = 0;
    // Sizing first lets the output be built with one allocation.
    for (const Block& block : blocks_)
        for (const auto& line : block.lines) size += line.size() + line_end.size();
    std::string out;
    out.reserve(size);
    for (const Block& block : blocks_) {
        for (const auto& line : block.lines) {
            out += line;
            out += line_end;
        }
    }
    return out;
}

std::vector<std::string> IniDocument::lines() const {
    std::vector<std::string> all;
    for (const Block& block : blocks_)
        all.insert(all.end(), block.lines.begin(), block.lines.end());
    return all;
}

const IniDocument::Block* IniDocument::Find(std::string_view section) const {
    auto it = index_.find(Fold(section));
    // Only the first block of a name is ever returned, so a later duplicate section is never read
    // or edited.
    return it == index_.end() ? nullptr : &blocks_[it->second];
}

IniDocument::Block* IniDocument::Find(std::string_view section) {
    // The pointer is into blocks_ and becomes invalid once blocks_ grows or loses elements.
    return const_cast<Block*>(std::as_const(*this).Find(section));
}

void IniDocument::Reindex() {
    index_.clear();
    // Starting at 1 keeps the leading block out of the index; emplace again keeps the first block
    // of a repeated name.
    for (size_t i = 1; i < blocks_.size(); ++i)
        if (!blocks_[i].key.empty()) index_.emplace(blocks_[i].key, i);
}

std::optional<std::string> IniDocument::Read(std::string_view section, std::string_view key) const {
    const Block* block = Find(section);
    if (!block) return std::nullopt;
    key = Trim(key);
    for (size_t i = 1; i < block->lines.size(); ++i) {
        LineInfo info = Classify(block->lines[i]);
        if (info.kind == LineInfo::kKey && SameName(info.name, key)) return std::string(info.value);
    }
    return std::nullopt;
}

std::string IniDocument::ReadString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    auto value = Read(section, key);
    return value ? std::move(*value) : std::string(def);
}

int IniDocument::ReadInteger(std::string_view section, std::string_view key, int def) const {
    auto value = Read(section, key);
    if (!value) return def;
    auto number = TryParseInt(*value);
    // A number outside int, such as 3000000000, gives def rather than a wrapped value.
    if (!number || *number < INT_MIN || *number > INT_MAX) return def;
    return static_cast<int>(*number);
}

bool IniDocument::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // "2" reads as true, while "true" is not an integer and gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double IniDocument::ReadFloat(std::string_view section, std::string_view key, double def) const {
    auto value = Read(section, key);
    if (!value) return def;
    return TryParseReal(*value).value_or(def);
}

bool IniDocument::HasSection(std::string_view section) const {
    return Find(section) != nullptr;
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    names.reserve(index_.size());
    for (size_t i = 1; i < blocks_.size(); ++i) {
        const Block& block = blocks_[i];
        // The first block of each name is the one the index holds.
        if (block.key.empty() || index_.at(block.key) != i) continue;
        // Classify returns the header name as written, so the list shows the first spelling, not
        // the folded key.
        names.emplace_back(Classify(block.lines.front()).name);
    }
    return names;
}

namespace {
void AddOnce(std::vector<std::string>& names, std::string_view name) {
    // SameName makes "Key" and "key" count once; the list is scanned linearly for each name.
    if (name.empty()) return;
    for (const auto& n : names)
        if (SameName(n, name)) return;
    names.emplace_back(name);
}
}  // namespace

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    if (const Block* block = Find(section)) {
        for (size_t i = 1; i < block->lines.size(); ++i) {
            LineInfo info = Classify(block->lines[i]);
            if (info.kind == LineInfo::kKey) AddOnce(names, info.name);
        }
    }
    return names;
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
    // Trimming before the checks stores " a " as "a", matching how Classify reads it back.
    section = Trim(section);
    key = Trim(key);
    CheckNames(section, key, value);

    Block* block = Find(section);
    if (!block) {
        // A blank line before a new section keeps a hand-read file readable. Only the first
        // block can be empty, and then the text is.
        std::vector<std::string>& last = blocks_.back().lines;
        if (!last.empty() && !Trim(last.back()).empty()) last.emplace_back();
        blocks_.push_back(
            {{"[" + std::string(section) + "]", std::string(key) + "=" + std::string(value)},
             Fold(section)});
        // The new block is last, so its index is blocks_.size() - 1 and no other index entry
        // moves.
        index_.emplace(blocks_.back().key, blocks_.size() - 1);
        return;
    }
    std::vector<std::string>& lines = block->lines;
    // After the last line with content, so that blank lines and a comment that introduces the
    // next section stay in front of it.
    size_t insert_at = 1;
    // For the lines "[s]", "a=1", "" and "; next", insert_at ends at 2, so a new key goes between
    // "a=1" and the blank line.
    for (size_t i = 1; i < lines.size(); ++i) {
        LineInfo info = Classify(lines[i]);
        if (info.kind == LineInfo::kKey && SameName(info.name, key)) {
            // The same value leaves the line as it is, spacing and all.
            if (info.value != value) lines[i] = std::string(info.name) + "=" + std::string(value);
            return;
        }
        std::string_view t = Trim(lines[i]);
        // Any line that is neither blank nor a comment counts as content here, even one Classify
        // rejects, such as "junk".
        if (!t.empty() && t.front() != ';' && t.front() != '#') insert_at = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at),
                 std::string(key) + "=" + std::string(value));
}

void IniDocument::EraseSection(std::string_view section) {
    const std::string key = Fold(section);
    // An unknown or empty name changes nothing, so the document stays equal and no save follows.
    if (key.empty() || !index_.contains(key)) return;
    // Every block with that folded name goes, duplicates included; starting at 1 spares the
    // leading block.
    blocks_.erase(std::remove_if(blocks_.begin() + 1, blocks_.end(),
                                 [&](const Block& block) { return block.key == key; }),
                  blocks_.end());
    // Erasing shifts the later blocks, so the stored positions must be rebuilt.
    Reindex();
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
    Block* block = Find(section);
    if (!block) return;
    key = Trim(key);
    std::vector<std::string>& lines = block->lines;
    // Every line of the key goes, duplicates included; starting at 1 keeps the header line.
    lines.erase(std::remove_if(lines.begin() + 1, lines.end(),
                               [&](const std::string& line) {
                                   LineInfo info = Classify(line);
                                   return info.kind == LineInfo::kKey && SameName(info.name, key);
                               }),
                lines.end());
}

}  // namespace talvero
