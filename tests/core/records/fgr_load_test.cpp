#include "records/fgr_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../settings/ini_test_folder.h"
#include "../test_support.h"
#include "records/record_fields.h"
#include "records/selection.h"
#include "records/text_lines.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;
using test::Header;
using test::Join;
using test::Raw;

std::vector<std::string> File(std::vector<std::string> data) {
    auto lines = Header();
    lines.insert(lines.end(), data.begin(), data.end());
    return lines;
}

// Counters start at 500 and times step 90 seconds from 08:00:00; for example i=3 gives s=270, so
// "08:04:30", and i=40 gives s=3600, so "09:00:00".
std::vector<std::string> Minutes(int n, const std::string& date = "15/03/2012") {
    std::vector<std::string> d;
    for (int i = 0; i < n; ++i) {
        int s = i * 90;
        char t[16];
        std::snprintf(t, sizeof t, "%02d:%02d:%02d", 8 + s / 3600, s / 60 % 60, s % 60);
        d.push_back(Raw(500 + i, date, t));
    }
    return d;
}

// A refused load records a non-fatal failure and returns an empty LoadedFile, so the test goes on
// and its later size assertions stop it; callers bind the returned temporary to a const reference,
// which keeps it alive for the test.
LoadedFile Ok(LoadResult r) {
    if (auto* e = std::get_if<LoadError>(&r)) {
        ADD_FAILURE() << e->Summary();
        return {};
    }
    return std::move(std::get<LoadedFile>(r));
}

// Every line of `bytes` read `piece` bytes at a time, each cut to `keep` characters and
// followed by its whole length when it was cut.
std::vector<std::string> ReadLines(std::string_view bytes, size_t piece, size_t keep = std::string::npos) {
    // The encoding is chosen once for the whole source by SurveyText before any line is read, and
    // then handed to the reader.
    StringSource source(bytes, piece);
    LineReader reader(source, SurveyText(source).encoding, keep);
    std::vector<std::string> lines;
    TextLine line;
    while (reader.Next(line)) {
        lines.emplace_back(line.text);
        // A cut line shows its kept start plus its full length, e.g. "abcdefgh" with keep 4 reads
        // as "abcd…8".
        if (line.length != line.text.size()) lines.back() += "…" + std::to_string(line.length);
    }
    return lines;
}

// The encoding is the whole file's, and no line end, character or surrogate pair is broken
// where a piece of the file ends.
TEST(TextLines, LineEndsAndEncodingsOnEveryPieceEdge) {
    using L = std::vector<std::string>;
    // The byte count is given explicitly because the bytes contain zeros, which would end a plain
    // C-string construction early.
    const std::string utf16le("\xFF\xFE" "a\0\r\0\n\0\xF1\0\r\0" "\x3D\xD8\x00\xDE" "\x3D\xD8" "z", 19);
    const std::string utf16be("\xFE\xFF" "\0a\0\r\0\n\0\xF1\0\n" "\xD8\x3D\xDE\x00", 16);
    const struct Case {
        std::string bytes;
        L lines;
    } cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\r\nb\r\r\n", {"a", "", "b", ""}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"Compa\xF1\xED" "a \x80\r\n", {"Compañía €"}},                 // Windows-1252
        {"Compañía €\r\nañ", {"Compañía €", "añ"}},                      // UTF-8 kept
        {"ñ\n" + std::string(70000, 'x') + "\n\xF1", {"Ã±", std::string(70000, 'x'), "ñ"}},  // one byte decides
        {"\xEF\xBB\xBF" "abc\r\nd", {"abc", "d"}},                       // UTF-8 mark
        {utf16le, {"a", "ñ", "😀\xEF\xBF\xBD"}},  // an unpaired surrogate and an odd byte at the end
        {utf16be, {"a", "ñ", "😀"}},
    };
    // A piece size of 1 puts a piece edge between every pair of bytes, so each line end and
    // multi-byte sequence is split at least once; 1 << 16 reads most cases whole.
    for (const Case& c : cases)
        for (size_t piece : {1, 2, 3, 5, 1 << 16}) EXPECT_EQ(ReadLines(c.bytes, piece), c.lines) << c.bytes << " in pieces of " << piece;
}

// With keep 4, a lone "\r" still ends "xy", and the final 100000-character line with no line end
// still comes out, cut to "zzzz" with its length.
TEST(TextLines, LongLinesKeepTheirStartAndLength) {
    for (size_t piece : {1, 3, 1 << 16}) {
        EXPECT_EQ(ReadLines("abcdefgh\r\nxy\rabcd\n" + std::string(100000, 'z'), piece, 4),
                  (std::vector<std::string>{"abcd…8", "xy", "abcd", "zzzz…100000"}))
            << piece;
    }
}

// Header plus 3 data lines makes 30 lines, which is refused as TooFewLines; header plus 4 loads,
// with time[3] at 90 × 3 = 270 seconds after 08:00.
TEST(FgrLoad, SizeLimitCountsLinesAfterRepair) {
    auto r30 = LoadFgr(Join(File(Minutes(3))), "/d/x.fgr");
    ASSERT_TRUE(std::holds_alternative<LoadError>(r30));
    EXPECT_EQ(std::get<LoadError>(r30).kind, LoadError::Kind::TooFewLines);
    EXPECT_EQ(std::get<LoadError>(r30).lineCount, 30u);
    const auto& f = Ok(LoadFgr(Join(File(Minutes(4))), "/d/x.fgr"));
    ASSERT_EQ(f.table.size(), 4u);
    EXPECT_EQ(DateTimeToText(f.table.time[0]), "15/03/2012 08:00:00");
    EXPECT_EQ(DateTimeToText(f.table.time[3]), "15/03/2012 08:04:30");
    EXPECT_EQ(f.fileName, "x.fgr");
    // An empty text is refused rather than giving an empty table.
    EXPECT_TRUE(std::holds_alternative<LoadError>(LoadFgr("", "/d/empty.fgr")));
}

// "\r\r\n" after every line reads as a blank line after each real one, which is the double spacing
// the loader must undo.
TEST(FgrLoad, DoubleSpacedLoadsLikeSingleSpaced) {
    auto single = File(Minutes(6));
    std::string doubled;
    for (const auto& l : single) doubled += l + "\r\r\n";
    const auto& a = Ok(LoadFgr(Join(single), "/d/a.fgr"));
    const auto& b = Ok(LoadFgr(doubled, "/d/a.fgr"));
    EXPECT_EQ(a.header, b.header);
    EXPECT_EQ(a.table.time, b.table.time);
    EXPECT_EQ(a.table.level, b.table.level);
    EXPECT_EQ(b.header[26], "");
    // The records name the file's own lines, which the blank lines doubled.
    EXPECT_EQ(a.table.fileLine[0], 28u);
    EXPECT_EQ(b.table.fileLine[0], 55u);
    EXPECT_EQ(b.headerFileLine[3], 7u);
}

// A file read in small pieces loads as it does whole: repairs, damaged and overlong lines,
// line numbers.
TEST(FgrLoad, PiecesOfTheFileLoadAsTheWhole) {
    // Index 30 gets a bad tank 1 field, index 33 gets 3000 extra digits and becomes overlong, and
    // index 5 gets Windows-1252 bytes, so one file exercises decoding, both kinds of damage and
    // line numbering.
    auto lines = File(Minutes(40));
    lines[30] = Raw(503, "15/03/2012", "08:04:30", "12x.0,3.0,0.0");
    lines[33] += "," + std::string(3000, '9');
    lines[5] = "Empresa: Compa\xF1\xED" "a";
    std::string doubled;
    for (const auto& l : lines) doubled += l + "\r\r\n";
    // Both the single-spaced and the doubled bytes must give two damaged lines and match their own
    // whole load at piece sizes 1, 7 and 1000.
    for (const std::string& bytes : {Join(lines), doubled}) {
        const LoadedFile whole = Ok(LoadFgr(bytes, "/d/a.fgr"));
        ASSERT_EQ(whole.damaged.size(), 2u);
        for (size_t piece : {1, 7, 1000}) {
            StringSource source(bytes, piece);
            const LoadedFile f = Ok(LoadFgrText(source, "/d/a.fgr"));
            EXPECT_EQ(f.header, whole.header);
            EXPECT_EQ(f.headerFileLine, whole.headerFileLine);
            EXPECT_EQ(f.table.fileLine, whole.table.fileLine);
            EXPECT_EQ(f.table.level, whole.table.level);
            EXPECT_EQ(f.table.time, whole.table.time);
            ASSERT_EQ(f.damaged.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(f.damaged[i].line, whole.damaged[i].line);
                EXPECT_EQ(f.damaged[i].text, whole.damaged[i].text);
            }
        }
        EXPECT_EQ(whole.header[5], "Empresa: Compañía");
        EXPECT_EQ(whole.damaged[1].field, "record line");
    }
}

// A blank line inside the data and one at the end are dropped without being listed as damaged,
// while the blank header line at index 5 is kept, so the header still has kFirstDataLine lines.
TEST(FgrLoad, BlankDataLinesGoButLine1DecidesTheHeaderRepair) {
    auto lines = File(Minutes(5));
    lines.insert(lines.begin() + 29, "");
    lines[5] = "";  // a blank header line stays: line 1 is not empty
    lines.push_back("");
    const auto& f = Ok(LoadFgr(Join(lines), "/d/a.fgr"));
    EXPECT_EQ(f.header[5], "");
    EXPECT_EQ(f.header.size(), kFirstDataLine);
    EXPECT_EQ(f.table.size(), 5u);
    EXPECT_TRUE(f.damaged.empty());
}

// Grid times come from the record's position, not from the unit's clock: index 40 is 40 × 90 =
// 3600 s after 08:00, so 09:00:00; index 10 is 900 s, so 08:15:00; datef for index 44 is 3960 s,
// so 09:06:00.
TEST(FgrLoad, RecordsSitOnTheNinetySecondGridWhateverTheUnitWrote) {
    auto data = Minutes(45);
    data[10] = Raw(3, "15/03/2012", "23:59:59");   // drift and a counter jump
    data[20] = Raw(7, "16/07/2013", "01:02:03");
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    EXPECT_EQ(DateTimeToText(f.table.time[40]), "15/03/2012 09:00:00");
    EXPECT_EQ(DateTimeToText(f.table.time[10]), "15/03/2012 08:15:00");
    // The unit's own times and counters stay beside the grid.
    EXPECT_EQ(DateTimeToText(f.table.ownTime[20]), "16/07/2013 01:02:03");
    EXPECT_EQ(f.table.counter[10], 3);
    EXPECT_DOUBLE_EQ(f.datef, EncodeDateTime(2012, 3, 15, 9, 6, 0));
    EXPECT_EQ(f.resetLabel, "No hubo reseto de la fecha");
    EXPECT_FALSE(f.pdate);
}

// The first two lines carry 01/01/2000 dates, yet datei is derived from the later 2012 dates, and
// the label names the reset date.
TEST(FgrLoad, StartTimeOfAResetFileComesFromTheFirstRealDate) {
    std::vector<std::string> data = {
        Raw(0, "01/01/2000", "00:00:00"), Raw(1, "01/01/2000", "00:01:30"),
        Raw(99, "20/05/2012", "10:00:00"), Raw(100, "20/05/2012", "10:01:30")};
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    EXPECT_EQ(DateTimeToText(f.datei), "20/05/2012 07:30:00");
    EXPECT_TRUE(f.pdate);
    EXPECT_EQ(f.resetLabel, "Hubo reseto de la fecha a las 01/01/2000 00:00");

    // With 02/01/2000 as the first date, datei is that date as it stands.
    data[0] = Raw(0, "02/01/2000", "00:00:00");
    EXPECT_EQ(DateTimeToText(Ok(LoadFgr(Join(File(data)), "/d/a.fgr")).datei), "02/01/2000");

    std::vector<std::string> all2000 = {Raw(5, "01/01/2000", "00:00:00"), Raw(6, "03/01/2000", "00:01:30"),
                                        Raw(7, "01/01/2000", "00:03:00"), Raw(8, "05/06/2000", "00:04:30")};
    // When every date is in 2000, datei is the first line's 01/01/2000.
    EXPECT_EQ(DateTimeToText(Ok(LoadFgr(Join(File(all2000)), "/d/a.fgr")).datei), "01/01/2000");
}

// The reset at index 3 is reported with the time of index 2 (08:03), and datei stays the first
// line's 08:00.
TEST(FgrLoad, ResetReportNamesTheSampleBeforeTheFirstResetDate) {
    auto data = Minutes(6);
    data[3] = Raw(0, "01/01/2000", "00:00:00");
    data[4] = Raw(1, "01/01/2000", "00:01:30");
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    EXPECT_TRUE(f.pdate);
    EXPECT_EQ(f.resetLabel, "Hubo reseto de la fecha a las 15/03/2012 08:03");
    EXPECT_DOUBLE_EQ(f.datei, EncodeDateTime(2012, 3, 15, 8, 0, 0));
}

// A damaged line no longer sinks the file: it is left out, listed with its file line, the field
// and the field's whole text, and the records after it close the gap on the grid.
TEST(FgrLoad, DamagedLinesAreLeftOutAndListed) {
    // Index 4 has an unreadable time field and index 6 has a bad tank 1 field, so two of eight
    // lines are dropped and six rows remain.
    auto data = Minutes(8);
    data[4] = "504,15/03/2012,8h04,123.4";
    data[6] = Raw(506, "15/03/2012", "08:09:00", "12x.0,0.0,0.0");
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/camion.fgr"));
    ASSERT_EQ(f.table.size(), 6u);
    ASSERT_EQ(f.damaged.size(), 2u);
    EXPECT_EQ(f.damaged[0].line, 32);
    EXPECT_EQ(f.damaged[0].field, "date and time");
    EXPECT_EQ(f.damaged[0].text, "15/03/2012,8h04,123");
    EXPECT_EQ(f.damaged[1].line, 34);
    EXPECT_EQ(f.damaged[1].field, "tank 1");
    EXPECT_EQ(f.damaged[1].text, "12x.0");
    EXPECT_EQ(f.table.fileLine[4], 33u);
    EXPECT_EQ(f.table.counter[4], 505);
    // Record 5 (the line after the first damaged one) takes the next slot of the grid.
    EXPECT_EQ(DateTimeToText(f.table.time[4]), "15/03/2012 08:06:00");
    // datef is the sixth row's slot: 5 × 90 = 450 s after 08:00.
    EXPECT_EQ(DateTimeToText(f.datef), "15/03/2012 08:07:30");

    // In a double-spaced file the line number is still the file's own.
    std::string doubled;
    for (const auto& l : File(data)) doubled += l + "\r\r\n";
    EXPECT_EQ(Ok(LoadFgr(doubled, "/d/c.fgr")).damaged[0].line, 63);

    // An empty or damaged first data line: the next line starts the file.
    auto first = File(Minutes(6));
    first[27] = "";
    const auto& g = Ok(LoadFgr(Join(first), "/d/c.fgr"));
    ASSERT_EQ(g.damaged.size(), 1u);
    EXPECT_EQ(g.damaged[0].line, 28);
    EXPECT_EQ(DateTimeToText(g.datei), "15/03/2012 08:01:30");
}

TEST(FgrLoad, AFileOfMostlyDamagedLinesIsRefusedNamingTheFirst) {
    auto data = Minutes(9);
    for (int i : {1, 3, 5, 6, 8}) data[static_cast<size_t>(i)] = Raw(500 + i, "15/03/2012", "08:00:00", "1,2");
    auto r = LoadFgr(Join(File(data)), "/d/camion.fgr");
    ASSERT_TRUE(std::holds_alternative<LoadError>(r));
    const auto& e = std::get<LoadError>(r);
    EXPECT_EQ(e.kind, LoadError::Kind::Conversion);
    EXPECT_EQ(e.line, 29);
    ASSERT_TRUE(e.conversion);
    EXPECT_EQ(e.conversion->source(), "camion.fgr");
    EXPECT_EQ(e.conversion->line(), 29);
    // Half of them damaged still loads.
    data[8] = Minutes(9)[8];
    auto half = LoadFgr(Join(File(data)), "/d/camion.fgr");
    ASSERT_TRUE(std::holds_alternative<LoadedFile>(half));
    EXPECT_EQ(std::get<LoadedFile>(half).damaged.size(), 4u);

    // Too few good records left to analyse.
    auto few = Minutes(6);
    // Three damaged of six leave three rows, under the four that a load needs, so the result is
    // TooFewLines rather than Conversion.
    for (int i : {0, 1, 2}) few[static_cast<size_t>(i)] = "x";
    auto tooFew = LoadFgr(Join(File(few)), "/d/camion.fgr");
    ASSERT_TRUE(std::holds_alternative<LoadError>(tooFew));
    EXPECT_EQ(std::get<LoadError>(tooFew).kind, LoadError::Kind::TooFewLines);
}

TEST(FgrLoad, FileNameOnlyTakesThePartAfterTheLastSeparator) {
    // Both backslash and slash count as separators; a path with no separator gives an empty name.
    EXPECT_EQ(FileNameOnly("C:\\datos\\camion.fgr"), "camion.fgr");
    EXPECT_EQ(FileNameOnly("/home/u/camion 1.fgr"), "camion 1.fgr");
    EXPECT_EQ(FileNameOnly("camion.fgr"), "");
}

// The window hands over the chosen path as UTF-8, whatever the platform's own code page.
TEST(FgrLoad, FileIsReadFromItsUtf8Path) {
    test::IniTestFolder folder;
    // Copies the char8_t code units into a std::string byte for byte, which is the UTF-8 text
    // LoadFgrFile takes.
    auto text = [](const std::u8string& utf8) { return std::string(utf8.begin(), utf8.end()); };
    for (const std::u8string name : {u8"camión ñ.fgr", u8"日本.fgr"}) {
        const fs::path file = folder.path() / name;
        // The file is created through fs::path built from the UTF-8 name, so it exists under the
        // real name on every platform.
        std::ofstream(file, std::ios::binary) << Join(File(Minutes(4)));
        const LoadedFile f = Ok(LoadFgrFile(text(file.u8string())));
        EXPECT_EQ(f.table.size(), 4u) << text(name);
        EXPECT_EQ(f.fileName, text(name));
    }
}

TEST(FgrLoad, EveryFieldIsConvertedOnceByTheAccessorsRules) {
    // Sequence numbers shorter and longer than the records' own, drift and a blank data line.
    std::vector<std::string> data = Minutes(6);
    // A six-digit counter, an own time one second off the grid, and full tank, status, speed and
    // position fields on index 3; index 5 gets counter 1.
    data[3] = Raw(123456, "15/03/2012", "08:04:31", "12.9,3.5,0.4", "110100000011", "27.0",
                  "1932.400,S,09907.500,E");
    data[5] = Raw(1, "15/03/2012", "08:07:30");
    data.insert(data.begin() + 4, "");
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    ASSERT_EQ(f.table.size(), 6u);
    const RecordRows rows(f.table);
    EXPECT_EQ(rows.Tank1(3), RecordTank1(data[3]));
    EXPECT_EQ(rows.Tank2(3), 3);
    // The tank texts 12.9, 3.5 and 0.4 are read as 12, 3 and 0, giving a level of 15.
    EXPECT_EQ(rows.Level(3), 12 + 3 + 0);
    EXPECT_EQ(rows.Status(3, StatusFlag::PowerCut), 1);
    EXPECT_EQ(rows.Status(3, StatusFlag::Ignition), 1);
    EXPECT_EQ(rows.Status(3, StatusFlag::Engine), 1);
    EXPECT_EQ(rows.Status(3, StatusFlag::VoltSensor), 0);
    EXPECT_EQ(rows.Status(3, StatusFlag::Tank2Cut), 1);
    EXPECT_EQ(rows.Status(3, StatusFlag::Tank3Cut), 1);
    EXPECT_DOUBLE_EQ(rows.Speed(3), RecordSpeed(data[3]));
    EXPECT_EQ(rows.LatLngText(3), RecordLatLng(data[3]));
    // 1932.400,S gives −(19 + 32.4/60) = −19.54, and 09907.500,E gives 99 + 7.5/60 = 99.125.
    EXPECT_EQ(rows.LatLngText(3), "-19.54,99.125");
    EXPECT_EQ(f.table.counter[3], 123456);
    EXPECT_EQ(DateTimeToText(f.table.ownTime[3]), "15/03/2012 08:04:31");
    EXPECT_EQ(DateTimeToText(f.table.time[3]), "15/03/2012 08:04:30");
    EXPECT_EQ(f.table.fileLine[4], 33u);  // after the blank line
}

TEST(Selection, DayAndPeriodKeepTheUnitsOwnTimes) {
    std::vector<std::string> data = {
        Raw(1, "10/03/2012", "22:00:00"), Raw(2, "11/03/2012", "00:00:00"),
        Raw(3, "11/03/2012", "00:00:00"), Raw(9, "11/03/2012", "23:59:59"),
        Raw(10, "01/01/2000", "00:00:00"), Raw(11, "12/03/2012", "06:00:00")};
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    // Any time on 11/03 selects that day: three rows, whose time column holds the unit's own
    // times, from midnight to 23:59:59.
    const RecordTable day = SelectDay(f.table, EncodeDateTime(2012, 3, 11, 15, 0, 0));
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(DateTimeToText(day.time[0]), "11/03/2012");
    EXPECT_EQ(day.counter[0], 2);
    EXPECT_EQ(DateTimeToText(day.time[2]), "11/03/2012 23:59:59");

    // Reversed bounds give the same selection; five of six rows fall in 10–12/03, all but the 2000
    // one.
    const RecordTable a = SelectPeriod(f.table, EncodeDate(2012, 3, 12), EncodeDate(2012, 3, 10));
    const RecordTable b = SelectPeriod(f.table, EncodeDate(2012, 3, 10), EncodeDate(2012, 3, 12));
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.size(), 5u);
    EXPECT_EQ(SelectDay(f.table, EncodeDate(2000, 1, 1)).size(), 1u);
    // A day with no samples throws EmptySelectionError instead of returning an empty table.
    EXPECT_THROW(SelectDay(f.table, EncodeDate(2012, 3, 13)), EmptySelectionError);
    try {
        SelectPeriod(f.table, EncodeDate(2012, 4, 2), EncodeDate(2012, 4, 1));
        ADD_FAILURE() << "no samples there";
    } catch (const EmptySelectionError& e) {
        // The message gives the earlier date first, even though the call passed the bounds
        // reversed.
        EXPECT_STREQ(e.what(), "no samples from 01/04/2012 to 02/04/2012");
    }
}

}  // namespace
}  // namespace talvero
