/*
 * Turns field text into integers and reals, and builds the ConversionError raised when that fails.
 * The Try functions return nullopt on bad text. The Parse forms wrap them and throw a
 * ConversionError that carries the field name, the raw text and a kind word. Compose builds the
 * message, passing the text through ShownFieldText. WithLine rebuilds that message once a caller
 * knows the source and line.
 */
#include "text/conversion.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace talvero {

ConversionError::ConversionError(std::string field, std::string text, std::string kind)
    : std::runtime_error(Compose({}, std::nullopt, field, text, kind)),
      field_(std::move(field)),
      text_(std::move(text)),
      kind_(std::move(kind)) {}

ConversionError ConversionError::WithLine(std::string source, long line) const {
    ConversionError e = *this;
    // Only the runtime_error part is reassigned, which replaces what() and keeps the copied field,
    // text and kind.
    static_cast<std::runtime_error&>(e) =
        std::runtime_error(Compose(source, line, field_, text_, kind_));
    e.source_ = std::move(source);
    e.line_ = line;
    return e;
}

std::string ShownFieldText(std::string_view text, size_t limit) {
    // A damaged file can put megabytes into one field; a message shows the start of it.
    bool cut = false;
    if (text.size() > limit) {
        size_t n = limit;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        text = text.substr(0, n);
        cut = true;
    }
    std::string out;
    out.reserve(text.size() + 3);
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Only ASCII controls are escaped, so a tab becomes \x09; bytes from 0x80 up pass through
        // unchanged, so UTF-8 text stays readable.
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    if (cut) out += "...";
    return out;
}

std::string ConversionError::Compose(const std::string& source, std::optional<long> line,
                                     const std::string& field, const std::string& text,
                                     const std::string& kind) {
    std::string m;
    if (!source.empty()) m += source + ", ";
    // Line 0 is how a caller says it knows the file but not the line.
    if (line && *line > 0) m += "line " + std::to_string(*line) + ", ";
    m += "field " + field + ": '" + ShownFieldText(text) + "' is not a valid " + kind + " value";
    return m;
}

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    // Empty or all-blank text gives an empty view; otherwise find_last_not_of is sure to find a
    // character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<long long> TryParseInt(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && IsBlank(t[i])) ++i;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        neg = t[i] == '-';
        ++i;
    }
    // Empty text or a lone sign has no digits and fails.
    if (i == t.size()) return std::nullopt;
    unsigned long long v = 0;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c < '0' || c > '9') return std::nullopt;
        // Checked before the step: twenty digits would wrap around and read as a small number.
        if (v > (static_cast<unsigned long long>(LLONG_MAX) - static_cast<unsigned>(c - '0')) / 10)
            return std::nullopt;
        // With v = 922337203685477580, a final '7' passes (bound 922337203685477580) and gives
        // LLONG_MAX, while '8' fails (bound 922337203685477579).
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    long long s = static_cast<long long>(v);
    // v is at most LLONG_MAX, so the negation cannot overflow and results lie within plus or minus
    // LLONG_MAX.
    return neg ? -s : s;
}

std::optional<double> TryParseReal(std::string_view t) {
    size_t b = 0, e = t.size();
    while (b < e && IsBlank(t[b])) ++b;
    while (e > b && IsBlank(t[e - 1])) --e;
    if (b == e) return std::nullopt;
    std::string_view s = t.substr(b, e - b);
    // std::from_chars accepts a leading '-' but not '+', so one '+' is removed here.
    if (s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    // from_chars would accept "inf" and "nan"; a unit never writes those.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+'))
            return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole remaining text must be consumed, so "1.5.2" fails; a value out of range such as
    // 1e400 comes back with an error code and fails too.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

long long ParseInt(std::string_view text, std::string_view field) {
    if (auto v = TryParseInt(text)) return *v;
    throw ConversionError(std::string(field), std::string(text), "integer");
}

int ParseInt32(std::string_view text, std::string_view field) {
    auto v = TryParseInt(text);
    // The text is read at 64 bits and then range-checked, so "3000000000" parses but is rejected
    // with the same "integer" kind.
    if (!v || *v < INT_MIN || *v > INT_MAX)
        throw ConversionError(std::string(field), std::string(text), "integer");
    return static_cast<int>(*v);
}

double ParseReal(std::string_view text, std::string_view field) {
    if (auto v = TryParseReal(text)) return *v;
    throw ConversionError(std::string(field), std::string(text), "floating point");
}

}  // namespace talvero
