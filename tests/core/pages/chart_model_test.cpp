#include "pages/chart_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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

TEST(SeriesPoints, ASliceShowsAStretchOfTheStoreUntilEitherChanges) {
    Series whole, total;
    for (int i = 0; i < 6; ++i) {
        whole.Add(100 + i, i);
        total.Add(100 + i, 10 * i, i % 2 ? kRed : kBlack);
    }
    total.points.ShareKeysWith(whole.points);
    SeriesPoints part = total.points.Slice(2, 3);
    SeriesPoints keys = whole.points.Slice(2, 3);
    ASSERT_EQ(part.size(), 3u);
    EXPECT_EQ(part[0].x, 102);
    EXPECT_EQ(part.back().y, 40);
    EXPECT_EQ(Colours(part), (std::vector<std::optional<uint32_t>>{kBlack, kRed, kBlack}));
    EXPECT_EQ(std::vector<double>(part.Keys().begin(), part.Keys().end()),
              (std::vector<double>{102, 103, 104}));
    EXPECT_EQ(std::vector<double>(part.Values().begin(), part.Values().end()),
              (std::vector<double>{20, 30, 40}));
    EXPECT_TRUE(part.ShareKeysWith(keys));  // the same keys of the same store
    EXPECT_FALSE(part.ShareKeysWith(whole.points.Slice(1, 3)));

    // Not the same points as the whole series or as another stretch of it.
    EXPECT_FALSE(part.SharesStoreWith(total.points));
    EXPECT_FALSE(part.SharesStoreWith(total.points.Slice(1, 3)));
    EXPECT_TRUE(part.SharesStoreWith(total.points.Slice(2, 3)));

    // A change to the series leaves the slice as it was, and one to the slice the series.
    total.points.Set(3, {103, -1, std::nullopt});
    EXPECT_EQ(part[1].y, 30);
    part.Set(0, {102, 7, kGreen});
    part.push_back({105.5, 8, std::nullopt});
    EXPECT_EQ(total.points[2].y, 20);
    EXPECT_EQ(total.points.size(), 6u);
    ASSERT_EQ(part.size(), 4u);
    EXPECT_EQ(Colours(part), (std::vector<std::optional<uint32_t>>{kGreen, kRed, kBlack, std::nullopt}));
    EXPECT_EQ(part[3].x, 105.5);
    EXPECT_EQ(whole.points[3].x, 103);

    // A slice of a slice, and stretches that do not fit, which give nothing.
    SeriesPoints inner = keys.Slice(1, 2);
    EXPECT_EQ(inner[0].x, 103);
    EXPECT_EQ(inner.size(), 2u);
    EXPECT_TRUE(whole.points.Slice(4, 3).empty());
    EXPECT_TRUE(whole.points.Slice(2, 0).empty());
    EXPECT_TRUE(SeriesPoints().Slice(0, 1).empty());
}

TEST(SeriesPoints, AssignedColumnsShareTheirKeys) {
    auto keys = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 3});
    Series a, b, c;
    a.points.Assign(keys, {10, 20, 30});
    b.points.Assign(keys, {5, 6, 7}, {kRed, kBlack, kRed});
    EXPECT_TRUE(b.points.ShareKeysWith(a.points));
    EXPECT_EQ(b.points[1].colour, kBlack);
    EXPECT_FALSE(a.points.HasPointColours());
    // Keys of another length are copied for that series alone, never cut where shared.
    c.points.Assign(keys, {1, 2});
    EXPECT_EQ(c.points.size(), 2u);
    EXPECT_EQ(keys->size(), 3u);
    // Changing a series leaves the keys it was given as they were.
    a.points.Set(0, {-1, 0, std::nullopt});
    EXPECT_EQ((*keys)[0], 1);
    EXPECT_EQ(b.points[0].x, 1);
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
