#include "analysis/period.h"

#include <gtest/gtest.h>

#include "record_builder.h"
#include "support/record_table_of.h"

namespace talvero {
namespace {

using test::LevelList;
using test::LevelTable;
using test::Rec;

// Time of record n (1-based) of the builder's lists.
DateTime At(int n) {
    return AddSeconds(EncodeDateTime(2012, 3, 15, 8, 0, 0), 90LL * (n - 1));
}

FuelEvent Refill(int record, int litres) {
    FuelEvent e;
    e.record = record;
    e.time = At(record);
    e.litres = litres;
    return e;
}

std::vector<int> LevelsOf(const PeriodRecords& r) {
    return {r.levels().begin(), r.levels().end()};
}

TEST(PeriodRecords, BoundsAreExcludedHoweverTheyWereObtained) {
    const RecordTable table = LevelTable({10, 11, 12, 13, 14, 15});
    struct Case {
        const char* what;
        DateTime start, end;
        std::vector<int> levels;
    } cases[] = {
        {"exact record times", At(2), At(5), {12, 13}},
        {"read back from text",
         *TryParseDateTime("15/03/2012 08:01:30"),
         *TryParseDateTime("15/03/2012 08:06:00"),
         {12, 13}},
        {"from unix seconds",
         UnixToDateTimeValue(double(DateTimeToUnixValue(At(2)))),
         UnixToDateTimeValue(double(DateTimeToUnixValue(At(5)))),
         {12, 13}},
        {"a second around the records",
         AddSeconds(At(2), -1),
         AddSeconds(At(5), 1),
         {11, 12, 13, 14}},
        {"whole list", At(1) - 1, At(6) + 1, {10, 11, 12, 13, 14, 15}},
        {"narrower than one record", AddSeconds(At(3), 10), AddSeconds(At(3), 80), {}},
        {"reversed", At(5), At(2), {}},
        {"empty window", At(3), At(3), {}},
    };
    for (const Case& c : cases) {
        PeriodRecords r = SelectPeriodRecords(table, c.start, c.end);
        EXPECT_EQ(LevelsOf(r), c.levels) << c.what;
        ASSERT_EQ(r.rows().size(), c.levels.size()) << c.what;
        for (size_t k = 0; k < r.size(); ++k) {
            EXPECT_EQ(r.rows().Time(k), table.time[r.IndexOf(k)]) << c.what;
            EXPECT_EQ(r.rows().table(), &table) << c.what << ": not copied";
            EXPECT_EQ(r.rows().first() + k, r.IndexOf(k)) << c.what;
        }
    }
}

TEST(PeriodRecords, RecordsOutOfTimeOrderAreCopiedWithTheirIndices) {
    // A day of a file whose clock went back: the stretch is not one run of the records.
    RecordList list = LevelList({10, 11, 12, 13, 14, 15});
    std::swap(list[2], list[5]);  // times 1 2 6 4 5 3
    const RecordTable table = testing::TableOf(list);
    PeriodRecords picked = SelectPeriodRecords(table, At(2), At(5));
    PeriodRecords r = std::move(picked);  // the page keeps it by moving it
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(LevelsOf(r), (std::vector<int>{13, 12}));
    EXPECT_EQ(r.IndexOf(0), 3u);
    EXPECT_EQ(r.IndexOf(1), 5u);
    EXPECT_NE(r.rows().table(), &table);
    EXPECT_EQ(r.rows().Time(0), table.time[3]);
    EXPECT_EQ(r.rows().Time(1), table.time[5]);
    EXPECT_EQ(r.rows().FileLine(1), table.fileLine[5]);

    // Consecutive in the table, though not in time order (times 6 4 5): a view.
    PeriodRecords run = SelectPeriodRecords(table, At(3), At(6) + 1);
    EXPECT_EQ(LevelsOf(run), (std::vector<int>{15, 13, 14}));
    EXPECT_EQ(run.IndexOf(0), 2u);
    EXPECT_EQ(run.rows().table(), &table);
}

TEST(NetLevelDecrease, IsFirstMinusLast) {
    struct Case {
        std::vector<int> levels;
        int decrease;
    } cases[] = {
        {{}, 0}, {{500}, 0}, {{500, 400}, 100}, {{500, 650, 420, 400}, 100}, {{300, 350}, -50}};
    for (const Case& c : cases) EXPECT_EQ(NetLevelDecrease(c.levels), c.decrease);
}

TEST(RefillsInPeriod, TimeTextRoundedDownToTheMinuteIsComparedStrictly) {
    // Record 3 is at 08:03:00, record 4 at 08:04:30 (listed as "08:04").
    std::vector<FuelEvent> refills = {Refill(3, 100), Refill(4, 50)};
    struct Case {
        const char* what;
        DateTime start, end;
        int count, litres;
    } cases[] = {
        {"start equals the first text", At(3), At(10), 1, 50},
        {"a second before it", AddSeconds(At(3), -1), At(10), 2, 150},
        // The record of the second refill is at 08:04:30, but it is listed at 08:04.
        {"after the text, before the record", AddSeconds(At(4), -20), At(10), 0, 0},
        {"end equals the text", At(1), *TryParseDateTime("15/03/2012 08:04:00"), 1, 100},
    };
    for (const Case& c : cases) {
        PeriodRefills r = RefillsInPeriod(refills, c.start, c.end);
        EXPECT_EQ(r.count, c.count) << c.what;
        EXPECT_EQ(r.litres, c.litres) << c.what;
    }
}

// 100 records: 10 at 500, 40 at 450, a refill of 150 at record 51, 40 at 550, 10 at 400.
// 40 of them at 27 knots (50 km/h): 40 x 50 x 0.025 = 50 km.
RecordTable HundredRecords() {
    RecordList list;
    for (int n = 1; n <= 100; ++n) {
        int level = n <= 10 ? 500 : n <= 50 ? 450 : n <= 90 ? 550 : 400;
        bool moving = n > 20 && n <= 60;
        list.push_back(Rec(n, level, "000100000000", moving ? "27.0" : "0.0"));
    }
    return testing::TableOf(list);
}

TEST(AnalysePeriod, RefillsInsideTheStretchCountIntoItsConsumption) {
    const RecordTable table = HundredRecords();
    std::vector<FuelEvent> refills = {Refill(51, 150), Refill(200, 80)};
    DateTime start = At(1) - 1e-4, end = At(100) + 1e-4;
    PeriodFigures f = AnalysePeriod(SelectPeriodRecords(table, start, end), refills, start, end);
    EXPECT_EQ(f.records, 100u);
    EXPECT_EQ(f.refills.count, 1);
    EXPECT_EQ(f.refills.litres, 150);
    EXPECT_EQ(f.firstLevel, 500);
    EXPECT_EQ(f.lastLevel, 400);
    EXPECT_EQ(f.consumed, 250);
    EXPECT_EQ(f.distance, 50);
    EXPECT_DOUBLE_EQ(f.averageSpeed, 50);
    EXPECT_DOUBLE_EQ(f.maxSpeed, 50);
    EXPECT_DOUBLE_EQ(*f.yield, 0.2);
}

TEST(AnalysePeriod, ShortAndEmptyStretchesGiveNoMeaninglessFigures) {
    const RecordTable table = HundredRecords();
    auto figures = [&](int first, int last) {
        DateTime s = At(first) - 1e-4, e = At(last) + 1e-4;
        return AnalysePeriod(SelectPeriodRecords(table, s, e), {}, s, e);
    };
    // Nine records over a rise that is not in the refills: first minus last, as it comes.
    PeriodFigures nine = figures(45, 53);
    EXPECT_EQ(nine.consumed, -100);
    PeriodFigures ten = figures(1, 10);
    EXPECT_EQ(ten.consumed, 0);
    EXPECT_FALSE(ten.yield);

    DateTime s = AddSeconds(At(5), 10), e = AddSeconds(At(5), 80);
    PeriodFigures none = AnalysePeriod(SelectPeriodRecords(table, s, e), {}, s, e);
    EXPECT_EQ(none.records, 0u);
    EXPECT_FALSE(none.firstLevel);
    EXPECT_FALSE(none.lastLevel);
    EXPECT_FALSE(none.consumed);
    EXPECT_EQ(none.distance, 0);
    EXPECT_DOUBLE_EQ(none.averageSpeed, 0);
    EXPECT_DOUBLE_EQ(none.maxSpeed, 0);
}

TEST(AnalysePeriod, DistanceIsRoundedToWholeKilometres) {
    // One record at 8.64 knots = 16 km/h: 0.4 km rounds to 0; 38 such records give 15.2 km.
    RecordList list;
    for (int n = 1; n <= 40; ++n)
        list.push_back(Rec(n, 300, "000100000000", n <= 1 ? "8.64" : "0.0"));
    DateTime s = At(1) - 1e-4, e = At(40) + 1e-4;
    const RecordTable one = testing::TableOf(list);
    EXPECT_EQ(AnalysePeriod(SelectPeriodRecords(one, s, e), {}, s, e).distance, 0);
    for (int n = 1; n <= 38; ++n) list[n - 1] = Rec(n, 300, "000100000000", "8.64");
    const RecordTable many = testing::TableOf(list);
    EXPECT_EQ(AnalysePeriod(SelectPeriodRecords(many, s, e), {}, s, e).distance, 15);
}

TEST(FormatHoursMinutes, HoursRoundedToHundredthsThenMinutes) {
    DateTime t0 = EncodeDateTime(2012, 3, 15, 8, 0, 0);
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {
        {5400, "1 h 30 min"},
        {2 * 3600 + 59 * 60 + 50, "3 h 0 min"},
        {0, "0 h 0 min"},
        {90, "0 h 1 min"},  // 0.025 h rounds to 0.02 (half to even): 1.2 minutes
        {25 * 3600 + 15 * 60, "25 h 15 min"},
        {4 * 3600 + 3 * 60, "4 h 3 min"},  // 4.05 h
        {70, "0 h 1 min"},                 // 0.0194 h
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatHoursMinutes(t0, AddSeconds(t0, c.seconds)), c.text) << c.seconds;
}

// Stretches of an odd number of samples end on a half: 0.075 h and 1.025 h are exact ties of
// the rounding, which a difference of day counts misses by a hair.
TEST(FormatHoursMinutes, TiesOfOddStretchesAreExact) {
    const DateTime start = EncodeDateTime(2012, 3, 11, 2, 0, 0);
    struct Case {
        DateTime end;
        const char* text;
    } cases[] = {
        {EncodeDateTime(2012, 3, 11, 2, 4, 30), "0 h 5 min"},  // 0.075 h -> 0.08: 4.8 minutes
        {EncodeDateTime(2012, 3, 11, 3, 1, 30), "1 h 1 min"},  // 1.025 h -> 1.02: 1.2 minutes
        {EncodeDateTime(2012, 3, 11, 2, 1, 30), "0 h 1 min"},  // 0.025 h -> 0.02
        {EncodeDateTime(2012, 3, 12, 2, 13, 30), "24 h 13 min"},  // 24.225 h -> 24.22
    };
    for (const Case& c : cases) EXPECT_EQ(FormatHoursMinutes(start, c.end), c.text) << c.text;
}

TEST(FormatRecordDuration, MinutesHoursAndDays) {
    struct Case {
        long long n;
        const char* text;
    } cases[] = {
        {0, "0 minutos."},
        {5, "7.5 minutos."},
        {39, "58.5 minutos."},
        {40, "1 horas."},
        {41, "1 horas con 2 minutos."},  // 1.5 minutes, half to even
        {43, "1 horas con 4 minutos."},  // 4.5 minutes, half to even
        {60, "1 horas con 30 minutos."},
        {959, "23 horas con 58 minutos."},
        {960, "1 dias."},
        {1000, "1 dias con 1 hora."},
        {1020, "1 dias con 2 horas."},  // 1.5 hours, half to even
        {1060, "1 dias con 2 horas."},  // 2.5 hours, half to even
        {1920, "2 dias."},
        {350000, "364 dias con 14 horas."},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatRecordDuration(c.n), c.text) << c.n;
}

}  // namespace
}  // namespace talvero
