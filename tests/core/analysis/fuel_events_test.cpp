/*
 * Checks how refills and drops are found in the summed tank levels of a record table.
 * ScanRefillHits and ScanDropHits mark each record whose mean rise or fall passes its threshold,
 * taking litres from RefillAmount or DropAmount. DetectRefills and DetectDrops reduce a run of
 * hits to one event at its first record, and MergeFuelHits is checked separately on hand-built
 * hits. The full Analyse runs on tables with tank and power cuts and on a simulated file. The
 * 41-record windows drawn around a refill are checked at both ends of the list.
 */
#include "analysis/fuel_events.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "analysis/analyse.h"
#include "fgr_sim.h"
#include "record_builder.h"
#include "records/fgr_load.h"
#include "support/record_table_of.h"

namespace talvero {
namespace {

using test::LevelTable;
using test::Rec;
using test::Step;

// Collects the record number of each event in order, so whole lists compare at once.
std::vector<int> Records(const std::vector<FuelEvent>& events) {
    std::vector<int> r;
    for (const auto& e : events) r.push_back(e.record);
    return r;
}

// Both ends are included, so Range(44, 57) has 14 numbers.
std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int k = from; k <= to; ++k) r.push_back(k);
    return r;
}

TEST(Levels, TheLevelIsTheSumOfTheTanks) {
    RecordTable table = testing::TableOf(
        {Rec(1, 100), test::Raw(2, "15/03/2012", "08:01:30", "100.0,20.0,3.9"), Rec(3, 100)});
    // 100.0 + 20.0 + 3.9 gives 123: the fractions do not carry into the whole-litre level.
    EXPECT_EQ(table.level, (std::vector<int32_t>{100, 123, 100}));
    // A record whose tank does not convert never reaches the levels the scans read.
    const std::string bad = test::Raw(4, "15/03/2012", "08:04:30", "1x0.0,0.0,0.0");
    try {
        // AppendRecord throws before adding anything, so the table and its level column both keep
        // three rows.
        AppendRecord(table, bad, bad, 4);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.field(), "tank 1");
    }
    EXPECT_EQ(table.size(), 3u);
    EXPECT_EQ(table.level.size(), 3u);
}

TEST(RefillScan, StepOf200GivesHitsSevenBeforeToSixAfterAndOneRefill) {
    const RecordTable table = LevelTable(Step(100, 50, 100, 300));
    auto hits = ScanRefillHits(table);
    // The hits span seven records before the step at index 50 to six after it, and each one
    // carries the full 200 litres.
    EXPECT_EQ(Records(hits), Range(44, 57));  // indices 43 to 56
    for (const auto& h : hits) EXPECT_EQ(h.litres, 200) << h.record;

    auto refills = DetectRefills(table, 90);
    ASSERT_EQ(refills.size(), 1u);
    const FuelEvent& r = refills[0];
    // The fourteen hits become one refill at the first of them, record 44.
    EXPECT_EQ(r.record, 44);
    EXPECT_EQ(r.time, table.time[43]);
    // Index 43 is 43 x 90 = 3870 s after 08:00, which is 09:04:30, and the text shows it to the
    // minute.
    EXPECT_EQ(r.TimeText(), "15/03/2012 09:04");  // 43 x 90 s after 08:00
    EXPECT_EQ(r.litres, 200);
    EXPECT_DOUBLE_EQ(r.speed, 0);
    EXPECT_EQ(r.SpeedText(), "0");
    EXPECT_DOUBLE_EQ(r.latitude, 19.4326);
    EXPECT_DOUBLE_EQ(r.longitude, -99.125);
    EXPECT_EQ(r.LatLngText(), "19.4326,-99.125");
    EXPECT_FALSE(r.AtOrigin());
}

// The bound is exclusive: a rise of exactly 50 is not a hit.
TEST(RefillScan, MeanRiseMustExceedFifty) {
    // A step of 50 gives at most (150 + 150) / 2 - (100 + 100) / 2 = 50: no hit.
    EXPECT_TRUE(ScanRefillHits(LevelTable(Step(100, 50, 100, 150))).empty());
    // One more litre from index 52 on: (150 + 151) / 2 - 100 = 50.5 at index 45.
    auto v = Step(100, 50, 100, 150);
    for (size_t i = 52; i < v.size(); ++i) v[i] = 151;
    auto hits = ScanRefillHits(LevelTable(v));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().record, 46);
}

TEST(RefillScan, TheLastRecordIsNeverACandidate) {
    // Only the last index would pass: (100 + 100) / 2 - (40 + 40) / 2 = 60 with the copies
    // after it; every other index stays below 50.
    std::vector<int> v(40, 100);
    v[40 - 8] = 40;
    v[40 - 6] = 40;
    EXPECT_TRUE(ScanRefillHits(LevelTable(v)).empty());
    // Drop: the last record would compare 300 + 300 before it with 170 + 170 of its copies.
    std::vector<int> d(40, 200);
    d[40 - 3] = 300;
    d[40 - 2] = 300;
    d[40 - 1] = 170;
    auto drops = ScanDropHits(LevelTable(d));
    // Whatever else the drop scan finds, record 40, the last one, must not be among its hits.
    for (const auto& h : drops) EXPECT_NE(h.record, 40);
}

TEST(RefillScan, SingleRecordAndEmptyListsGiveNothing) {
    const RecordTable one = LevelTable({100});
    // One record and no records both give empty hit lists for either scan.
    EXPECT_TRUE(ScanRefillHits(one).empty());
    EXPECT_TRUE(ScanDropHits(one).empty());
    EXPECT_TRUE(ScanRefillHits(RecordRows{}).empty());
    EXPECT_TRUE(ScanDropHits(RecordRows{}).empty());
}

TEST(RefillAmount, FollowsARiseThatGoesOnAfterTheWindow) {
    // 100, then 20 litres more per record for 10 records, then 300.
    std::vector<int> v(50, 100);
    // Indices 50 to 59 climb 120, 140 ... 300, and from index 60 on the level holds at 300.
    for (int k = 1; k <= 10; ++k) v.push_back(100 + 20 * k);
    v.resize(100, 300);
    // The plain window after index 46 (indices 57 to 63) averages 291.4; the rise walk
    // carries the end level to 300.
    EXPECT_EQ(RefillAmount(v, 46), 200);
    const RecordTable table = LevelTable(v);
    auto hits = ScanRefillHits(table);
    // Hits run from record 47 to 63, and the amount shrinks as the window moves up the ramp, to
    // 197 and then 191 for the last two. DetectRefills keeps only record 47.
    EXPECT_EQ(Records(hits), Range(47, 63));
    EXPECT_EQ(hits[hits.size() - 2].litres, 197);
    EXPECT_EQ(hits.back().litres, 191);
    auto refills = DetectRefills(table, 90);
    EXPECT_EQ(Records(refills), std::vector<int>{47});
}

TEST(RefillAmount, RiseIntoTheLastRecordEndsInTheCopies) {
    std::vector<int> v(30, 100);
    for (int k = 1; k <= 10; ++k) v.push_back(100 + 20 * k);
    // The ramp reaches 300 in the last record, index 39, so the walk ends in the copies past it.
    // Both index 26 and index 38 still measure 300 - 100 = 200.
    EXPECT_EQ(RefillAmount(v, 26), 200);
    EXPECT_EQ(RefillAmount(v, 38), 200);
    auto refills = DetectRefills(LevelTable(v), 90);
    EXPECT_EQ(Records(refills), std::vector<int>{27});
}

TEST(DropScan, FallOf150GivesOneDrop) {
    const RecordTable table = LevelTable(Step(100, 50, 400, 250));
    // The hits at records 49 to 52 straddle the step at index 50. DropAmount at index 48 measures
    // 400 - 250 = 150, and a minimum of 50 keeps one drop, at record 49.
    auto hits = ScanDropHits(table);
    EXPECT_EQ(Records(hits), Range(49, 52));
    EXPECT_DOUBLE_EQ(DropAmount(table.level, 48), 150);
    auto drops = DetectDrops(table, 50);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record, 49);
    EXPECT_EQ(drops[0].litres, 150);
}

TEST(DropScan, MeanFallMustExceedSixty) {
    // The fall must be strictly above 60, just as the refill scan needs strictly above 50.
    for (auto [after, hit] : {std::pair{340, false}, {339, true}}) {
        // Index 49 compares 400 + 400 with L(51) + L(50); one litre less at index 51 on
        // turns 60 into 60.5.
        auto v = Step(100, 50, 400, 340);
        for (size_t i = 51; i < v.size(); ++i) v[i] = after;
        EXPECT_EQ(!ScanDropHits(LevelTable(v)).empty(), hit) << after;
    }
}

TEST(DropAmount, KeepsItsFractionAndTheScanRoundsIt) {
    std::vector<int> v(40, 400);
    for (size_t i = 20; i < 40; ++i) v[i] = 250;
    v[32] = 252;  // after window of index 20 is 30..34: (250 x 4 + 252) / 5 = 250.4
    // DropAmount returns the unrounded 400 - 250.4 = 149.6, while the scan's hit carries it
    // rounded to 150.
    EXPECT_DOUBLE_EQ(DropAmount(v, 20), 149.6);
    auto hits = ScanDropHits(LevelTable(v));
    ASSERT_FALSE(hits.empty());
    // The first hit is record 19, which is index 18, two records before the fall at index 20.
    EXPECT_EQ(hits.front().record, 19);
    EXPECT_EQ(hits[1].record, 20);
    EXPECT_EQ(hits[1].litres, 150);  // DropAmount(v, 19) before rounding: 149.6 as well
}

FuelEvent Hit(int record, int litres) {
    FuelEvent e;
    e.record = record;
    e.litres = litres;
    e.time = static_cast<DateTime>(record);  // tells the hits apart after the merge
    return e;
}

TEST(MergeFuelHits, Cases) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> hits;  // record, litres
        int minimum;
        std::vector<int> kept;
    } cases[] = {
        {"10 apart stay two", {{100, 120}, {110, 130}}, 90, {100, 110}},
        {"9 apart merge", {{100, 120}, {109, 130}}, 90, {100}},
        {"a run collapses into its first hit",
         {{100, 120}, {105, 10}, {112, 300}, {121, 5}},
         90,
         {100}},
        {"89 goes, 90 stays", {{100, 120}, {200, 89}, {300, 90}}, 90, {100, 300}},
        {"the first entry is judged the same way", {{100, 89}, {200, 90}}, 90, {200}},
        {"a small first entry takes its run with it",
         {{100, 89}, {105, 500}, {300, 95}},
         90,
         {300}},
        {"a single entry", {{7, 90}}, 90, {7}},
        {"a single small entry", {{7, 89}}, 90, {}},
        {"no entry", {}, 90, {}},
        {"compares with the entry before it, not with the kept one",
         {{100, 200}, {150, 10}, {155, 200}},
         90,
         {100}},
    };
    // The last case shows that the gap is measured from the previous hit, not the kept one. 150
    // starts a new 10-litre run, which is dropped, and 155, only 5 records later, falls with it.
    for (const auto& c : cases) {
        std::vector<FuelEvent> hits;
        for (auto [r, l] : c.hits) hits.push_back(Hit(r, l));
        // A hit no more than 9 records after the hit before it joins that hit's run, and a run
        // survives only as its first hit. That hit is kept when its litres reach the minimum: 89
        // is dropped and 90 kept, and a small first hit takes its 500-litre follower down with it.
        MergeFuelHits(hits, c.minimum);
        EXPECT_EQ(Records(hits), c.kept) << c.what;
        // Each survivor keeps the time set from its own record, so the kept entries are the
        // original hits, unchanged.
        for (const auto& h : hits) EXPECT_EQ(h.time, static_cast<DateTime>(h.record)) << c.what;
    }
}

// Three tanks at 300, 200 and 100 litres over 160 records; `shape` changes some of them.
// Each record: its tank readings and its status.
struct TankRecord {
    // The defaults give a steady total of 600 litres, and "000100000000" sets only the engine
    // flag.
    int t1 = 300, t2 = 200, t3 = 100;
    std::string status = "000100000000";
};

RecordTable TanksTable(const std::vector<TankRecord>& records) {
    RecordList list;
    for (size_t i = 0; i < records.size(); ++i) {
        const TankRecord& r = records[i];
        const int n = static_cast<int>(i) + 1;
        // Record n sits (n - 1) x 90 s after 08:00 on 15/03/2012, and each tank is written with
        // ".0" so that it converts as a reading.
        DateTime t = AddSeconds(EncodeDateTime(2012, 3, 15, 8, 0, 0), 90LL * (n - 1));
        list.push_back(test::Raw(n, FormatDateTime("dd/mm/yyyy", t), FormatDateTime("hh:nn:ss", t),
                                 std::to_string(r.t1) + ".0," + std::to_string(r.t2) + ".0," +
                                     std::to_string(r.t3) + ".0",
                                 r.status, "0.0"));
    }
    return testing::TableOf(list);
}

TEST(SensorCuts, ReadingsUnderACutAreNeitherEventsNorConsumption) {
    // kTank2Cut keeps the engine flag and adds tank 2's cut at the eleventh character; kPowerCut
    // sets the power-cut character alone.
    constexpr const char* kTank2Cut = "000100000010";
    constexpr const char* kPowerCut = "100000000000";
    struct Case {
        const char* what;
        void (*shape)(std::vector<TankRecord>&);
        std::vector<int> refills, drops;  // litres
        int consumed;
        bool excessHour;
        std::array<int, 3> cutSums;
    };
    const Case cases[] = {
        {"tank 2 cut for 30 records",
         [](auto& r) {
             // Tank 2 reads 0 for 30 records, a 200-litre fall and rise in the total, yet no event
             // or consumption results.
             for (size_t i = 60; i < 90; ++i) r[i] = {300, 0, 100, kTank2Cut};
         },
         {}, {}, 0, false, {0, 30, 0}},
        {"the file starts in a cut of tank 2",
         [](auto& r) {
             for (size_t i = 0; i < 40; ++i) r[i] = {300, 0, 100, kTank2Cut};
         },
         {}, {}, 0, false, {0, 40, 0}},
        {"the file ends in a cut of tank 2",
         [](auto& r) {
             for (size_t i = 130; i < 160; ++i) r[i] = {300, 0, 100, kTank2Cut};
         },
         {}, {}, 0, false, {0, 30, 0}},
        {"power cut with every reading 0.0",
         [](auto& r) {
             // A power cut with every tank at 0.0 takes the whole 600 litres out of the total, yet
             // it adds nothing to any tank-cut count.
             for (size_t i = 70; i < 85; ++i) r[i] = {0, 0, 0, kPowerCut};
         },
         {}, {}, 0, false, {0, 0, 0}},
        {"a refill of tank 1 while tank 2 is cut",
         [](auto& r) {
             for (size_t i = 40; i < 120; ++i) r[i] = {300, 0, 100, kTank2Cut};
             // Tank 1 rises by 200 while tank 2 is still cut, and that refill is still found.
             for (size_t i = 80; i < 160; ++i) r[i].t1 = 500;
         },
         {200}, {}, 0, false, {0, 80, 0}},
        {"a drop while the power is cut but the sensors read",
         [](auto& r) {
             for (size_t i = 70; i < 85; ++i) r[i].status = kPowerCut;
             // Here the readings stay valid during the power cut, so the 150-litre fall counts as
             // a drop, as consumption and as an excess hour.
             for (size_t i = 75; i < 160; ++i) r[i].t1 = 150;
         },
         {}, {150}, 150, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<TankRecord> records(160);
        c.shape(records);
        const RecordTable table = TanksTable(records);
        AnalysisSettings settings;
        settings.refillMinimum = 90;
        settings.dropMinimum = 60;
        settings.tankInstalled = {true, true, true};
        const AnalysisResult r = Analyse(table, settings);
        std::vector<int> refills, drops;
        for (const auto& e : r.refills) refills.push_back(e.litres);
        for (const auto& e : r.drops) drops.push_back(e.litres);
        EXPECT_EQ(refills, c.refills) << c.what;
        EXPECT_EQ(drops, c.drops) << c.what;
        EXPECT_EQ(r.consumption.consumed, c.consumed) << c.what;
        EXPECT_EQ(!r.excessHours.empty(), c.excessHour) << c.what;
        // The diagnostics still see every cut.
        EXPECT_EQ(r.diagnostics.tankCut, c.cutSums) << c.what;
    }
}

TEST(SensorCuts, SimulatedFileGivesTheSimulatedRefillsAndDrops) {
    const fgrsim::Simulation sim = fgrsim::Simulate(
        fgrsim::ParseCommandLine({"--days", "2", "--seed", "12", "--tanks", "3", "--refills", "3",
                                  "--drops", "1", "--sensor-cuts", "3"})
            .options);
    // LoadFgr returns a variant; std::get takes the loaded file out of it and throws
    // std::bad_variant_access if loading gave anything else.
    const LoadedFile file = std::get<LoadedFile>(LoadFgr(sim.text, "cuts.fgr"));
    AnalysisSettings settings;
    settings.refillMinimum = 90;
    settings.dropMinimum = 50;
    const AnalysisResult r = Analyse(file.table, settings);
    // Each event is found within a few records of its first simulated sample.
    auto expect = [&](fgrsim::EventKind kind, const std::vector<FuelEvent>& found) {
        std::vector<int> simulated;
        for (const fgrsim::Event& e : sim.events)
            if (e.kind == kind) simulated.push_back(e.sample);
        // Found and simulated events must match in number and order. Each found record, less one,
        // must lie within 8 of its simulated sample.
        ASSERT_EQ(found.size(), simulated.size()) << fgrsim::EventKindName(kind);
        for (size_t k = 0; k < found.size(); ++k)
            EXPECT_LE(std::abs(found[k].record - 1 - simulated[k]), 8)
                << fgrsim::EventKindName(kind) << " " << k;
    };
    expect(fgrsim::EventKind::Refill, r.refills);
    expect(fgrsim::EventKind::Drop, r.drops);
    // With this seed and these options, the tank-cut counts of the three tanks add up to 31 + 28 +
    // 25 records.
    EXPECT_EQ(r.diagnostics.tankCut[0] + r.diagnostics.tankCut[1] + r.diagnostics.tankCut[2],
              31 + 28 + 25);
}

TEST(RefillWindows, FortyOneRecordsAroundTheRefill) {
    std::vector<int> v(100);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    const RecordTable table = LevelTable(v);
    // The levels equal their indices, so each point's total names the record it comes from. The
    // window runs from index 33 to index 73, twenty-four records after record 50 at index 49.
    auto run = RefillWindowAfterRun(table, 50);
    auto sel = RefillWindowOnSelection(table, 50);
    ASSERT_EQ(run.size(), 41u);
    ASSERT_EQ(sel.size(), 41u);
    // The two windows differ only in x: both step 1.5 per record over 40 steps, 60 in all, but the
    // after-run window starts at 31.5 and the selection window at 0.
    EXPECT_DOUBLE_EQ(run.front().x, 31.5);
    EXPECT_DOUBLE_EQ(run.back().x, 91.5);
    EXPECT_DOUBLE_EQ(sel.front().x, 0);
    EXPECT_DOUBLE_EQ(sel.back().x, 60);
    EXPECT_EQ(run.front().total, 33);  // 16 records before record 50 (index 49)
    EXPECT_EQ(run[16].total, 49);
    EXPECT_DOUBLE_EQ(run[16].x, 55.5);
    EXPECT_DOUBLE_EQ(sel[16].x, 24);
    EXPECT_EQ(run.back().total, 73);
    for (size_t k = 0; k < 41; ++k) {
        EXPECT_EQ(run[k].total, sel[k].total) << k;
        // LevelTable puts the whole level in tank 1, so t1 equals the total and t2 stays 0.
        EXPECT_EQ(run[k].t1, run[k].total);
        EXPECT_EQ(run[k].t2, 0);
    }
}

TEST(RefillWindows, RefillAmongTheFirstRecordsStartsWithCopies) {
    // The level stays at 100 up to index 4 and is 300 afterwards, so the refill is found at record
    // 1.
    const RecordTable table = LevelTable(Step(45, 5, 100, 300));
    auto refills = DetectRefills(table, 90);
    ASSERT_EQ(Records(refills), std::vector<int>{1});
    for (auto* window : {&RefillWindowAfterRun, &RefillWindowOnSelection}) {
        auto w = (*window)(table, refills[0].record);
        ASSERT_EQ(w.size(), 41u);
        // Points 0 to 15 fall before the first record and repeat it, and points 16 to 20 are
        // indices 0 to 4.
        for (size_t k = 0; k <= 20; ++k) EXPECT_EQ(w[k].total, 100) << k;  // up to index 4
        for (size_t k = 21; k < 41; ++k) EXPECT_EQ(w[k].total, 300) << k;
    }
}

TEST(RefillWindows, RefillNearTheEndReadsTheLastRecordPastTheCopies) {
    // Record 29 of 30: the window reaches 24 records after it, beyond the 21 copies.
    std::vector<int> v(30);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    const RecordTable table = LevelTable(v);
    for (auto* window : {&RefillWindowAfterRun, &RefillWindowOnSelection}) {
        // Record 29 is index 28, so w[0] is index 12 and w[16] is the record itself. From point 17
        // on the window lies past index 28, and every point reads the last level, 29.
        auto w = (*window)(table, 29);
        ASSERT_EQ(w.size(), 41u);
        EXPECT_EQ(w[0].total, 12);
        EXPECT_EQ(w[16].total, 28);
        for (size_t k = 17; k < 41; ++k) EXPECT_EQ(w[k].total, 29) << k;
    }
    // An empty table gives empty windows, with no points at all.
    EXPECT_TRUE(RefillWindowAfterRun(RecordRows{}, 1).empty());
    EXPECT_TRUE(RefillWindowOnSelection(RecordRows{}, 1).empty());
}

}  // namespace
}  // namespace talvero
