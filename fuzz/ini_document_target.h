// Body of the ini_document fuzzer, shared with the regression tests: a settings text parsed,
// read and edited the way config.ini, geo.ini and mar.ini are. The input is the file's text
// up to the first NUL byte, then edits: an operation byte followed by NUL-terminated names.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz_check.h"
#include "settings/ini_document.h"

namespace talvero::fuzz {

namespace detail {

class IniScript {
  public:
    explicit IniScript(std::string_view bytes) : rest_(bytes) {}
    bool Done() const { return rest_.empty(); }
    std::string_view Text() { return Field(); }
    unsigned char Op() {
        auto c = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return c;
    }
    // Up to the next NUL (dropped) or the end.
    std::string_view Field() {
        size_t end = rest_.find('\0');
        std::string_view f = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return f;
    }

  private:
    std::string_view rest_;
};

inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

inline char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string FoldName(std::string_view s) {
    std::string out(TrimBlanks(s));
    for (char& c : out) c = Fold(c);
    return out;
}

using Values = std::map<std::pair<std::string, std::string>, std::string>;

// Every value a reader can reach, by folded section and key name. Quadratic in the size of
// the text, so only taken for small documents.
inline Values Reachable(const IniDocument& doc) {
    Values v;
    for (const std::string& s : doc.SectionNames())
        for (const std::string& k : doc.KeyNames(s)) {
            auto value = doc.Read(s, k);
            Check(value.has_value(), "a listed key reads");
            v[{FoldName(s), FoldName(k)}] = *value;
        }
    return v;
}

// Saving and reading back gives the same lines, with either line end. A first line that
// starts with a byte-order mark is the one exception: reading drops a leading mark.
inline void CheckRoundTrip(const IniDocument& doc) {
    for (const auto& line : doc.lines())
        Check(line.find_first_of("\r\n") == std::string::npos, "a line holds no line break");
    if (!doc.lines().empty() && doc.lines().front().starts_with("\xEF\xBB\xBF")) return;
    Check(IniDocument::Parse(doc.Serialize("\n")) == doc, "LF text reads back the same");
    Check(IniDocument::Parse(doc.Serialize("\r\n")) == doc, "CR LF text reads back the same");
}

}  // namespace detail

inline void RunIniDocument(std::string_view bytes) {
    using namespace detail;
    IniScript script(bytes);
    IniDocument doc = IniDocument::Parse(script.Text());
    CheckRoundTrip(doc);
    constexpr size_t kSmall = 64;  // lines: the whole-document comparisons stay cheap

    while (!script.Done()) {
        unsigned char op = script.Op();
        std::string section(script.Field());
        bool small = doc.lines().size() <= kSmall;
        Values before = small ? Reachable(doc) : Values{};
        std::string fs = FoldName(section);
        switch (op % 7) {
            case 0: {
                std::string key(script.Field());
                auto value = doc.Read(section, key);
                if (small) {
                    auto it = before.find({fs, FoldName(key)});
                    Check(value.has_value() == (it != before.end() && !fs.empty()),
                          "Read finds what the lists offer");
                }
                break;
            }
            case 1:
                doc.HasSection(section);
                break;
            case 2:
                doc.SectionNames();
                break;
            case 3:
                doc.KeyNames(section);
                break;
            case 4: {
                std::string key(script.Field());
                std::string value(script.Field());
                try {
                    doc.Write(section, key, value);
                } catch (const std::invalid_argument&) {
                    Check(small ? Reachable(doc) == before : true, "a refused write changes nothing");
                    break;
                }
                auto back = doc.Read(section, key);
                Check(back && *back == TrimBlanks(value), "a written value reads back");
                Check(doc.HasSection(section), "a written section exists");
                if (small) {
                    before[{fs, FoldName(key)}] = std::string(TrimBlanks(value));
                    Check(Reachable(doc) == before, "a write changes only its own key");
                }
                break;
            }
            case 5:
                doc.EraseSection(section);
                Check(!doc.HasSection(section), "an erased section is gone");
                if (small) {
                    std::erase_if(before, [&](const auto& kv) { return kv.first.first == fs; });
                    Check(Reachable(doc) == before, "erasing changes only its own section");
                }
                break;
            case 6: {
                std::string key(script.Field());
                doc.DeleteKey(section, key);
                Check(!doc.Read(section, key), "a deleted key is gone");
                if (small) {
                    before.erase({fs, FoldName(key)});
                    Check(Reachable(doc) == before, "deleting changes only its own key");
                }
                break;
            }
        }
        CheckRoundTrip(doc);
    }
}

}  // namespace talvero::fuzz
