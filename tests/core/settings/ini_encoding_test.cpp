// Settings files as Windows editors and earlier programs save them: every encoding is read,
// and a save writes the file back in its own encoding, mark and line ends.
#include <gtest/gtest.h>

#include <string>

#include "ini_test_folder.h"
#include "settings/ini_file.h"

namespace talvero {
namespace {

using test::IniTestFolder;
using test::ReadBytes;
using test::WriteBytes;

enum class Enc { kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be, kWindows1252 };

const char* Name(Enc e) {
    switch (e) {
        case Enc::kUtf8:
            return "UTF-8";
        case Enc::kUtf8Bom:
            return "UTF-8 with BOM";
        case Enc::kUtf16Le:
            return "UTF-16 LE";
        case Enc::kUtf16Be:
            return "UTF-16 BE";
        case Enc::kWindows1252:
            return "Windows-1252";
    }
    return "";
}

// `text` (characters below U+0800; below U+0100 for Windows-1252) as an editor saving in
// `enc` writes it, with `lineEnd` for every "\n".
std::string Bytes(std::u16string_view text, Enc enc, std::string_view lineEnd) {
    std::u16string lines;
    for (char16_t c : text) {
        if (c == u'\n')
            lines.append(lineEnd.begin(), lineEnd.end());
        else
            lines += c;
    }
    std::string out;
    auto put16 = [&](char16_t c, bool big) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += big ? hi : lo;
        out += big ? lo : hi;
    };
    switch (enc) {
        case Enc::kUtf8Bom:
            out = "\xEF\xBB\xBF";
            [[fallthrough]];
        case Enc::kUtf8:
            for (char16_t c : lines) {
                if (c < 0x80) {
                    out += static_cast<char>(c);
                } else {
                    out += static_cast<char>(0xC0 | (c >> 6));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
            break;
        case Enc::kUtf16Le:
        case Enc::kUtf16Be:
            put16(0xFEFF, enc == Enc::kUtf16Be);
            for (char16_t c : lines) put16(c, enc == Enc::kUtf16Be);
            break;
        case Enc::kWindows1252:
            for (char16_t c : lines) out += static_cast<char>(c);
            break;
    }
    return out;
}

constexpr std::u16string_view kGeo = u"; geocercas\n[Fábrica]\nname=Fábrica\nrad=150\n";

TEST(IniFileEncodings, EachEncodingIsReadAndWrittenBackAsItCame) {
    for (Enc enc : {Enc::kUtf8, Enc::kUtf8Bom, Enc::kUtf16Le, Enc::kUtf16Be, Enc::kWindows1252}) {
        for (std::string_view lineEnd : {"\r\n", "\n"}) {
            SCOPED_TRACE(std::string(Name(enc)) + (lineEnd == "\n" ? ", LF" : ", CR LF"));
            IniTestFolder folder;
            const auto path = folder / "geo.ini";
            WriteBytes(path, Bytes(kGeo, enc, lineEnd));
            IniFile geo(path);
            EXPECT_EQ(geo.ReadSections(), std::vector<std::string>{"Fábrica"});
            EXPECT_EQ(geo.ReadString("fábrica", "name", ""), "Fábrica");

            geo.Update([](IniFile::Batch& b) {
                b.WriteString("Señal", "name", "Señal");
                b.WriteString("Señal", "rad", "80");
            });
            EXPECT_EQ(
                ReadBytes(path),
                Bytes(std::u16string(kGeo) + u"\n[Señal]\nname=Señal\nrad=80\n", enc, lineEnd));
            geo.WriteString("Fábrica", "rad", "200");  // an edit in place
            EXPECT_EQ(ReadBytes(path), Bytes(u"; geocercas\n[Fábrica]\nname=Fábrica\nrad=200\n"
                                             u"\n[Señal]\nname=Señal\nrad=80\n",
                                             enc, lineEnd));
            EXPECT_EQ(IniFile(path).ReadString("Señal", "name", ""), "Señal");
        }
    }
}

// What a user types is saved whatever the file's encoding: a Windows-1252 file that must take
// a character it has no byte for becomes UTF-8 with a byte-order mark as a whole, never a mix.
TEST(IniFileEncodings, Windows1252FileTakingOtherCharactersBecomesUtf8WithMark) {
    IniTestFolder folder;
    const auto path = folder / "mar.ini";
    WriteBytes(path, Bytes(u"[Fábrica]\nname=Fábrica\n", Enc::kWindows1252, "\r\n"));
    IniFile mar(path);
    mar.WriteString("Łódź", "name", "Łódź");
    const std::u16string both = u"[Fábrica]\nname=Fábrica\n\n[Łódź]\nname=Łódź\n";
    EXPECT_EQ(ReadBytes(path), Bytes(both, Enc::kUtf8Bom, "\r\n"));
    // It stays so: the next save does not go back to Windows-1252.
    mar.EraseSection("Łódź");
    EXPECT_EQ(ReadBytes(path), Bytes(u"[Fábrica]\nname=Fábrica\n\n", Enc::kUtf8Bom, "\r\n"));
    EXPECT_EQ(IniFile(path).ReadSections(), std::vector<std::string>{"Fábrica"});
}

// Earlier versions appended UTF-8 to any file: in a Windows-1252 file such lines still read as
// they did, and the next save makes the file Windows-1252 throughout.
TEST(IniFileEncodings, Windows1252FileWithLinesAnEarlierVersionAppendedInUtf8) {
    IniTestFolder folder;
    const auto path = folder / "geo.ini";
    WriteBytes(path,
               "[F\xE1"
               "brica]\r\nname=F\xE1"
               "brica\r\n\r\n[Se\xC3\xB1"
               "al]\r\nname=Se\xC3\xB1"
               "al\r\n");
    IniFile geo(path);
    EXPECT_EQ(geo.ReadSections(), (std::vector<std::string>{"Fábrica", "Señal"}));
    EXPECT_EQ(geo.ReadString("Señal", "name", ""), "Señal");
    geo.WriteString("Fábrica", "rad", "150");
    EXPECT_EQ(ReadBytes(path), Bytes(u"[Fábrica]\nname=Fábrica\nrad=150\n\n[Señal]\nname=Señal\n",
                                     Enc::kWindows1252, "\r\n"));
}

TEST(IniFileEncodings, NewFileIsUtf8WithThePlatformsLineEnd) {
    IniTestFolder folder;
    IniFile geo(folder / "geo.ini");
    geo.WriteString("Señal", "name", "Señal");
    EXPECT_EQ(ReadBytes(geo.path()), Bytes(u"[Señal]\nname=Señal\n", Enc::kUtf8, kIniLineEnd));
    // An empty file has no line end of its own either.
    WriteBytes(geo.path(), "");
    geo.WriteString("a", "k", "1");
    EXPECT_EQ(ReadBytes(geo.path()), Bytes(u"[a]\nk=1\n", Enc::kUtf8, kIniLineEnd));
}

// UTF-16 without a byte-order mark (or no text at all): no reading would be right, and a save
// would mix encodings, so the file reads as empty and is never written.
TEST(IniFileEncodings, TextWithNulAndNoMarkIsNeverOverwritten) {
    IniTestFolder folder;
    const auto path = folder / "config.ini";
    const std::string unmarked = Bytes(u"[lang]\nen=1\n", Enc::kUtf16Le, "\r\n").substr(2);
    WriteBytes(path, unmarked);
    IniFile ini(path);
    EXPECT_TRUE(ini.ReadSections().empty());
    try {
        ini.WriteString("lang", "es", "1");
        FAIL() << "written";
    } catch (const IniWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("encoding"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(path), unmarked);
}

// Mixed line ends are made one: the first line's.
TEST(IniFileEncodings, TheFirstLineEndIsTheFilesLineEnd) {
    IniTestFolder folder;
    const auto path = folder / "geo.ini";
    WriteBytes(path, "[a]\r\nk=1\nj=2\r\n");
    IniFile(path).WriteString("a", "k", "3");
    EXPECT_EQ(ReadBytes(path), "[a]\r\nk=3\r\nj=2\r\n");
}

}  // namespace
}  // namespace talvero
