/*
 * Reads and checks the update control file and the addresses it names. SplitUrl cuts an address
 * into a lower-cased scheme, a host and the rest; it is the base of the address checks,
 * FileUrlPath and PackageFileName. SplitSignedControl separates the signed body from the signature
 * line, and ParseUpdateControl reads that body as INI. ParseVersion, CompareVersions and
 * IsNewerVersion turn dotted versions into number lists and compare them. All the views these
 * functions return point into the text they were given, so that text must outlive them.
 */
#include "update/update_control.h"

#include <algorithm>

#include "settings/ini_document.h"
#include "text/conversion.h"

namespace talvero {

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// host and rest are views into the address passed to SplitUrl, not copies.
struct UrlParts {
    std::string scheme;  // lower case
    std::string_view host;
    std::string_view rest;  // path, query and fragment
};

// scheme "://" authority [path]; nothing for anything else.
std::optional<UrlParts> SplitUrl(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return std::nullopt;
    UrlParts p;
    for (char c : url.substr(0, colon)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        p.scheme += Lower(c);
    }
    std::string_view after = url.substr(colon + 3);
    // The host ends at the first "/", "?" or "#". With none of them, the whole remainder is the
    // host and rest stays empty.
    size_t slash = after.find_first_of("/?#");
    p.host = after.substr(0, slash);
    p.rest = slash == std::string_view::npos ? std::string_view{} : after.substr(slash);
    // Any blank or line break anywhere in the address rejects it, even though host and rest are
    // already cut.
    if (url.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
    return p;
}

// "key = value" with this key, as the INI reader sees it (names without regard to case).
bool IsKey(std::string_view line, std::string_view key) {
    // The line must be longer than the key. key is compared against lower-cased characters, so it
    // must be written in lower case.
    if (line.size() <= key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (Lower(line[i]) != key[i]) return false;
    // After the key, only blanks may come before "=". "Signature = x" matches; "signatures=x" does
    // not, because its remainder starts with "s".
    return TrimBlanks(line.substr(key.size())).substr(0, 1) == "=";
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::optional<UpdateInfo> ParseUpdateControl(std::string_view text, std::string* error) {
    IniDocument doc = IniDocument::Parse(text);
    if (!doc.HasSection("update")) {
        // Fail only stores the message. The std::nullopt below is what the caller tests.
        Fail(error, "the control file has no section [update]");
        return std::nullopt;
    }
    UpdateInfo info;
    auto version = doc.Read("update", "version");
    // An empty value counts as missing. That gives its own message, separate from a value that
    // does not read as a version.
    if (!version || version->empty()) {
        Fail(error, "the control file names no version (key \"version\" of [update])");
        return std::nullopt;
    }
    if (!ParseVersion(*version)) {
        Fail(error, "version \"" + *version + "\" of the control file is not a dotted number such as 1.2.0");
        return std::nullopt;
    }
    info.version = *version;
    std::string url = doc.Read("update", "url").value_or("");
    std::string sha = doc.Read("update", "sha256").value_or("");
    // url and sha256 must both be present or both absent. A file with neither only announces a
    // version.
    if (url.empty() != sha.empty()) {
        Fail(error, url.empty() ? "the control file gives a sha256 but no package url"
                                : "the control file gives a package url but no sha256");
        return std::nullopt;
    }
    if (!url.empty()) {
        auto parts = SplitUrl(url);
        // The address only has to have some scheme and a host here. Which schemes may fetch a
        // package is decided by IsSecurePackageUrl.
        if (!parts || parts->host.empty()) {
            Fail(error, "url \"" + url + "\" of the control file is not an absolute address");
            return std::nullopt;
        }
        if (sha.size() != 64 || !std::all_of(sha.begin(), sha.end(), IsHex)) {
            Fail(error, "sha256 of the control file must be 64 hexadecimal digits, not \"" + sha + "\"");
            return std::nullopt;
        }
        // The digest is lower-cased only after it passed the check, so it matches the lower-case
        // hex of Sha256Hex.
        std::transform(sha.begin(), sha.end(), sha.begin(), Lower);
    }
    info.url = std::move(url);
    info.sha256 = std::move(sha);
    info.notes = doc.Read("update", "notes").value_or("");
    return info;
}

std::optional<VersionNumber> ParseVersion(std::string_view text) {
    text = TrimBlanks(text);
    VersionNumber v;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        // With no further dot, the part runs to the end of the text.
        std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Nine digits at most keep n below 2^32: 999999999 fits, and a tenth digit could overflow
        // uint32_t. An empty part rejects "1..2", "1." and an empty text.
        if (part.empty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), IsDigit))
            return std::nullopt;
        uint32_t n = 0;
        for (char c : part) n = n * 10 + static_cast<uint32_t>(c - '0');
        v.push_back(n);
        // A fifth number is rejected once it is pushed, so "1.2.3.4.5" fails even though each part
        // reads.
        if (v.size() > 4) return std::nullopt;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return v;
}

int CompareVersions(const VersionNumber& a, const VersionNumber& b) {
    // The shorter list is padded with 0. 1.2 against 1.10 compares 2 with 10 and gives -1; 1.2
    // against 1.2.0 gives 0.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        uint32_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool IsNewerVersion(std::string_view announced, std::string_view running) {
    auto a = ParseVersion(announced), r = ParseVersion(running);
    // A version that does not read is never newer, and neither is any version when the running one
    // does not read.
    return a && r && CompareVersions(*a, *r) > 0;
}

std::string UpdateControlUrl(std::string_view webBaseUrl) {
    std::string s(webBaseUrl);
    // An empty base stays empty, so the result is kUpdateControlPath alone.
    if (!s.empty() && s.back() != '/') s += '/';
    s += kUpdateControlPath;
    return s;
}

SignedControl SplitSignedControl(std::string_view file) {
    SignedControl out;
    size_t lineStart = 0, signatureLine = std::string_view::npos;
    // Every line is scanned, so signatureLine ends up at the last signature line. A CR before the
    // LF is dropped before the key test.
    while (lineStart < file.size()) {
        size_t end = file.find('\n', lineStart);
        std::string_view line =
            file.substr(lineStart, end == std::string_view::npos ? end : end - lineStart);
        std::string_view text = TrimBlanks(line);
        if (!text.empty() && text.back() == '\r') text = TrimBlanks(text.substr(0, text.size() - 1));
        if (IsKey(text, "signature"))
            signatureLine = lineStart;
        if (end == std::string_view::npos) break;
        lineStart = end + 1;
    }
    // Without a signature line, fault stays Unsigned and body and signature stay empty.
    if (signatureLine == std::string_view::npos) return out;
    std::string_view rest = file.substr(signatureLine);
    size_t lineEnd = rest.find('\n');
    std::string_view line = rest.substr(0, lineEnd);
    // Only blanks and line breaks may follow the signature line. Anything else gives
    // TextAfterSignature with an empty body.
    if (lineEnd != std::string_view::npos &&
        rest.find_first_not_of(" \t\r\n", lineEnd) != std::string_view::npos) {
        out.fault = SignedControl::Fault::TextAfterSignature;
        return out;
    }
    // IsKey guaranteed an "=" on this line, so find never returns npos here. The value is
    // everything after the first "=".
    std::string_view value = line.substr(line.find('=') + 1);
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    out.fault = SignedControl::Fault::None;
    // body ends right before the signature line, so it includes the line break that ends the line
    // before it.
    out.body = file.substr(0, signatureLine);
    out.signature = TrimBlanks(value);
    return out;
}

bool IsAcceptedControlUrl(std::string_view url) {
    auto p = SplitUrl(url);
    if (!p) return false;
    if (p->scheme == "https") return !p->host.empty();
    // A file address counts only when FileUrlPath yields a local path, so a file address on
    // another machine is refused.
    return p->scheme == "file" && FileUrlPath(url).has_value();
}

bool IsSecurePackageUrl(std::string_view url) {
    auto p = SplitUrl(url);
    return p && p->scheme == "https" && !p->host.empty();
}

std::optional<std::string> FileUrlPath(std::string_view url) {
    auto p = SplitUrl(url);
    if (!p || p->scheme != "file") return std::nullopt;
    std::string_view host = p->host, rest = p->rest;
    std::string raw;
    if (host.empty() || host == "localhost") {
        // "/C:/x" is a drive path written after an empty host.
        if (rest.size() >= 3 && rest[0] == '/' && IsAlpha(rest[1]) && rest[2] == ':') rest.remove_prefix(1);
        raw = rest;
    } else if (host.size() == 2 && IsAlpha(host[0]) && host[1] == ':') {
        raw = std::string(host) + std::string(rest);
    } else {
        return std::nullopt;  // a file on another machine
    }
    // Query and fragment are cut before decoding, so an escaped "%3F" becomes a "?" inside the
    // path.
    raw = raw.substr(0, raw.find_first_of("?#"));
    std::string path;
    for (size_t i = 0; i < raw.size(); ++i) {
        // Only a "%" followed by two hex digits is decoded. Any other "%" is copied as it stands.
        if (raw[i] == '%' && i + 2 < raw.size() && IsHex(raw[i + 1]) && IsHex(raw[i + 2])) {
            path += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += raw[i];
        }
    }
    if (path.empty()) return std::nullopt;
    return path;
}

std::string PackageFileName(std::string_view url) {
    std::string_view path = url;
    // An address that does not split is used as a path in full.
    if (auto p = SplitUrl(url)) path = p->rest;
    path = path.substr(0, path.find_first_of("?#"));
    size_t slash = path.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string name;
    for (char c : last) name += IsAlpha(c) || IsDigit(c) || c == '.' || c == '-' || c == '_' ? c : '_';
    // A name made only of dots, such as ".." from ".../..", would point at a folder, so it falls
    // back to the fixed name.
    if (name.empty() || name.find_first_not_of('.') == std::string::npos) return "talvero-update.bin";
    return name;
}

}  // namespace talvero
