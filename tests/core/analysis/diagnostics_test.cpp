/*
 * Checks the diagnostics drawn from the status flags and positions of a record table. It covers
 * flag and GPS-fix counts, whether a signal ever changes, the GPS coverage percent, the switches
 * of a flag with the positions where they happen, and event times. It also covers which tanks the
 * header installs, the per-tank cut diagnosis and the times of records without a fix. Status packs
 * flag characters into a 12-character status, and Flags, PowerFlags and TankFlags turn one status
 * per record into a table numbered from 1, at level 100 and speed "0.0". Texts reduces positions
 * to "lat,lng" strings so that lists of them compare directly.
 */
#include "analysis/diagnostics.h"

#include <gtest/gtest.h>

#include "analysis/analyse.h"
#include "record_builder.h"
#include "support/record_table_of.h"

namespace talvero {
namespace {

using test::Rec;

// An all-zero position is a record without a fix, and the event lists write its text as "0,0".
constexpr const char* kNoFix = "0000.000,N,00000.000,W";
constexpr const char* kThere = "1930.000,N,09910.000,W";  // 19.5,-99.16667

// The 12 status characters: power cut, ignition, -, engine, voltage sensor, -, -, -, -,
// tank 1 cut, tank 2 cut, tank 3 cut.
std::string Status(char power, char ignition = '0', char engine = '0', char t1 = '0', char t2 = '0',
                   char t3 = '0') {
    // Only the six characters the tests use are set; the other six stay '0'.
    std::string s = "000000000000";
    s[0] = power;
    s[1] = ignition;
    s[3] = engine;
    s[9] = t1;
    s[10] = t2;
    s[11] = t3;
    return s;
}

// One record per character of `flags`, the flag put where `place` puts it.
template <class Place>
RecordTable Flags(const std::string& flags, Place place, const std::vector<std::string>& pos = {}) {
    RecordList list;
    // When `pos` is shorter than `flags`, the remaining records take test::kHere, so a test need
    // only list the positions it cares about.
    for (size_t i = 0; i < flags.size(); ++i)
        list.push_back(Rec(static_cast<int>(i) + 1, 100, place(flags[i]), "0.0",
                           i < pos.size() ? pos[i] : test::kHere));
    return testing::TableOf(list);
}
RecordTable PowerFlags(const std::string& flags, const std::vector<std::string>& pos = {}) {
    // The lambda places each character in the power-cut slot and leaves every other flag at '0'.
    return Flags(
        flags, [](char c) { return Status(c); }, pos);
}

// "lat,lng" of each position, as the event lists write them.
std::vector<std::string> Texts(const std::vector<GeoPoint>& points) {
    std::vector<std::string> texts;
    for (const GeoPoint& p : points) texts.push_back(p.Text());
    return texts;
}

TEST(CountDiagnostics, SumsEveryFlagAndTheFixes) {
    const RecordTable table =
        testing::TableOf({Rec(1, 100, Status('1', '1', '0', '1', '0', '0')),
                          Rec(2, 100, Status('1', '0', '1', '1', '1', '0'), "0.0", kNoFix),
                          Rec(3, 100, Status('0', '1', '1', '0', '0', '1'))});
    // Column by column over the three records: power 1,1,0, ignition 1,0,1 and engine 0,1,1 each
    // sum to 2, and the tank cuts sum to 2, 1 and 1. The one kNoFix record leaves 2 fixes.
    DiagnosticCounts c = CountDiagnostics(table);
    EXPECT_EQ(c.records, 3);
    EXPECT_EQ(c.powerCut, 2);
    EXPECT_EQ(c.ignition, 2);
    EXPECT_EQ(c.engine, 2);
    EXPECT_EQ(c.tankCut, (std::array<int, 3>{2, 1, 1}));
    EXPECT_EQ(c.gpsFix, 2);
    EXPECT_EQ(c.gpsFix, CountGpsFix(table));
    EXPECT_FALSE(c.TanksWithoutCuts());
    // TanksWithoutCuts holds only when no tank flag is set, as in a table of power flags alone.
    EXPECT_TRUE(CountDiagnostics(PowerFlags("0110")).TanksWithoutCuts());
}

TEST(CountDiagnostics, ASignalThatNeverChangesIsNotWired) {
    struct Case {
        const char* flags;
        bool neverChanged;
    } cases[] = {{"0000", true}, {"1111", true}, {"0110", false}, {"1", true}};
    // A signal stuck at 0 or at 1, including a single record, reads as never changed. One change,
    // as in "0110", is enough for it to count as changing.
    for (const Case& c : cases) {
        DiagnosticCounts ign =
            CountDiagnostics(Flags(c.flags, [](char f) { return Status('0', f); }));
        EXPECT_EQ(ign.IgnitionNeverChanged(), c.neverChanged) << c.flags;
        DiagnosticCounts eng =
            CountDiagnostics(Flags(c.flags, [](char f) { return Status('0', '0', f); }));
        EXPECT_EQ(eng.EngineNeverChanged(), c.neverChanged) << c.flags;
    }
}

TEST(CountDiagnostics, GpsPercentRoundsHalfToEven) {
    struct Case {
        int records, fixes, percent;
    } cases[] = {{200, 199, 100}, {3, 1, 33}, {8, 1, 12}, {8, 3, 38}, {5, 0, 0}};
    // The percent is fixes over records, with ties going to even: 199/200 = 99.5 gives 100, 1/8 =
    // 12.5 gives 12, and 3/8 = 37.5 gives 38. An empty table gives 0.
    for (const Case& c : cases) {
        RecordList list;
        for (int i = 0; i < c.records; ++i)
            list.push_back(Rec(i + 1, 100, Status('0'), "0.0", i < c.fixes ? test::kHere : kNoFix));
        const RecordTable table = testing::TableOf(list);
        DiagnosticCounts d = CountDiagnostics(table);
        EXPECT_EQ(d.GpsPercent(), c.percent) << c.records << "/" << c.fixes;
        EXPECT_EQ(d.GpsPercent(), GpsCoveragePercent(table));
    }
    EXPECT_EQ(CountDiagnostics(RecordRows{}).GpsPercent(), 0);
}

TEST(FindFlagSwitches, CutsThenReconnectionsWithTheirPositions) {
    // 0 0 1 1 0: one cut at record 3, one reconnection at record 5.
    FlagSwitches s =
        FindPowerCuts(PowerFlags("00110", {test::kHere, test::kHere, kThere, kNoFix, kNoFix}));
    // A cut is a 0-to-1 step and a reconnection is a 1-to-0 step. The positions hold the cut's
    // kThere before the reconnection's kNoFix.
    EXPECT_EQ(s.cuts, (std::vector<int>{3}));
    EXPECT_EQ(s.reconnections, (std::vector<int>{5}));
    EXPECT_EQ(Texts(s.positions), (std::vector<std::string>{"19.5,-99.16667", "0,0"}));
    EXPECT_FALSE(s.onAtFirst);
    EXPECT_FALSE(s.CutWholeList());
}

TEST(FindFlagSwitches, PositionsListEveryCutBeforeTheFirstReconnection) {
    FlagSwitches s =
        FindPowerCuts(PowerFlags("010101", {test::kHere, kThere, kNoFix, kThere, kNoFix, kThere}));
    EXPECT_EQ(s.cuts, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(s.reconnections, (std::vector<int>{3, 5}));
    // The positions list every cut first, in record order, and then every reconnection; they are
    // not paired.
    EXPECT_EQ(Texts(s.positions), (std::vector<std::string>{"19.5,-99.16667", "19.5,-99.16667",
                                                            "19.5,-99.16667", "0,0", "0,0"}));
}

TEST(FindFlagSwitches, CutFromTheFirstRecord) {
    struct Case {
        const char* flags;
        std::vector<int> cuts, reconnections;
        bool wholeList;
    } cases[] = {
        {"1111", {}, {}, true},   {"1101", {4}, {3}, false},  // the first record is never a switch
        {"0111", {2}, {}, false},  // cut until the end, but not from the start
        {"1", {}, {}, true},      {"", {}, {}, false},
    };
    // "1101" reconnects at record 3 and is cut again at 4. "1111" and "1" never switch, yet they
    // count as cut over the whole list. An empty list does not.
    for (const Case& c : cases) {
        FlagSwitches s = FindPowerCuts(PowerFlags(c.flags));
        EXPECT_EQ(s.cuts, c.cuts) << c.flags;
        EXPECT_EQ(s.reconnections, c.reconnections) << c.flags;
        EXPECT_EQ(s.CutWholeList(), c.wholeList) << c.flags;
    }
}

TEST(FindFlagSwitches, RecordNumbersCountTheRowsFromOne) {
    // The records analysed are numbered 1, 2, 3 ... within the choice, whatever stands
    // before them in the table.
    const RecordTable table = PowerFlags("00000001");
    EXPECT_EQ(FindPowerCuts(table).cuts, (std::vector<int>{8}));
    // The same flag on the eighth row is record 8 of the whole table but record 2 of
    // RecordRows(table).Sub(6, 2).
    EXPECT_EQ(FindPowerCuts(RecordRows(table).Sub(6, 2)).cuts, (std::vector<int>{2}));
}

TEST(EventTime, FirstRecordTimePlus90SecondsPerRecord) {
    DateTime dateli = EncodeDateTime(2012, 3, 15, 23, 57, 0);
    // Record n falls (n - 1) x 90 s after the first record's time. Record 3 is 180 s after 23:57,
    // exactly midnight, and prints as the date alone. Record 961 is 960 x 90 = 86400 s, one day,
    // later.
    EXPECT_EQ(DateTimeToText(EventTime(dateli, 1)), "15/03/2012 23:57:00");
    EXPECT_EQ(DateTimeToText(EventTime(dateli, 3)), "16/03/2012");
    EXPECT_EQ(DateTimeToText(EventTime(dateli, 961)), "16/03/2012 23:57:00");
}

std::array<bool, 3> Capacities(const char* c1, const char* c2, const char* c3) {
    // Passes the three capacity texts through a test header; a capacity of "0" marks a tank as not
    // installed.
    return InstalledTanks(test::Header(c1, c2, c3));
}

RecordTable TankFlags(const std::vector<std::string>& statuses,
                      const std::vector<std::string>& pos = {}) {
    RecordList list;
    // Works like Flags, but each record takes a full status, so several tank flags can change
    // within one record.
    for (size_t i = 0; i < statuses.size(); ++i)
        list.push_back(Rec(static_cast<int>(i) + 1, 100, statuses[i], "0.0",
                           i < pos.size() ? pos[i] : test::kHere));
    return testing::TableOf(list);
}

TEST(DiagnoseTankCuts, OnlyTank1CutOnce) {
    const RecordTable table = TankFlags({Status('0'), Status('0', '0', '0', '1'), Status('0')},
                                        {test::kHere, kThere, kNoFix});
    TankCutDiagnosis d =
        DiagnoseTankCuts(table, Capacities("400", "300", "200"), CountDiagnostics(table));
    EXPECT_EQ(d.InstalledCount(), 3);
    EXPECT_EQ(d.tanks[0].cutSum, 1);
    EXPECT_EQ(d.tanks[0].switches.cuts, (std::vector<int>{2}));
    EXPECT_EQ(d.tanks[0].switches.reconnections, (std::vector<int>{3}));
    for (int k : {1, 2}) {
        EXPECT_TRUE(d.tanks[k].installed);
        EXPECT_EQ(d.tanks[k].cutSum, 0);
        EXPECT_TRUE(d.tanks[k].switches.Empty());
    }
    EXPECT_EQ(Texts(d.listcoor), (std::vector<std::string>{"19.5,-99.16667", "0,0"}));
    EXPECT_TRUE(d.AnyEvent());
}

TEST(DiagnoseTankCuts, ATankWithoutCapacityIsIgnoredWhateverItsFlag) {
    const RecordTable table =
        TankFlags({Status('0', '0', '0', '0', '1', '0'), Status('0', '0', '0', '0', '0', '1'),
                   Status('0', '0', '0', '0', '1', '0')});
    TankCutDiagnosis d =
        DiagnoseTankCuts(table, Capacities("400", "0", "150"), CountDiagnostics(table));
    EXPECT_FALSE(d.tanks[1].installed);
    EXPECT_TRUE(d.tanks[1].switches.Empty());
    EXPECT_EQ(d.InstalledCount(), 2);
    // Tank 3 is cut at record 2 and reconnected at record 3.
    EXPECT_EQ(d.tanks[2].switches.cuts, (std::vector<int>{2}));
    EXPECT_EQ(d.tanks[2].switches.reconnections, (std::vector<int>{3}));
}

TEST(DiagnoseTankCuts, ListcoorFollowsTheEventListOrder) {
    // Tank 1: cut at 2, back at 4; tank 2: back at 2 (cut from the start), cut at 3.
    const RecordTable table =
        TankFlags({Status('0', '0', '0', '0', '1'), Status('0', '0', '0', '1', '0'),
                   Status('0', '0', '0', '1', '1'), Status('0', '0', '0', '0', '1')},
                  {"1901.000,N,09901.000,W", "1902.000,N,09902.000,W", "1903.000,N,09903.000,W",
                   "1904.000,N,09904.000,W"});
    TankCutDiagnosis d =
        DiagnoseTankCuts(table, Capacities("400", "300", "0"), CountDiagnostics(table));
    EXPECT_EQ(d.tanks[1].switches.cuts, (std::vector<int>{3}));
    EXPECT_EQ(d.tanks[1].switches.reconnections, (std::vector<int>{2}));
    EXPECT_TRUE(d.tanks[1].switches.onAtFirst);
    EXPECT_FALSE(d.tanks[1].switches.CutWholeList());
    // listcoor runs tank by tank, with cuts before reconnections: first tank 1's cut at record 2
    // and return at 4, then tank 2's cut at 3 and return at 2. Minutes read as decimal degrees, so
    // 1902.000 gives 19.03333.
    EXPECT_EQ(Texts(d.listcoor), (std::vector<std::string>{"19.03333,-99.03333",
                                                           "19.06667,-99.06667", "19.05,-99.05",
                                                           "19.03333,-99.03333"}));
}

TEST(DiagnoseTankCuts, ABadCapacityIsLocatedInTheHeader) {
    try {
        Capacities("400", "tres", "0");
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.line(), 21);
        EXPECT_EQ(e.source(), "header");
    }
}

TEST(NoFixTimes, OwnTimesOfTheRecordsWithoutPosition) {
    std::vector<DateTime> t =
        NoFixTimes(TankFlags({Status('0'), Status('0'), Status('0')}, {kNoFix, test::kHere, kNoFix}));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(DateTimeToText(t[0]), "15/03/2012 08:00:00");
    EXPECT_EQ(DateTimeToText(t[1]), "15/03/2012 08:03:00");
}

}  // namespace
}  // namespace talvero
