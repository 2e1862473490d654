// The update control file at WebBaseUrl + "version/analyse/talv_analyse.INF", dotted version
// numbers, and the addresses accepted for the control file and the package. Used by the
// update model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// The control file is an INI text of our own, signed by its last line:
//
//   [update]
//   version=1.0.1
//   url=https://host/path/talvero-analyse-1.0.1-setup.exe
//   sha256=<64 hexadecimal digits of the package's SHA-256>
//   notes=What changed (optional)
//   signature=<base64 of the Ed25519 signature of every byte before this line>
//
// url and sha256 go together; a file without them only names the current version. Only the
// bytes before the signature line are read as INI (scripts/sign-update-control.sh, and
// docs/releasing.md).

inline constexpr std::string_view kUpdateControlPath = "version/analyse/talv_analyse.INF";
inline constexpr std::string_view kUpdateLogName = "WUPDATE.LOG";

struct UpdateInfo {
    std::string version;  // as written, blanks trimmed
    std::string url;      // package address; empty when the file names no package
    std::string sha256;   // lower-case hex; empty when the file names no package
    std::string notes;
};

// The control file's text read as INI (names without regard to case, the first of a
// repeated key counts). Returns nothing and a sentence for the log in `error` (if given)
// when: section [update] is missing; "version" is missing or not a dotted number; only one
// of "url" and "sha256" is there; "url" is not an absolute address (scheme://host...);
// "sha256" is not 64 hexadecimal digits.
std::optional<UpdateInfo> ParseUpdateControl(std::string_view text, std::string* error = nullptr);

// "1", "1.2", "1.2.3", "1.2.3.4": one to four whole numbers of one to nine digits, blanks
// around the whole allowed; anything else ("1.2-beta", "1..2", "v1") does not read.
using VersionNumber = std::vector<uint32_t>;
std::optional<VersionNumber> ParseVersion(std::string_view text);
// Part by part as numbers, a missing part counting 0 (1.2 = 1.2.0 < 1.10): -1, 0 or 1.
int CompareVersions(const VersionNumber& a, const VersionNumber& b);
// The announced version is greater than the running one; false when either does not read.
bool IsNewerVersion(std::string_view announced, std::string_view running);

// The control file cut at its signature line: the last line whose key is "signature". Blanks
// and line breaks may follow it, nothing else: a line added after signing would be read by
// nobody's signature. `body` is every byte before the line, `signature` its value, blanks
// trimmed.
struct SignedControl {
    enum class Fault { None, Unsigned, TextAfterSignature };
    Fault fault = Fault::Unsigned;
    std::string_view body;
    std::string_view signature;
};
SignedControl SplitSignedControl(std::string_view file);

// webBaseUrl (ending in "/") + kUpdateControlPath.
std::string UpdateControlUrl(std::string_view webBaseUrl);

// The control file comes over https (with a host) or from a file of this machine (the
// program's own web folder): never over plain http, where anyone on the way could withhold or
// swap it.
bool IsAcceptedControlUrl(std::string_view url);

// Only an https address with a host may deliver a package.
bool IsSecurePackageUrl(std::string_view url);

// The local path of a "file:" address (file:///opt/web/x, file://localhost/x,
// file:///C:/x, file://C:/x), percent escapes decoded; nothing for any other address.
std::optional<std::string> FileUrlPath(std::string_view url);

// The last part of the address's path (no query, no fragment) with every character other
// than letters, digits, ".", "-" and "_" turned into "_"; "talvero-update.bin" when nothing
// usable is left.
std::string PackageFileName(std::string_view url);

}  // namespace talvero
