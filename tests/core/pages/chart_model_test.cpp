#include "pages/chart_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace talvero {
namespace {

std::vector<std::optional<uint32_t>> Colours(const SeriesPoints& p) {
    std::vector<std::optional<uint32_t>> out;
    for (const ChartPoint& pt : p) out.push_back(pt.colour);
    return out;
}

TEST(SeriesPoints, ColoursAreKeptPerPointOnlyWhereGiven) {
    Series s;
    s.Add(1, 10);
    s.Add(2, 20);
    EXPECT_FALSE(s.points.HasPointColours());
    s.Add(3, 30, kRed);  // the first coloured point comes after plain ones
    s.Add(4, 40);
    EXPECT_TRUE(s.points.HasPointColours());
    EXPECT_EQ(Colours(s.points),
              (std::vector<std::optional<uint32_t>>{std::nullopt, std::nullopt, kRed, std::nullopt}));
    EXPECT_EQ(s.points[2].x, 3);
    EXPECT_EQ(s.points.back().y, 40);
    // Black is a colour of its own, not "none".
    s.points.Set(0, {1, 11, kBlack});
    EXPECT_EQ(s.points[0].colour, kBlack);
    EXPECT_EQ(s.points[0].y, 11);
    s.points.resize(2);
    EXPECT_EQ(Colours(s.points), (std::vector<std::optional<uint32_t>>{kBlack, std::nullopt}));
}

TEST(SeriesPoints, CopiesShareUntilOneChanges) {
    Series s;
    for (int i = 0; i < 5; ++i) s.Add(i, i * 2, i == 3 ? std::optional<uint32_t>(kGreen) : std::nullopt);
    Series shown = s;  // what a chart view keeps
    EXPECT_TRUE(shown.points.SharesStoreWith(s.points));

    s.points.Set(3, {3, 99, kRed});
    s.Add(5, 10);
    EXPECT_FALSE(shown.points.SharesStoreWith(s.points));
    ASSERT_EQ(shown.points.size(), 5u);
    EXPECT_EQ(shown.points[3].y, 6);
    EXPECT_EQ(shown.points[3].colour, kGreen);
    EXPECT_EQ(s.points[3].colour, kRed);
    EXPECT_EQ(s.points.size(), 6u);

    // Clearing the original leaves the copy whole, and the next fill starts afresh.
    s.Clear();
    EXPECT_TRUE(s.points.empty());
    s.Add(7, 7);
    EXPECT_EQ(shown.points.size(), 5u);
    EXPECT_FALSE(s.points.HasPointColours());
}

TEST(SeriesPoints, SeriesOverTheSameKeysHoldThemOnce) {
    Series times, levels, other;
    for (int i = 0; i < 4; ++i) {
        times.Add(100 + i, 0);
        levels.Add(100 + i, 50 - i, i == 2 ? std::optional<uint32_t>(kRed) : std::nullopt);
        other.Add(100 + i, 1);
    }
    other.points.Set(3, {0.5, 1, std::nullopt});
    EXPECT_TRUE(levels.points.ShareKeysWith(times.points));
    EXPECT_FALSE(other.points.ShareKeysWith(times.points));  // one key differs
    EXPECT_EQ(levels.points[2].x, 102);
    EXPECT_EQ(levels.points[2].colour, kRed);

    // Changing the keys of one leaves the other's alone.
    levels.Add(200, 1);
    levels.points.Set(0, {-1, 7, std::nullopt});
    EXPECT_EQ(times.points.size(), 4u);
    EXPECT_EQ(times.points[0].x, 100);
    EXPECT_EQ(levels.points[0].x, -1);
    EXPECT_EQ(levels.points[4].x, 200);

    // 0.0 and -0.0 are kept apart.
    Series zero, minusZero;
    zero.Add(0.0, 1);
    minusZero.Add(-0.0, 1);
    EXPECT_FALSE(minusZero.points.ShareKeysWith(zero.points));
    EXPECT_TRUE(std::signbit(minusZero.points[0].x));
}

TEST(SeriesPoints, IteratorsWalkThePointsInOrder) {
    Series s;
    for (int i = 0; i < 4; ++i) s.Add(i, 10 - i);
    auto it = s.points.begin();
    EXPECT_EQ(it[2].y, 8);
    EXPECT_EQ((*(it + 3)).y, 7);
    EXPECT_EQ(s.points.end() - s.points.begin(), 4);
    double sum = 0;
    for (const ChartPoint& p : s.points) sum += p.y;
    EXPECT_EQ(sum, 10 + 9 + 8 + 7);
}

}  // namespace
}  // namespace talvero
