/*
 * Checks how a record table is split into hours of 40 records and how each hour is measured.
 * Litres come from the means of an hour's first and last five levels, km from the usage figures of
 * its records, and ExcessHours and FilterHours decide which hours are listed. BuildHours produces
 * one HourEntry per hour. HourRecords gives the 40 records behind an hour, padded with copies of
 * the last record past the end, and the hour figures read those records. HourLevels builds one
 * hour of levels, and Hour builds an HourEntry directly.
 */
#include "analysis/excess_hours.h"

#include <gtest/gtest.h>

#include "analysis/usage.h"
#include "record_builder.h"
#include "support/record_table_of.h"
#include "text/number_text.h"

namespace talvero {
namespace {

using test::LevelTable;
using test::Rec;

// An hour of 40 levels: the first five and the last five as given, the middle at `first[0]`.
std::vector<int> HourLevels(const std::vector<int>& first, const std::vector<int>& last) {
    // The middle thirty records repeat first[0], so they move neither mean.
    std::vector<int> v(40, first[0]);
    for (size_t k = 0; k < 5; ++k) v[k] = first[k];
    for (size_t k = 0; k < 5; ++k) v[35 + k] = last[k];
    return v;
}

TEST(HourSections, OneMoreHourThanWholeHoursOfRecords) {
    const struct {
        size_t records;
        size_t hours;
    } cases[] = {{1, 1}, {39, 1}, {40, 2}, {79, 2}, {80, 3}, {81, 3}};
    // The count is records / 40 + 1: 39 records give one hour, 40 give two, and 80 give three, the
    // last of which starts past the end. An empty table gives none.
    for (const auto& c : cases)
        EXPECT_EQ(BuildHours(LevelTable(std::vector<int>(c.records, 100))).size(), c.hours)
            << c.records;
    EXPECT_TRUE(BuildHours(RecordRows{}).empty());
}

TEST(HourSections, EightyRecordsGiveThreeHoursTheLastOfCopiesOnly) {
    std::vector<int> levels = HourLevels({300, 300, 300, 300, 300}, {280, 280, 280, 280, 280});
    std::vector<int> second = HourLevels({280, 280, 280, 280, 280}, {250, 250, 250, 250, 250});
    levels.insert(levels.end(), second.begin(), second.end());
    const RecordTable table = LevelTable(levels);
    // Hours start 40 records apart, which at 90 s per record is exactly one hour. The litres are
    // 300 - 280 = 20 and 280 - 250 = 30, and the third hour, made only of copies of the last
    // level, uses none.
    const std::vector<HourEntry> hours = BuildHours(table);
    ASSERT_EQ(hours.size(), 3u);
    const struct {
        int hour, first;
        const char* start;
        long long litres;
    } expected[] = {{0, 0, "15/03/2012 08:00:00", 20},
                    {1, 40, "15/03/2012 09:00:00", 30},
                    {2, 80, "15/03/2012 10:00:00", 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hours[i].hour, expected[i].hour);
        EXPECT_EQ(hours[i].first, expected[i].first);
        EXPECT_EQ(DateTimeToText(hours[i].start), expected[i].start);
        EXPECT_EQ(hours[i].litres, expected[i].litres);
        EXPECT_EQ(hours[i].km, 0);
    }
    EXPECT_EQ(ExcessHours(hours), (std::vector<size_t>{0, 1}));
    // The third hour is the last record 40 times.
    const RecordTable third = HourRecords(table, 80);
    ASSERT_EQ(third.size(), 40u);
    for (size_t k = 0; k < third.size(); ++k) {
        EXPECT_EQ(third.fileLine[k], table.fileLine.back()) << k;
        EXPECT_EQ(third.time[k], table.time.back()) << k;
        EXPECT_EQ(third.level[k], table.level.back()) << k;
    }
}

TEST(HourSections, StartAtMidnightIsTheDateAlone) {
    RecordList list;
    const DateTime t0 = EncodeDateTime(2012, 3, 15, 23, 0, 0);
    for (int i = 0; i < 41; ++i) {
        // The second hour begins 40 x 90 s = 3600 s after 23:00, which is midnight, so it prints
        // as the date alone.
        DateTime t = AddSeconds(t0, 90LL * i);
        list.push_back(test::Raw(i + 1, FormatDateTime("dd/mm/yyyy", t), FormatDateTime("hh:nn:ss", t)));
    }
    const std::vector<HourEntry> hours = BuildHours(testing::TableOf(list));
    ASSERT_EQ(hours.size(), 2u);
    EXPECT_EQ(DateTimeToText(hours[0].start), "15/03/2012 23:00:00");
    EXPECT_EQ(DateTimeToText(hours[1].start), "16/03/2012");
}

TEST(HourConsumption, FifthsRoundToWholeLitres) {
    const struct {
        std::vector<int> first, last;
        long long litres;
    } cases[] = {
        {{300, 300, 300, 300, 300}, {290, 290, 290, 291, 291}, 10},  // 300 - 290.4 = 9.6
        {{300, 300, 300, 300, 300}, {290, 290, 291, 291, 291}, 9},   // 300 - 290.6 = 9.4
        {{300, 300, 300, 300, 300}, {290, 290, 290, 290, 292}, 10},  // 9.6
        {{100, 100, 100, 100, 100}, {150, 150, 150, 150, 151}, -50},  // a refill: -50.2
        {{100, 100, 100, 100, 100}, {102, 103, 103, 103, 103}, -3},   // -2.8
    };
    // The first-five mean minus the last-five mean is rounded to whole litres: 300 - 290.4 = 9.6
    // gives 10, and 9.4 gives 9. A rise gives a negative figure: 100 - 102.8 = -2.8 gives -3.
    for (const auto& c : cases)
        EXPECT_EQ(HourConsumption(LevelTable(HourLevels(c.first, c.last)), 0), c.litres)
            << c.last[4];
}

TEST(HourConsumption, RunListsMoreThanNineLitres) {
    std::vector<int> levels = HourLevels({300, 300, 300, 300, 300}, {290, 290, 290, 291, 291});
    std::vector<int> second = HourLevels({290, 290, 290, 290, 290}, {280, 280, 281, 281, 281});
    levels.insert(levels.end(), second.begin(), second.end());
    // The first hour uses 10 litres and the second 290 - 280.6 = 9.4, rounded to 9, so only the
    // first hour is above nine litres.
    const std::vector<HourEntry> hours = BuildHours(LevelTable(levels));
    EXPECT_EQ(hours[0].litres, 10);
    EXPECT_EQ(hours[1].litres, 9);
    EXPECT_EQ(ExcessHours(hours), (std::vector<size_t>{0}));
}

TEST(HourDistance, AgreesWithTheUsageFigures) {
    // Mixed speeds: stopped, slow (between 0.2 and 3 km/h), moving, fast.
    const char* knots[] = {"0.0", "1.0", "27.0", "43.3", "64.8", "10.5", "0.1", "2.0"};
    RecordList list;
    for (int i = 0; i < 43; ++i) list.push_back(Rec(i + 1, 100, "000100000000", knots[i % 8]));
    const RecordTable table = testing::TableOf(list);
    // The second hour holds three real records and 37 copies of the last one, so its distance also
    // tests the padding.
    for (size_t a : {size_t{0}, size_t{40}}) {
        const RecordTable hour = HourRecords(table, a);
        const long long expected = RoundToInt(CountUsage(hour).Distance());
        // HourDistance must match the rounded Distance of CountUsage over the same 40 records,
        // whatever mix of speeds they hold.
        EXPECT_EQ(HourDistance(table, a), expected) << a;
    }
    // 40 records at 50 km/h: 40 x 50 x 0.025 = 50 km.
    RecordList steady;
    for (int i = 0; i < 40; ++i) steady.push_back(Rec(i + 1, 100, "000100000000", "27.0"));
    EXPECT_EQ(HourDistance(testing::TableOf(steady), 0), 50);
}

HourEntry Hour(int l, long long litres, long long km) {
    // Hour l starts at record 40 x l and at 08:00 plus l hours.
    return {l, 40 * l, EncodeDateTime(2012, 3, 15, 8 + l, 0, 0), litres, km};
}

TEST(FilterHours, ThresholdIsExclusiveAndShortHoursTravelAtMostTwoKm) {
    const std::vector<HourEntry> hours = {Hour(0, 20, 0), Hour(1, 21, 2), Hour(2, 21, 3),
                                          Hour(3, -5, 0), Hour(4, 40, 30)};
    const struct {
        long long threshold;
        bool shortOnly;
        std::vector<size_t> listed;
    } cases[] = {
        {20, false, {1, 2, 4}},
        {20, true, {1}},
        {19, true, {0, 1}},
        {-6, false, {0, 1, 2, 3, 4}},
        {40, false, {}},
    };
    // An hour is listed only when its litres exceed the threshold, so 20 and 40 fail their own
    // thresholds, and a negative threshold lets the -5 hour through. shortOnly further keeps only
    // hours of at most 2 km, which drops hour 2 at 3 km.
    for (const auto& c : cases)
        EXPECT_EQ(FilterHours(hours, c.threshold, c.shortOnly), c.listed)
            << c.threshold << (c.shortOnly ? " short" : "");
}

}  // namespace
}  // namespace talvero
