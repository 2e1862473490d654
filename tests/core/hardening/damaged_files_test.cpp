// Damaged .fgr files, one class of damage per case, opened through the main window after a
// good file. A damaged sample is left out and named on the start page; a file that cannot be
// analysed gets a message that says where the damage is, and the good file with its results
// stays in force.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../app/window_fixture.h"
#include "../test_support.h"
#include "text/date_time.h"

namespace talvero::test {
namespace {

using Lines = std::vector<std::string>;

// 27 header lines and 60 samples from 04/03/2013 08:00:00: file line n + 27 is sample n.
Lines GoodLines() {
    Lines lines = Header();
    DateTime t = EncodeDateTime(2013, 3, 4, 8, 0, 0);
    for (int n = 1; n <= 60; ++n) {
        std::string tanks = std::to_string(300 - n) + ".4,150.0,0.0";
        lines.push_back(Raw(1000 + n, FormatDateTime("dd/mm/yyyy", t),
                            FormatDateTime("hh:nn:ss", t), tanks));
        t = AddSeconds(t, 90);
    }
    return lines;
}

constexpr long kLastLine = 87;  // file line of sample 60

// Sample n (1-based) with the raw fields changed: the unit's line rebuilt with other parts.
std::string Sample(int n, const std::string& tanks = "123.4,0.0,56.7",
                   const std::string& status = "000100000000", const std::string& speed = "10.5",
                   const std::string& pos = "1925.956,N,09907.500,W") {
    DateTime t = AddSeconds(EncodeDateTime(2013, 3, 4, 8, 0, 0), 90LL * (n - 1));
    return Raw(1000 + n, FormatDateTime("dd/mm/yyyy", t), FormatDateTime("hh:nn:ss", t), tanks,
               status, speed, pos);
}

std::string WithSample(int n, const std::string& line) {
    Lines lines = GoodLines();
    lines[26 + static_cast<size_t>(n)] = line;
    return Join(lines);
}

std::string Garbage(size_t lines, size_t width, uint32_t seed) {
    std::mt19937 random(seed);
    std::string text;
    for (size_t l = 0; l < lines; ++l) {
        for (size_t i = 0; i < width; ++i) {
            char c;
            do c = static_cast<char>(random() & 0xFF);
            while (c == '\r' || c == '\n');
            text += c;
        }
        text += "\r\n";
    }
    return text;
}

struct DamageCase {
    const char* name;
    std::function<std::string()> bytes;
    // What the message must name; 0 / "" where nothing of the kind applies.
    long line;
    std::string field;
    bool namesFile;
    std::string exactMessage = {};  // the whole text, where the rules fix it
    bool lineTooLong = false;       // refused for its length: no field to name
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<DamageCase>& p) { return p.param.name; }

// Refused: every sample damaged, too few lines, or a header the analysis cannot read.
std::vector<DamageCase> RefusedCases() {
    return {
        {"BinaryGarbage", [] { return Garbage(80, 90, 7); }, 28, "", true},
        {"EmptyFile", [] { return std::string(); }, 0, "", true,
         "damaged.fgr: ¡Analisis Cancelado: insuficiente datos (0 lineas)!"},
        {"OneLineOf64MegabytesWithoutLineBreak", [] { return std::string(64u << 20, 'x'); }, 0,
         "", true, "damaged.fgr: ¡Analisis Cancelado: insuficiente datos (1 lineas)!"},
        {"HeaderOfTwentyLines",
         [] {
             Lines lines = GoodLines();
             lines.erase(lines.begin() + 19, lines.begin() + 26);
             return Join(lines);
         },
         20, "valor del encabezado", true},
        {"CapacityOf64Megabytes",
         [] {
             Lines lines = GoodLines();
             lines[19] += std::string(64u << 20, '7') + "x";
             return Join(lines);
         },
         20, "", true, "", true},
    };
}

// One damaged sample: the file loads without it.
std::vector<DamageCase> LeftOutCases() {
    std::string line87 = Sample(60);
    return {
        {"GarbageInOneSample", [] { return WithSample(20, Garbage(1, 90, 11).substr(0, 90)); }, 47,
         "", true},
        {"SampleWithoutDate", [] { return WithSample(1, "1001,,08:00:00,123.4,0.0,56.7"); }, 28,
         "fecha y hora", true},
        // "04/03/2" reads as a date (of the year 2): the line has no readings.
        {"LastLineCutInItsDate", [=] { return WithSample(60, line87.substr(0, 12)); }, kLastLine,
         "", true},
        {"LastLineCutInItsReadings",
         [=] { return WithSample(60, line87.substr(0, line87.find(".0,") + 2)); }, kLastLine, "",
         true},
        {"SampleWithoutTheFixedTail",
         [] {
             std::string s = Sample(30);
             return WithSample(30, s.substr(0, s.find(",1925.956")));
         },
         57, "", true},
        {"SpeedOfFiveCharacters", [] { return WithSample(30, Sample(30, "123.4,0.0,56.7",
                                                                   "000100000000", "10.50")); },
         57, "velocidad", true},
        {"HemisphereNotNSEW",
         [] { return WithSample(30, Sample(30, "123.4,0.0,56.7", "000100000000", "10.5",
                                           "1925.956,X,09907.500,W")); },
         57, "latitud", true},
        {"TankReadingWithoutPoint", [] { return WithSample(30, Sample(30, "123,0.0,56.7")); }, 57,
         "tanque 1", true},
        {"StatusFieldTooShort",
         [] { return WithSample(30, Sample(30, "123.4,0.0,56.7", "00010")); }, 57, "", true},
    };
}

class DamagedFile : public WindowTest, public ::testing::WithParamInterface<DamageCase> {
  protected:
    // The good file loaded and analysed; what the window shows of it is kept to compare.
    MainWindowModel& LoadGood() {
        MainWindowModel& m = Window();
        EXPECT_TRUE(m.sButtonFgrClick(WriteFile("good.fgr", Join(GoodLines()))));
        EXPECT_TRUE(desktop_.messages.empty());
        goodHeader_ = m.data().file.header;
        goodTimes_ = m.data().Records().time;
        goodCaption_ = m.board().Text(ui::kMainWindow);
        goodRefills_ = m.data().result.refills.size();
        return m;
    }

    std::string OpenDamaged(MainWindowModel& m) {
        size_t before = desktop_.messages.size();
        EXPECT_FALSE(m.sButtonFgrClick(WriteFile("damaged.fgr", GetParam().bytes())));
        EXPECT_EQ(desktop_.messages.size(), before + 1) << "one message for the damaged file";
        return desktop_.messages.size() > before ? desktop_.messages.back() : std::string();
    }

    void ExpectMessageLocates(const std::string& message) {
        const DamageCase& c = GetParam();
        if (!c.exactMessage.empty()) {
            EXPECT_EQ(message, c.exactMessage);
        }
        if (c.namesFile) {
            EXPECT_NE(message.find("damaged.fgr"), std::string::npos) << message;
        }
        if (c.line) {
            const std::string at = "línea " + std::to_string(c.line);
            const size_t found = message.find(at);
            EXPECT_TRUE(found != std::string::npos && found + at.size() < message.size() &&
                        (message[found + at.size()] == ',' || message[found + at.size()] == ':'))
                << message;
        }
        ExpectFieldNamed(message);
    }

    void ExpectFieldNamed(const std::string& message) {
        const DamageCase& c = GetParam();
        if (c.lineTooLong) {
            EXPECT_NE(message.find("la línea del encabezado tiene 67108"), std::string::npos) << message;
        } else if (!c.field.empty()) {
            EXPECT_NE(message.find("campo " + c.field + ":"), std::string::npos) << message;
        } else if (c.namesFile && c.exactMessage.empty()) {
            EXPECT_NE(message.find("campo "), std::string::npos) << message;
        }
    }

    void ExpectGoodFileInForce(const MainWindowModel& m) {
        EXPECT_EQ(m.data().file.fileName, "good.fgr");
        EXPECT_TRUE(m.data().file.header == goodHeader_) << "the good file's header";
        EXPECT_TRUE(m.data().Records().time == goodTimes_) << "the good file's records";
        EXPECT_EQ(m.board().Text(ui::kMainWindow), goodCaption_);
    }

    Lines goodHeader_;
    std::vector<DateTime> goodTimes_;
    std::string goodCaption_;
    size_t goodRefills_ = 0;
};

// Refused: the message locates the damage and nothing of the window changes.
class DamagedFileRefused : public DamagedFile {};

TEST_P(DamagedFileRefused, MessageLocatesTheDamageAndTheGoodFileStays) {
    MainWindowModel& m = LoadGood();
    std::map<ElementId, std::string> texts;
    for (const auto& [id, name, e] : m.board().elements()) texts[id] = e.text;
    std::map<std::string, size_t> points;
    for (const auto& [name, chart] : m.charts().charts())
        for (const auto& series : chart.series) points[name + "." + series.name] = series.points.size();

    std::string message = OpenDamaged(m);
    ExpectMessageLocates(message);
    // A message box holds a few lines, whatever the size of the text that failed.
    EXPECT_LT(message.size(), 400u);
    ExpectGoodFileInForce(m);
    for (const auto& [id, name, e] : m.board().elements()) EXPECT_EQ(e.text, texts[id]) << name;
    for (const auto& [name, chart] : m.charts().charts())
        for (const auto& series : chart.series)
            EXPECT_EQ(series.points.size(), points[name + "." + series.name]) << series.name;
    // The pages work on the good file's results: its refill list and a day of it.
    EXPECT_EQ(m.data().result.refills.size(), goodRefills_);
    m.cal1Click(EncodeDate(2013, 3, 4));
    EXPECT_TRUE(m.sButton1Click());
    EXPECT_EQ(m.data().Records().size(), 60u);
}

INSTANTIATE_TEST_SUITE_P(Classes, DamagedFileRefused, ::testing::ValuesIn(RefusedCases()),
                         CaseName);

// One damaged sample: the file is analysed without it, and the start page names the line,
// the field and its text.
class DamagedSampleLeftOut : public DamagedFile {};

TEST_P(DamagedSampleLeftOut, TheFileLoadsAndTheStartPageNamesTheLine) {
    const DamageCase& c = GetParam();
    MainWindowModel& m = LoadGood();
    ASSERT_TRUE(m.sButtonFgrClick(WriteFile("damaged.fgr", c.bytes())));
    EXPECT_TRUE(desktop_.messages.empty()) << desktop_.messages.front();
    EXPECT_EQ(m.data().file.fileName, "damaged.fgr");
    EXPECT_EQ(m.data().Records().size(), 59u);
    ASSERT_EQ(m.data().file.damaged.size(), 1u);
    const DamagedLine& d = m.data().file.damaged.front();
    EXPECT_EQ(d.line, c.line);
    const std::string warning = m.board().Text(ui::kDamagedLinesLabel);
    EXPECT_NE(warning.find(" " + std::to_string(c.line) + ", "), std::string::npos) << warning;
    // The field by its name in the window's language.
    if (!c.field.empty()) {
        EXPECT_NE(warning.find("campo " + c.field + ":"), std::string::npos) << warning;
    }
    // A day of it analyses as well.
    m.cal1Click(EncodeDate(2013, 3, 4));
    EXPECT_TRUE(m.sButton1Click());
    EXPECT_EQ(m.data().Records().size(), 59u);
}

INSTANTIATE_TEST_SUITE_P(Classes, DamagedSampleLeftOut, ::testing::ValuesIn(LeftOutCases()),
                         CaseName);

TEST_F(WindowTest, AGoodFileShowsNoDamageWarningAfterADamagedOne) {
    MainWindowModel& m = Window();
    ASSERT_TRUE(m.sButtonFgrClick(WriteFile("damaged.fgr", WithSample(30, "garbage"))));
    EXPECT_FALSE(m.board().Text(ui::kDamagedLinesLabel).empty());
    ASSERT_TRUE(m.sButtonFgrClick(WriteFile("good.fgr", Join(GoodLines()))));
    EXPECT_EQ(m.board().Text(ui::kDamagedLinesLabel), "");
}

}  // namespace
}  // namespace talvero::test
