/*
 * Tests update control files. ParseUpdateControl reads the [update] section into version, package
 * url, sha256 and notes, or names what is wrong. ParseVersion and CompareVersions order dotted
 * numbers. The address helpers decide which control and package urls are accepted and turn urls
 * into local paths and file names. SplitSignedControl cuts a file at its last signature line, and
 * the body before that line is what gets parsed. The last test ties the program's version to
 * CMakeLists.txt and to the signed control file shipped under web/.
 */
#include "update/update_control.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "update/version.h"

namespace talvero {
namespace {

// Well formed: 64 hexadecimal digits.
const std::string kSha(64, 'a');

TEST(UpdateControl, ReadsAllFields) {
    // Section and key names match in any case, values are trimmed, comments and CRLF ends are
    // skipped, and the upper-case sha256 comes back in lower case.
    auto info = ParseUpdateControl(
        "; comment\r\n[Update]\r\nVersion = 1.2.0 \r\nurl=https://dl.example.org/t/setup-1.2.0.exe\r\n"
        "sha256=" + std::string(64, 'A') + "\r\nnotes=Nuevas gráficas\r\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, "1.2.0");
    EXPECT_EQ(info->url, "https://dl.example.org/t/setup-1.2.0.exe");
    EXPECT_EQ(info->sha256, kSha);  // lower case
    // Non-ASCII notes keep their UTF-8 text.
    EXPECT_EQ(info->notes, "Nuevas gráficas");
}

TEST(UpdateControl, AFileWithoutPackageOnlyNamesTheVersion) {
    // A version alone is a valid file: url and sha256 may both be left out, leaving nothing to
    // download.
    auto info = ParseUpdateControl("[update]\nversion=1.0.0\n");
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->url.empty());
    EXPECT_TRUE(info->sha256.empty());
}

TEST(UpdateControl, ErrorsSayWhatIsWrong) {
    struct Case {
        std::string text;
        const char* error;  // a part of the sentence
    } cases[] = {
        {"", "no section [update]"},
        {"<html><body>404 Not Found</body></html>", "no section [update]"},
        {"[other]\nversion=1.0\n", "no section [update]"},
        {"[update]\nurl=https://x/p\nsha256=" + kSha, "names no version"},
        {"[update]\nversion=\n", "names no version"},
        {"[update]\nversion=1.2-beta\n", "\"1.2-beta\" of the control file is not a dotted number"},
        {"[update]\nversion=1.0\nurl=https://x/p\n", "a package url but no sha256"},
        {"[update]\nversion=1.0\nsha256=" + kSha + "\n", "a sha256 but no package url"},
        {"[update]\nversion=1.0\nurl=setup.exe\nsha256=" + kSha, "\"setup.exe\" of the control file is not an absolute address"},
        {"[update]\nversion=1.0\nurl=https:///p\nsha256=" + kSha, "not an absolute address"},
        {"[update]\nversion=1.0\nurl=https://x/p\nsha256=abc", "64 hexadecimal digits, not \"abc\""},
        {"[update]\nversion=1.0\nurl=https://x/p\nsha256=" + std::string(63, 'a') + "g", "64 hexadecimal digits"},
    };
    // Each text must be refused with an error holding the expected phrase. An HTML error page
    // counts as a file with no [update] section.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseUpdateControl(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(UpdateVersion, DottedNumbersCompareAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int cmp;
    } cases[] = {{"1.0.0", "1.0.0", 0}, {"1.0", "1.0.0", 0},     {"1", "1.0.0.0", 0},
                 {"1.0.1", "1.0.0", 1}, {"1.10", "1.9", 1},       {"1.9.9", "2", -1},
                 {"01.002", "1.2", 0},  {"0.9.12", "0.10.0", -1}, {"4294967.0", "4294966.9", 1},
                 {" 2.0 ", "1.99", 1}};
    // Each pair is compared both ways, so swapping the arguments must flip the sign of the result.
    for (const Case& c : cases) {
        auto a = ParseVersion(c.a), b = ParseVersion(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(CompareVersions(*a, *b), c.cmp) << c.a << " vs " << c.b;
        EXPECT_EQ(CompareVersions(*b, *a), -c.cmp) << c.b << " vs " << c.a;
    }
    // Stray dots, letters, suffixes, five parts, a part as large as 1234567890, a comma and a sign
    // are all refused.
    for (const char* bad : {"", "1.", ".1", "1..2", "v1.0", "1.0-rc1", "1.2.3.4.5", "1234567890", "1,2", "-1"})
        EXPECT_FALSE(ParseVersion(bad)) << bad;
    EXPECT_TRUE(IsNewerVersion("1.0.1", "1.0.0"));
    EXPECT_FALSE(IsNewerVersion("1.0.0", "1.0.0"));
    EXPECT_FALSE(IsNewerVersion("0.9", "1.0.0"));
    // An announced version that does not parse is not newer.
    EXPECT_FALSE(IsNewerVersion("garbage", "1.0.0"));
}

TEST(UpdateAddresses, OnlyHttpsMayDeliverAPackage) {
    EXPECT_TRUE(IsSecurePackageUrl("https://dl.example.org/setup.exe"));
    // The scheme matches in any case, but a package must come over https with a host.
    EXPECT_TRUE(IsSecurePackageUrl("HTTPS://dl.example.org/setup.exe"));
    for (const char* url : {"http://dl.example.org/setup.exe", "file:///tmp/setup.exe", "ftp://x/y",
                            "https:///setup.exe", "setup.exe", "https//x/y", ""})
        EXPECT_FALSE(IsSecurePackageUrl(url)) << url;
    // A trailing slash on the base is not doubled; the control file sits at
    // version/analyse/talv_analyse.INF below the base.
    EXPECT_EQ(UpdateControlUrl("https://web.test/"),
              "https://web.test/version/analyse/talv_analyse.INF");
    EXPECT_EQ(UpdateControlUrl("file:///opt/web"), "file:///opt/web/version/analyse/talv_analyse.INF");
}

TEST(UpdateAddresses, TheControlFileComesOverHttpsOrFromThisMachine) {
    struct Case {
        const char* url;
        bool accepted;
    } cases[] = {{"https://web.example.org/version/analyse/talv_analyse.INF", true},
                 {"HTTPS://web.example.org/x.INF", true},
                 {"file:///usr/share/talvero-analyse/web/version/analyse/talv_analyse.INF", true},
                 {"file:///C:/Talvero/web/x.INF", true},
                 {"file://localhost/opt/x.INF", true},
                 {"http://web.example.org/version/analyse/talv_analyse.INF", false},
                 {"HTTP://web.example.org/x.INF", false},
                 {"https:///x.INF", false},
                 {"file://server/share/x.INF", false},  // another machine's file
                 {"ftp://web.example.org/x.INF", false},
                 {"/usr/share/talvero-analyse/web/x.INF", false},
                 {"", false}};
    // A control file is accepted over https with a host, or from a file url whose host is empty or
    // localhost, drive paths included. Plain http, other hosts, other schemes and bare paths are
    // refused.
    for (const Case& c : cases) EXPECT_EQ(IsAcceptedControlUrl(c.url), c.accepted) << c.url;
}

// Where the signed part ends: what is checked is exactly what is read afterwards.
TEST(UpdateSignedControl, TheLastSignatureLineSplitsTheFile) {
    using Fault = SignedControl::Fault;
    const std::string body = "[update]\nversion=1.1\n";
    struct Case {
        std::string file;
        Fault fault;
        std::string body;       // when None
        std::string signature;  // when None
    } cases[] = {
        {body + "signature=AAAA\n", Fault::None, body, "AAAA"},
        {body + "signature=AAAA", Fault::None, body, "AAAA"},             // no final line break
        {body + "  Signature = AAAA \r\n\r\n \n", Fault::None, body, "AAAA"},  // blanks after
        {"[update]\r\nversion=1.1\r\nsignature=AAAA\r\n", Fault::None,
         "[update]\r\nversion=1.1\r\n", "AAAA"},
        // An earlier signature line is part of what the last one signs.
        {body + "signature=old\nsignature=AAAA\n", Fault::None, body + "signature=old\n", "AAAA"},
        {"signature=AAAA\n", Fault::None, "", "AAAA"},
        {body + "signature=\n", Fault::None, body, ""},
        {body, Fault::Unsigned, "", ""},
        {"", Fault::Unsigned, "", ""},
        {body + "signatures=AAAA\n", Fault::Unsigned, "", ""},
        {body + "; signature=AAAA\n", Fault::Unsigned, "", ""},
        {body + "signature=AAAA\nurl=https://evil.example/x.exe\n", Fault::TextAfterSignature, "",
         ""},
        {body + "signature=AAAA\n[update]\n", Fault::TextAfterSignature, "", ""},
        {body + "signature=AAAA\n;\n", Fault::TextAfterSignature, "", ""},
    };
    for (const Case& c : cases) {
        // The last line whose trimmed key is signature, in any case, splits the file. The body is
        // every byte before that line, the value is trimmed, and only blank lines may follow it.
        // Commented or misspelt keys do not count, and a comment or section after the signature is
        // text.
        SignedControl s = SplitSignedControl(c.file);
        EXPECT_EQ(s.fault, c.fault) << c.file;
        // Body and signature are compared only when there is no fault.
        if (c.fault != Fault::None) continue;
        EXPECT_EQ(s.body, c.body) << c.file;
        EXPECT_EQ(s.signature, c.signature) << c.file;
    }
}

TEST(UpdateAddresses, PackageNameIsTheLastPartMadeSafe) {
    // Query and fragment are dropped, and blanks and % become _ while dots stay, so encoded
    // slashes remain inside one name. An empty name or .. gives talvero-update.bin.
    EXPECT_EQ(PackageFileName("https://x/a/setup-1.2.exe?token=1#f"), "setup-1.2.exe");
    EXPECT_EQ(PackageFileName("https://x/a/..%2F..%2Fevil.exe"), ".._2F.._2Fevil.exe");
    EXPECT_EQ(PackageFileName("https://x/"), "talvero-update.bin");
    EXPECT_EQ(PackageFileName("https://x/.."), "talvero-update.bin");
    EXPECT_EQ(PackageFileName("https://x/a b.exe"), "a_b.exe");
}

TEST(UpdateAddresses, FileAddressesGiveLocalPaths) {
    struct Case {
        const char* url;
        std::optional<std::string> path;
    } cases[] = {{"file:///opt/talvero/web/x.INF", "/opt/talvero/web/x.INF"},
                 {"file://localhost/opt/x", "/opt/x"},
                 {"file:///C:/Talvero/web/x", "C:/Talvero/web/x"},
                 {"file://C:/Talvero/web/x", "C:/Talvero/web/x"},
                 {"file:///opt/my%20web/x", "/opt/my web/x"},
                 {"file://server/share/x", std::nullopt},
                 {"http://web.test/x", std::nullopt},
                 {"/opt/x", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(FileUrlPath(c.url), c.path) << c.url;
}

// The project's version, the running version and the control file shipped in web/ agree.
TEST(UpdateVersion, ProgramVersionMatchesTheProjectAndTheShippedControlFile) {
    std::ifstream cmake(std::string(TALVERO_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << cmake.rdbuf();
    std::smatch m;
    std::string s = text.str();
    // The version is taken from the project(<name> VERSION x.y.z) call in CMakeLists.txt.
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(project\(\w+\s+VERSION\s+([0-9.]+))")));
    EXPECT_EQ(m[1].str(), kProgramVersion);

    std::ifstream inf(std::string(TALVERO_SOURCE_DIR) + "/web/version/analyse/talv_analyse.INF",
                      std::ios::binary);
    std::stringstream control;
    control << inf.rdbuf();
    const std::string shipped = control.str();
    // The shipped file must be signed, and only its body before the signature line is parsed.
    SignedControl file = SplitSignedControl(shipped);
    ASSERT_EQ(file.fault, SignedControl::Fault::None) << "sign it: scripts/sign-update-control.sh";
    std::string error;
    auto info = ParseUpdateControl(file.body, &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->version, kProgramVersion);
    // Announcing exactly the running version keeps the program from offering itself as an update.
    EXPECT_FALSE(IsNewerVersion(info->version, kProgramVersion));
}

}  // namespace
}  // namespace talvero
