#include "settings/ini_document.h"

#include <algorithm>
#include <stdexcept>

namespace talvero {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

struct LineInfo {
    enum Kind { kOther, kSection, kKey } kind = kOther;
    std::string_view name, value;
};

// Windows and Python's configparser agree on this much: "[name]" opens a section, "key=value"
// is an entry, ";" and "#" start comments. Anything else is carried along untouched.
LineInfo Classify(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return {};
    if (t.front() == '[') {
        size_t close = t.find(']');
        if (close == std::string_view::npos) return {};
        return {LineInfo::kSection, Trim(t.substr(1, close - 1)), {}};
    }
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return {};
    std::string_view key = Trim(t.substr(0, eq));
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
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            doc.lines_.emplace_back(text);
            break;
        }
        doc.lines_.emplace_back(text.substr(0, end));
        size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        text.remove_prefix(next);
    }
    return doc;
}

std::string IniDocument::Serialize(std::string_view line_end) const {
    std::string out;
    for (const auto& line : lines_) {
        out += line;
        out += line_end;
    }
    return out;
}

std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view name) const {
    name = Trim(name);
    for (size_t i = 0; i < lines_.size(); ++i) {
        LineInfo info = Classify(lines_[i]);
        if (info.kind != LineInfo::kSection || !SameName(info.name, name) || name.empty()) continue;
        size_t end = i + 1;
        while (end < lines_.size() && Classify(lines_[end]).kind != LineInfo::kSection) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Read(std::string_view section, std::string_view key) const {
    auto range = FindSection(section);
    if (!range) return std::nullopt;
    key = Trim(key);
    for (size_t i = range->header + 1; i < range->end; ++i) {
        LineInfo info = Classify(lines_[i]);
        if (info.kind == LineInfo::kKey && SameName(info.name, key)) return std::string(info.value);
    }
    return std::nullopt;
}

bool IniDocument::HasSection(std::string_view section) const {
    return FindSection(section).has_value();
}

namespace {
void AddOnce(std::vector<std::string>& names, std::string_view name) {
    if (name.empty()) return;
    for (const auto& n : names)
        if (SameName(n, name)) return;
    names.emplace_back(name);
}
}  // namespace

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& line : lines_) {
        LineInfo info = Classify(line);
        if (info.kind == LineInfo::kSection) AddOnce(names, info.name);
    }
    return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    if (auto range = FindSection(section)) {
        for (size_t i = range->header + 1; i < range->end; ++i) {
            LineInfo info = Classify(lines_[i]);
            if (info.kind == LineInfo::kKey) AddOnce(names, info.name);
        }
    }
    return names;
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    CheckNames(section, key, value);

    auto range = FindSection(section);
    if (!range) {
        // A blank line before a new section keeps a hand-read file readable.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::string(key) + "=" + std::string(value));
        return;
    }
    // After the last line with content, so that blank lines and a comment that introduces the
    // next section stay in front of it.
    size_t insert_at = range->header + 1;
    for (size_t i = range->header + 1; i < range->end; ++i) {
        LineInfo info = Classify(lines_[i]);
        if (info.kind == LineInfo::kKey && SameName(info.name, key)) {
            // The same value leaves the line as it is, spacing and all.
            if (info.value != value) lines_[i] = std::string(info.name) + "=" + std::string(value);
            return;
        }
        std::string_view t = Trim(lines_[i]);
        if (!t.empty() && t.front() != ';' && t.front() != '#') insert_at = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at),
                  std::string(key) + "=" + std::string(value));
}

void IniDocument::EraseSection(std::string_view section) {
    while (auto range = FindSection(section))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
    auto range = FindSection(section);
    if (!range) return;
    key = Trim(key);
    auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->header + 1);
    auto last = lines_.begin() + static_cast<std::ptrdiff_t>(range->end);
    lines_.erase(std::remove_if(first, last,
                                [&](const std::string& line) {
                                    LineInfo info = Classify(line);
                                    return info.kind == LineInfo::kKey && SameName(info.name, key);
                                }),
                 last);
}

}  // namespace talvero
