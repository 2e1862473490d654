// Number conversions of record fields and settings, and the error they raise.
// Used by every accessor and by anything that turns user or file text into numbers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvero {

// A field whose text does not convert. The caller that knows the line adds it (WithLine).
class ConversionError : public std::runtime_error {
public:
    ConversionError(std::string field, std::string text, std::string kind);

    const std::string& field() const { return field_; }
    const std::string& text() const { return text_; }
    const std::string& kind() const { return kind_; }
    std::optional<long> line() const { return line_; }
    const std::string& source() const { return source_; }

    // A copy that names where the text came from: a file (or list) and a 1-based line
    // (0 when the line is unknown; the message then names none).
    ConversionError WithLine(std::string source, long line) const;

private:
    static std::string Compose(const std::string& source, std::optional<long> line,
                               const std::string& field, const std::string& text,
                               const std::string& kind);
    std::string field_, text_, kind_, source_;
    std::optional<long> line_;
};

// A field's text as a message shows it: control characters (a NUL byte among them) escaped as
// \xNN so that nothing cuts the message short or moves the cursor, and a long text cut at a
// character boundary after `limit` bytes with "..." added.
std::string ShownFieldText(std::string_view text, size_t limit = 60);

// The kinds of value a ConversionError names.
inline constexpr const char* kKindInteger = "integer";
inline constexpr const char* kKindReal = "floating point";
inline constexpr const char* kKindDateTime = "date and time";
inline constexpr const char* kKindDateRange = "date from 01/01/1900 to 31/12/9999";
inline constexpr const char* kKindRadius = "radius";
inline constexpr const char* kKindLineLength = "line of at most 1024 characters";

// `text` without its leading and trailing blanks (spaces and tabs).
std::string_view TrimBlanks(std::string_view text);

// Integer conversion: leading blanks, an optional sign, decimal digits, nothing else.
std::optional<long long> TryParseInt(std::string_view text);
// Real conversion with "." as separator; leading and trailing blanks allowed.
std::optional<double> TryParseReal(std::string_view text);

// Throwing forms; `field` names what was being read.
long long ParseInt(std::string_view text, std::string_view field);
int ParseInt32(std::string_view text, std::string_view field);
double ParseReal(std::string_view text, std::string_view field);

}  // namespace talvero
