/*
 * Checks the fuel-consumption figures that come from a list of levels, a list of refill events and
 * usage counts. StartLevel and EndLevel reduce the levels to departure and arrival values, and
 * SumListValues totals the refills. ComputeConsumption combines these with the distance and engine
 * time to give consumed litres, CO2 and yields. The helpers below build level and refill lists
 * directly. The last test takes the whole path from raw records through DetectRefills and
 * CountUsage.
 */
#include "analysis/consumption.h"

#include <gtest/gtest.h>

#include "record_builder.h"
#include "support/record_table_of.h"

namespace talvero {
namespace {

// 10 records at `start`, `middle` records in between at `start`, 10 records at `end`.
std::vector<int> Levels(int start, int end, size_t middle = 0) {
    // Levels(400, 350) gives twenty values, ten at 400 then ten at 350, so the start and end means
    // come out exact.
    std::vector<int> v(10 + middle, start);
    v.insert(v.end(), 10, end);
    return v;
}

std::vector<FuelEvent> Refills(std::initializer_list<int> litres) {
    std::vector<FuelEvent> r;
    // Each event sits 20 records after the one before it, because record += 20 both updates the
    // counter and assigns it. So {200, 95, 0} falls at records 21, 41 and 61.
    int record = 1;
    for (int l : litres) {
        FuelEvent e;
        e.record = record += 20;
        e.litres = l;
        r.push_back(e);
    }
    return r;
}

TEST(StartEndLevel, MeanOfTenRoundedHalfToEven) {
    struct Case {
        std::vector<int> first;
        int level;
    } cases[] = {
        {{100, 100, 100, 100, 100, 101, 101, 101, 101, 101}, 100},  // 100.5
        {{101, 101, 101, 101, 101, 102, 102, 102, 102, 102}, 102},  // 101.5
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 106}, 101},  // 100.6
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 104}, 100},  // 100.4
    };
    for (const auto& c : cases) {
        std::vector<int> v = c.first;
        // The 999 values lie past the first ten records and before the last ten, so they could
        // only change the result if StartLevel or EndLevel read beyond their ten records.
        v.insert(v.end(), 5, 999);  // beyond the first ten
        EXPECT_EQ(StartLevel(v), c.level);
        std::vector<int> w(5, 999);
        w.insert(w.end(), c.first.begin(), c.first.end());
        EXPECT_EQ(EndLevel(w), c.level);
    }
}

TEST(StartEndLevel, FewerThanTenRecordsAverageThoseThereAre) {
    // A short list is averaged over its own length: 101.5 rounds to 102, and (100 + 101 + 103) / 3
    // = 101.33 rounds to 101. An empty list gives 0.
    EXPECT_EQ(StartLevel(std::vector<int>{100, 103}), 102);  // 101.5
    EXPECT_EQ(EndLevel(std::vector<int>{100, 101, 103}), 101);
    EXPECT_EQ(StartLevel(std::vector<int>{250}), 250);
    EXPECT_EQ(EndLevel(std::vector<int>{250}), 250);
    EXPECT_EQ(StartLevel({}), 0);
    EXPECT_EQ(EndLevel({}), 0);
}

TEST(SumListValues, AddsTheLitres) {
    EXPECT_EQ(SumListValues(Refills({200, 95, 0})), 295);
    EXPECT_EQ(SumListValues({}), 0);
}

TEST(ComputeConsumption, WithARefill) {
    UsageCounts usage;
    usage.moving = 800;
    usage.averageSpeed = 50;
    // Consumed is departure minus arrival plus refills: 400 - 350 + 200 = 250. The distance is 800
    // x 50 x 0.025 = 1000 km, which gives a yield of 1000 / 250 = 4. CO2 is 250 x 2.66 = 665.
    ConsumptionFigures f = ComputeConsumption(Levels(400, 350), Refills({200}), usage);
    EXPECT_EQ(f.departure, 400);
    EXPECT_EQ(f.arrival, 350);
    EXPECT_TRUE(f.withRefills);
    EXPECT_EQ(f.refilled, 200);
    EXPECT_EQ(f.consumed, 250);
    EXPECT_EQ(f.co2, 665);
    EXPECT_DOUBLE_EQ(f.distance, 1000);
    ASSERT_TRUE(f.yield);
    EXPECT_DOUBLE_EQ(*f.yield, 4);
    EXPECT_FALSE(f.engineYield);  // no engine record
}

TEST(ComputeConsumption, MachineryLitresPerEngineHour) {
    UsageCounts usage;
    usage.engineRunning = 400;  // 10 hours
    // 400 engine records at 0.025 hours each make 10 hours, so 250 litres give 25 litres per hour.
    // Without moving records the distance is 0, and so is the yield.
    ConsumptionFigures f = ComputeConsumption(Levels(400, 350), Refills({100, 100}), usage);
    EXPECT_EQ(f.consumed, 250);
    ASSERT_TRUE(f.engineYield);
    EXPECT_DOUBLE_EQ(*f.engineYield, 25);
    ASSERT_TRUE(f.yield);
    EXPECT_DOUBLE_EQ(*f.yield, 0);  // no distance

    usage.engineRunning = 3;  // 250 / 0.075 = 3333.333...
    f = ComputeConsumption(Levels(400, 350), Refills({200}), usage);
    EXPECT_DOUBLE_EQ(*f.engineYield, 3333.33);
}

TEST(ComputeConsumption, RefillsThatMatchTheFallGiveNoYield) {
    UsageCounts usage;
    usage.moving = 100;
    usage.averageSpeed = 40;
    // 400 - 200 = 200 are refilled back, so 200 - 400 + 200 = 0 litres are consumed. The yield is
    // left empty and CO2 is 0.
    ConsumptionFigures f = ComputeConsumption(Levels(200, 400), Refills({200}), usage);
    EXPECT_EQ(f.consumed, 0);
    EXPECT_FALSE(f.yield);
    EXPECT_EQ(f.co2, 0);
}

TEST(ComputeConsumption, WithoutRefills) {
    UsageCounts usage;
    usage.moving = 400;
    usage.averageSpeed = 60.5;  // 400 x 1.5125 = 605 km
    usage.engineRunning = 400;
    // Levels(300, 300, 50) makes 70 records at one level. With no refills the engine yield stays
    // empty even though engine records exist, and the yield appears only once litres are consumed.
    ConsumptionFigures f = ComputeConsumption(Levels(300, 300, 50), {}, usage);
    EXPECT_FALSE(f.withRefills);
    EXPECT_EQ(f.refilled, 0);
    EXPECT_EQ(f.consumed, 0);
    EXPECT_FALSE(f.yield);
    EXPECT_EQ(f.co2, 0);
    EXPECT_FALSE(f.engineYield);  // a refill figure only

    // 300 - 190 = 110 litres over 605 km gives a yield of 5.5. CO2 is 110 x 2.66 = 292.6, which
    // rounds to 293.
    f = ComputeConsumption(Levels(300, 190), {}, usage);
    EXPECT_EQ(f.consumed, 110);
    EXPECT_DOUBLE_EQ(*f.yield, 5.5);
    EXPECT_EQ(f.co2, 293);  // 292.6
    EXPECT_FALSE(f.engineYield);
}

TEST(ComputeConsumption, MoreFuelAtTheEndIsWrittenAsItComes) {
    UsageCounts usage;
    usage.moving = 80;
    usage.averageSpeed = 50;  // 100 km
    // A rising level is not clamped: 300 - 350 = -50 litres, 100 km / -50 = -2, and -50 x 2.66 =
    // -133.
    ConsumptionFigures f = ComputeConsumption(Levels(300, 350), {}, usage);
    EXPECT_EQ(f.consumed, -50);
    EXPECT_DOUBLE_EQ(*f.yield, -2);
    EXPECT_EQ(f.co2, -133);
}

TEST(ComputeConsumption, YieldAndCo2RoundHalfToEven) {
    UsageCounts usage;
    usage.moving = 1;
    usage.averageSpeed = 5;  // 0.125 km
    // One litre over 0.125 km is a yield of 0.125, which is kept to two decimals with the tie
    // going to the even 0.12.
    ConsumptionFigures f = ComputeConsumption(Levels(101, 100), {}, usage);
    EXPECT_DOUBLE_EQ(*f.yield, 0.12);  // 0.125
    // 25 x 2.66 = 66.5 -> 66; 75 x 2.66 = 199.5 -> 200.
    EXPECT_EQ(ComputeConsumption(Levels(125, 100), {}, usage).co2, 66);
    EXPECT_EQ(ComputeConsumption(Levels(175, 100), {}, usage).co2, 200);
}

TEST(ComputeConsumption, FromTheRecords) {
    // 800 records at 27 knots (50 km/h) with a refill of 200 and the end 50 below the start.
    std::vector<int> v(400, 400);
    // The second half of the records rises to 600, which is the refill of 200 that DetectRefills
    // must find with its 90-litre minimum. The last ten fall to 350 and set the arrival level.
    v.resize(800, 600);
    for (size_t i = 790; i < 800; ++i) v[i] = 350;
    RecordList list;
    for (size_t i = 0; i < v.size(); ++i)
        list.push_back(test::Rec(static_cast<int>(i) + 1, v[i], "000100000000", "27"));
    const RecordTable table = testing::TableOf(list);
    auto refills = DetectRefills(table, 90);
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_EQ(refills[0].litres, 200);
    ConsumptionFigures f = ComputeConsumption(table.level, refills, CountUsage(table));
    EXPECT_EQ(f.consumed, 250);
    EXPECT_DOUBLE_EQ(f.distance, 1000);
    EXPECT_DOUBLE_EQ(*f.yield, 4);
    EXPECT_DOUBLE_EQ(*f.engineYield, 12.5);  // 250 litres in 20 hours
}

}  // namespace
}  // namespace talvero
