#include "records/fgr_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../settings/ini_test_folder.h"
#include "../test_support.h"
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

LoadedFile Ok(LoadResult r) {
    if (auto* e = std::get_if<LoadError>(&r)) {
        ADD_FAILURE() << e->message;
        return {};
    }
    return std::move(std::get<LoadedFile>(r));
}

TEST(TextLines, LineEndsAndEncodings) {
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\r\nb\r\r\n"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(SplitLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(DecodeToUtf8("Compa\xF1\xED" "a \x80"), "Compañía €");           // Windows-1252
    EXPECT_EQ(DecodeToUtf8("Compañía"), "Compañía");                         // UTF-8 kept
    EXPECT_EQ(DecodeToUtf8("\xEF\xBB\xBF" "abc"), "abc");                    // UTF-8 mark
    EXPECT_EQ(DecodeToUtf8(std::string("\xFF\xFE" "a\0\xF1\0", 6)), "añ");   // UTF-16 LE
    EXPECT_EQ(DecodeToUtf8(std::string("\xFE\xFF\0a\0\xF1", 6)), "añ");      // UTF-16 BE
}

TEST(FgrLoad, SizeLimitCountsLinesAfterRepair) {
    auto r30 = LoadFgr(Join(File(Minutes(3))), "/d/x.fgr");
    ASSERT_TRUE(std::holds_alternative<LoadError>(r30));
    EXPECT_EQ(std::get<LoadError>(r30).message, "¡Analisis Cancelado: insuficiente datos (30 lineas)!");
    const auto& f = Ok(LoadFgr(Join(File(Minutes(4))), "/d/x.fgr"));
    ASSERT_EQ(f.list.size(), 4u);
    EXPECT_EQ(f.list[0].substr(0, 22), "1,15/03/2012,08:00:00,");
    EXPECT_EQ(f.list[3].substr(0, 22), "4,15/03/2012,08:04:30,");
    EXPECT_EQ(f.fileName, "x.fgr");
    EXPECT_TRUE(std::holds_alternative<LoadError>(LoadFgr("", "/d/empty.fgr")));
}

TEST(FgrLoad, DoubleSpacedLoadsLikeSingleSpaced) {
    auto single = File(Minutes(6));
    std::string doubled;
    for (const auto& l : single) doubled += l + "\r\r\n";
    const auto& a = Ok(LoadFgr(Join(single), "/d/a.fgr"));
    const auto& b = Ok(LoadFgr(doubled, "/d/a.fgr"));
    EXPECT_EQ(a.listall, b.listall);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(b.listall[26], "");
}

TEST(FgrLoad, BlankDataLinesGoButLine1DecidesTheHeaderRepair) {
    auto lines = File(Minutes(5));
    lines.insert(lines.begin() + 29, "");
    lines[5] = "";  // a blank header line stays: line 1 is not empty
    lines.push_back("");
    const auto& f = Ok(LoadFgr(Join(lines), "/d/a.fgr"));
    EXPECT_EQ(f.listall[5], "");
    EXPECT_EQ(f.listall.size(), 32u);
    EXPECT_EQ(f.list.size(), 5u);
}

TEST(FgrLoad, RecordsSitOnTheNinetySecondGridWhateverTheUnitWrote) {
    auto data = Minutes(45);
    data[10] = Raw(3, "15/03/2012", "23:59:59");   // drift and a counter jump
    data[20] = Raw(7, "16/07/2013", "01:02:03");
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    EXPECT_EQ(f.list[40].substr(0, 23), "41,15/03/2012,09:00:00,");
    EXPECT_EQ(f.list[10].substr(0, 23), "11,15/03/2012,08:15:00,");
    EXPECT_DOUBLE_EQ(f.datef, EncodeDateTime(2012, 3, 15, 9, 6, 0));
    EXPECT_EQ(f.resetLabel, "No hubo reseto de la fecha");
    EXPECT_FALSE(f.pdate);
}

TEST(FgrLoad, StartTimeOfAResetFileComesFromTheFirstRealDate) {
    std::vector<std::string> data = {
        Raw(0, "01/01/2000", "00:00:00"), Raw(1, "01/01/2000", "00:01:30"),
        Raw(99, "20/05/2012", "10:00:00"), Raw(100, "20/05/2012", "10:01:30")};
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    EXPECT_EQ(DateTimeToText(f.datei), "20/05/2012 07:30:00");
    EXPECT_TRUE(f.pdate);
    EXPECT_EQ(f.resetLabel, "Hubo reseto de la fecha a las 01/01/2000 00:00");

    data[0] = Raw(0, "02/01/2000", "00:00:00");
    EXPECT_EQ(DateTimeToText(Ok(LoadFgr(Join(File(data)), "/d/a.fgr")).datei), "02/01/2000");

    std::vector<std::string> all2000 = {Raw(5, "01/01/2000", "00:00:00"), Raw(6, "03/01/2000", "00:01:30"),
                                        Raw(7, "01/01/2000", "00:03:00"), Raw(8, "05/06/2000", "00:04:30")};
    EXPECT_EQ(DateTimeToText(Ok(LoadFgr(Join(File(all2000)), "/d/a.fgr")).datei), "01/01/2000");
}

TEST(FgrLoad, ResetReportNamesTheSampleBeforeTheFirstResetDate) {
    auto data = Minutes(6);
    data[3] = Raw(0, "01/01/2000", "00:00:00");
    data[4] = Raw(1, "01/01/2000", "00:01:30");
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    EXPECT_TRUE(f.pdate);
    EXPECT_EQ(f.resetLabel, "Hubo reseto de la fecha a las 15/03/2012 08:03");
    EXPECT_DOUBLE_EQ(f.datei, EncodeDateTime(2012, 3, 15, 8, 0, 0));
}

TEST(FgrLoad, BadDatesNameFileLineAndText) {
    auto data = Minutes(6);
    data[4] = "504,15/03/2012,8h04,123.4";
    auto r = LoadFgr(Join(File(data)), "/d/camion.fgr");
    ASSERT_TRUE(std::holds_alternative<LoadError>(r));
    const auto& e = std::get<LoadError>(r);
    EXPECT_EQ(e.kind, LoadError::Kind::Conversion);
    EXPECT_EQ(e.line, 32);
    EXPECT_NE(e.message.find("camion.fgr, line 32"), std::string::npos) << e.message;
    EXPECT_NE(e.message.find("'15/03/2012,8h04,123'"), std::string::npos) << e.message;

    // In a double-spaced file the line number is still the file's own.
    std::string doubled;
    for (const auto& l : File(data)) doubled += l + "\r\r\n";
    EXPECT_EQ(std::get<LoadError>(LoadFgr(doubled, "/d/c.fgr")).line, 63);

    // An empty first data line fails the start time.
    auto empty27 = File(Minutes(5));
    empty27[27] = "";
    EXPECT_EQ(std::get<LoadError>(LoadFgr(Join(empty27), "/d/c.fgr")).line, 28);
}

TEST(FgrLoad, FileNameOnlyTakesThePartAfterTheLastSeparator) {
    EXPECT_EQ(FileNameOnly("C:\\datos\\camion.fgr"), "camion.fgr");
    EXPECT_EQ(FileNameOnly("/home/u/camion 1.fgr"), "camion 1.fgr");
    EXPECT_EQ(FileNameOnly("camion.fgr"), "");
}

// The window hands over the chosen path as UTF-8, whatever the platform's own code page.
TEST(FgrLoad, FileIsReadFromItsUtf8Path) {
    test::IniTestFolder folder;
    auto text = [](const std::u8string& utf8) { return std::string(utf8.begin(), utf8.end()); };
    for (const std::u8string name : {u8"camión ñ.fgr", u8"日本.fgr"}) {
        const fs::path file = folder.path() / name;
        std::ofstream(file, std::ios::binary) << Join(File(Minutes(4)));
        const LoadedFile f = Ok(LoadFgrFile(text(file.u8string())));
        EXPECT_EQ(f.list.size(), 4u) << text(name);
        EXPECT_EQ(f.fileName, text(name));
    }
}

TEST(FgrLoad, TheFileIsHeldOnceAndItsLinesComeBackAsRead) {
    // Sequence numbers shorter and longer than the records' own, drift, a blank data line,
    // a line without payload and a damaged one.
    std::vector<std::string> data = Minutes(14);
    data[3] = Raw(123456, "15/03/2012", "08:04:31");
    data[5] = Raw(1, "15/03/2012", "08:07:30");
    data[8] = "9,15/03/2012";
    data[9] = "10,15/03/2012,08:13:30,1x0.0,,";
    data.insert(data.begin() + 6, "");
    const std::vector<std::string> lines = File(data);
    const auto& f = Ok(LoadFgr(Join(lines), "/d/a.fgr"));
    std::vector<std::string> expected = lines;
    expected.erase(expected.begin() + kFirstDataLine + 6);  // the blank data line goes
    RawLines raw(f.listall, &f.list);
    ASSERT_EQ(raw.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(raw(i), expected[i]) << "line " << i + 1;
    // The time and payload read without putting the line together: the same as from the line.
    for (size_t i = kFirstDataLine; i < expected.size(); ++i) {
        EXPECT_EQ(raw.Payload(i), RecordPayload(expected[i])) << "line " << i + 1;
        std::string fromLine, fromFields;
        try {
            fromLine = DateTimeToText(RecordDateTime(expected[i]));
        } catch (const ConversionError& e) {
            fromLine = e.what();
        }
        try {
            fromFields = DateTimeToText(raw.Time(i));
        } catch (const ConversionError& e) {
            fromFields = e.what();
        }
        EXPECT_EQ(fromFields, fromLine) << "line " << i + 1;
    }
    // listall keeps only what the records replaced.
    EXPECT_EQ(f.listall[kFirstDataLine + 3], "123456,15/03/2012,08:04:31");
    EXPECT_EQ(f.list[3].substr(0, 22), "4,15/03/2012,08:04:30,");
    EXPECT_EQ(f.list[5].substr(0, 22), "6,15/03/2012,08:07:30,");
}

TEST(Selection, DayAndPeriodKeepTheUnitsOwnTimes) {
    std::vector<std::string> data = {
        Raw(1, "10/03/2012", "22:00:00"), Raw(2, "11/03/2012", "00:00:00"),
        Raw(3, "11/03/2012", "00:00:00"), Raw(9, "11/03/2012", "23:59:59"),
        Raw(10, "01/01/2000", "00:00:00"), Raw(11, "12/03/2012", "06:00:00")};
    const auto& f = Ok(LoadFgr(Join(File(data)), "/d/a.fgr"));
    auto day = BuildDayList(f.listall, &f.list, EncodeDateTime(2012, 3, 11, 15, 0, 0));
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[0], "1,11/03/2012,00:00:00" + std::string(RecordPayload(data[1])));
    EXPECT_EQ(day[2].substr(0, 22), "3,11/03/2012,23:59:59,");

    auto a = BuildPeriodList(f.listall, &f.list, EncodeDate(2012, 3, 12), EncodeDate(2012, 3, 10));
    auto b = BuildPeriodList(f.listall, &f.list, EncodeDate(2012, 3, 10), EncodeDate(2012, 3, 12));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.size(), 5u);
    EXPECT_EQ(BuildDayList(f.listall, &f.list, EncodeDate(2000, 1, 1)).size(), 1u);
    EXPECT_THROW(BuildDayList(f.listall, &f.list, EncodeDate(2012, 3, 13)), EmptySelectionError);
    try {
        BuildPeriodList(f.listall, &f.list, EncodeDate(2012, 4, 2), EncodeDate(2012, 4, 1));
    } catch (const EmptySelectionError& e) {
        EXPECT_STREQ(e.what(), "no samples from 01/04/2012 to 02/04/2012");
    }
}

}  // namespace
}  // namespace talvero
