/*
 * Tests the settings layer over an IniFile. WriteMissingSections adds whichever of the four
 * sections lang, tank, vehi and map the file lacks, with their default keys, and leaves present
 * sections and the file's bytes alone. The Settings readers fall back to a default for each key
 * and see writes made through another handle. WriteSetting inside an IniFile::Batch writes values
 * that read back. Each test works in its own IniTestFolder, so no file outlives it.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "ini_test_folder.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;
using test::IniTestFolder;
using test::IniText;
using test::ReadBytes;
using test::WriteBytes;

// A missing file counts as a first start: all four sections are written in this order, each after
// a blank line, with the line end IniText uses by default.
TEST(Settings, FirstStartWritesTheFourSectionsWithTheirDefaults) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    WriteMissingSections(ini);
    EXPECT_EQ(ReadBytes(ini.path()),
              IniText({"[lang]", "es=1", "en=0", "fr=0", "", "[tank]", "cons=90", "dis=50", "",
                       "[vehi]", "type=0", "", "[map]", "la=23", "lo=-102", "zoom=5", "volt=0"}));
}

// Section names match without regard to case, so [TANK] counts as tank. It is neither added again
// nor given its missing dis key, and the empty [map] stays empty.
TEST(Settings, ExistingSectionIsNotCompleted) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    WriteBytes(ini.path(), "[TANK]\ncons=120\n[map]\n");
    WriteMissingSections(ini);

    // Only lang and vehi are missing, so they are appended after the sections already there.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"TANK", "map", "lang", "vehi"}));
    EXPECT_EQ(ini.ReadSection("tank"), std::vector<std::string>{"cons"});
    EXPECT_TRUE(ini.ReadSection("map").empty());
    // The readers fill the gaps themselves: cons comes from the file, while dis and zoom come from
    // their defaults.
    Settings settings(ini);
    EXPECT_EQ(settings.RefillMinimum(), 120);
    EXPECT_EQ(settings.DropMinimum(), 50);
    EXPECT_EQ(settings.MapZoom(), 5);
}

TEST(Settings, LaterStartChangesNothing) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    // Every section is present, even the empty ones, so the file must keep its CRLF ends and the
    // blanks around = byte for byte.
    WriteBytes(ini.path(), "[lang]\r\nes = 0\r\n[tank]\r\n[vehi]\r\n[map]\r\n");
    WriteMissingSections(ini);
    EXPECT_EQ(ReadBytes(ini.path()), "[lang]\r\nes = 0\r\n[tank]\r\n[vehi]\r\n[map]\r\n");
}

// A config.ini saved as "Unicode" by a Windows editor: its settings count, and the sections a
// first start adds go in as UTF-16 too.
TEST(Settings, Utf16ConfigIsReadAndCompletedInUtf16) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    // Builds UTF-16 little-endian text with its byte-order mark by following each ASCII byte with
    // a zero byte.
    auto utf16 = [](std::string_view ascii) {
        std::string out = "\xFF\xFE";
        for (char c : ascii) out += c, out += '\0';
        return out;
    };
    const std::string lang = "[lang]\r\nes=0\r\nen=1\r\nfr=0\r\n";
    WriteBytes(ini.path(), utf16(lang));
    EXPECT_TRUE(Settings(ini).LangEn());
    WriteMissingSections(ini);
    // The appended sections are expected in UTF-16 with CRLF ends, set off from [lang] by a blank
    // line.
    EXPECT_EQ(ReadBytes(ini.path()),
              utf16(lang + IniText({"", "[tank]", "cons=90", "dis=50", "", "[vehi]", "type=0", "",
                                    "[map]", "la=23", "lo=-102", "zoom=5", "volt=0"},
                                   "\r\n")));
    // A second run must find all four sections in the UTF-16 text and write nothing.
    const std::string complete = ReadBytes(ini.path());
    WriteMissingSections(ini);
    EXPECT_EQ(ReadBytes(ini.path()), complete);
    EXPECT_TRUE(Settings(ini).LangEn());
    EXPECT_EQ(Settings(ini).RefillMinimum(), 90);
}

// Each reader with its key: the default on an empty file, and the value it makes of a text.
TEST(Settings, ReadersTakeTheirKeyOrTheirDefault) {
    // read returns double so that one table covers the int, bool and double readers. The rows show
    // that en=2 reads as true, that dis=x falls back to 50, and that IsTruck is true when type is
    // absent or 0 but false for 1.
    struct Case {
        const char* section;
        const char* key;
        std::function<double(const Settings&)> read;
        double fallback;
        const char* text;
        double value;
    } cases[] = {
        {"lang", "es", &Settings::LangEs, 1, "0", 0},
        {"lang", "en", &Settings::LangEn, 0, "2", 1},
        {"lang", "fr", &Settings::LangFr, 0, "1", 1},
        {"tank", "cons", &Settings::RefillMinimum, 90, "41", 41},
        {"tank", "dis", &Settings::DropMinimum, 50, "x", 50},
        {"vehi", "type", &Settings::VehicleType, 0, "-1", -1},
        {"vehi", "type", &Settings::IsTruck, 1, "1", 0},
        {"vehi", "type", &Settings::IsTruck, 1, "0", 1},
        {"map", "la", &Settings::MapLatitude, 23, "19.4326", 19.4326},
        {"map", "lo", &Settings::MapLongitude, -102, "-99.1332", -99.1332},
        {"map", "zoom", &Settings::MapZoom, 5, "15", 15},
        {"map", "volt", &Settings::VoltSensor, 0, "1", 1},
    };
    for (const auto& c : cases) {
        IniTestFolder folder;
        IniFile ini(folder / "config.ini");
        // One Settings object serves both reads, while the write goes through a separate IniFile.
        // The second read can only pass if Settings takes the value from disk.
        const Settings settings(ini);
        EXPECT_DOUBLE_EQ(c.read(settings), c.fallback) << c.section << "/" << c.key;
        // Written by another handle: nothing is cached.
        IniFile(ini.path()).WriteString(c.section, c.key, c.text);
        EXPECT_DOUBLE_EQ(c.read(settings), c.value) << c.section << "/" << c.key << "=" << c.text;
    }
}

TEST(Settings, WrittenSettingsReadBack) {
    IniTestFolder folder;
    IniFile ini(folder / "config.ini");
    WriteMissingSections(ini);
    // All four writes go through one batch on a file that already holds the defaults.
    ini.Update([](IniFile::Batch& b) {
        WriteSetting(b, setting::kRefillMinimum, 41);
        WriteSetting(b, setting::kDropMinimum, 45);
        WriteSetting(b, setting::kMapLatitude, 19.4326);
        WriteSetting(b, setting::kVoltSensor, true);
    });
    const Settings settings(ini);
    EXPECT_EQ(settings.RefillMinimum(), 41);
    EXPECT_EQ(settings.DropMinimum(), 45);
    // The latitude is stored as its shortest decimal text.
    EXPECT_EQ(ini.Read("map", "la"), "19.4326");
    EXPECT_TRUE(settings.VoltSensor());
    // Rewriting la does not move it: the map keys keep their first-start order.
    EXPECT_EQ(ini.ReadSection("map"), (std::vector<std::string>{"la", "lo", "zoom", "volt"}));
}

}  // namespace
}  // namespace talvero
