/*
 * Checks the refill page: its captions, the list of refill times, and the tank chart. The chart is
 * drawn around the first refill after a run, and around the chosen refill on selection. Both chart
 * steps rebuild four series (tanks 1 to 3 and their total) from a window of the record table
 * returned by RefillWindowAfterRun or RefillWindowOnSelection. The tests compare the chart against
 * that same window, then pin a few values and the series' active flags.
 */
#include "pages/refill_page.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "support/record_table_of.h"
#include "page_expect.h"

namespace talvero {
namespace {

using test::Raw;

// Records 1..60; tank 1 rises from 10 to 110 at record 30, tanks 2 and 3 stay at 20 and 30.
RecordTable Records() {
    // All records share one date and time. Only tank 1 changes, so the total goes from 10 + 20 +
    // 30 = 60 to 110 + 20 + 30 = 160 litres.
    std::vector<std::string> list;
    for (int n = 1; n <= 60; ++n)
        list.push_back(
            Raw(n, "15/03/2012", "08:00:00", n < 30 ? "10.0,20.0,30.0" : "110.0,20.0,30.0"));
    return testing::TableOf(list);
}

// A refill on 15/03/2012 at hh:mm, without a fix.
FuelEvent Refill(int record, int hh, int mm, int litres) {
    // The trailing zeros leave the event without a position.
    return FuelEvent{record, EncodeDateTime(2012, 3, 15, hh, mm, 0), litres, 0, 0, 0};
}

TEST(RefillPage, TextsInEachLanguage) {
    const std::vector<FuelEvent> refills = {Refill(30, 8, 43, 100), Refill(50, 9, 13, 90)};
    const struct {
        Lang lang;
        test::Texts texts;
    } cases[] = {
        {Lang::es,
         {{ui::kDetectedRefillsGroup, " Carga(s) detectada(s) "},
          {ui::kSelectedRefillGroup, " Carga seleccionada "},
          {ui::kRefillCountLabel, "Nº de cargas detectadas: 2"},
          {ui::kSelectRefillLabel, "Seleccionar la carga:"}}},
        {Lang::en,
         {{ui::kDetectedRefillsGroup, " Detected Refill(s) "},
          {ui::kSelectedRefillGroup, " Selected Refill "},
          {ui::kRefillCountLabel, "Nº of detected refills: 2"},
          {ui::kSelectRefillLabel, "Select the refill:"}}},
        {Lang::fr,
         {{ui::kDetectedRefillsGroup, " Plein(s) détecté(s) "},
          {ui::kSelectedRefillGroup, " Plein sélectionné "},
          {ui::kRefillCountLabel, "Nº de pleins détectés: 2"},
          {ui::kSelectRefillLabel, "Sélectionner le plein:"}}},
    };
    for (const auto& c : cases) {
        Board b;
        ChartSet charts;
        ShowRefillPageTexts(b, charts, c.lang, {refills});
        test::ExpectTexts(b, c.texts, c.lang);
    }
}

TEST(RefillPage, ListHoldsTheRefillTimes) {
    Board b;
    b.SetItems(ui::kRefillList, {"old"});
    b.SetItemIndex(ui::kRefillList, 0);
    // Filling replaces the old items with each refill's date and time to the minute and clears the
    // selection to -1.
    FillRefillList(b, {Refill(30, 8, 43, 100), Refill(50, 9, 13, 90)});
    EXPECT_EQ(b.Get(ui::kRefillList).items,
              (std::vector<std::string>{"15/03/2012 08:43", "15/03/2012 09:13"}));
    EXPECT_EQ(b.Get(ui::kRefillList).itemIndex, -1);
}

// Every series must have as many points as the window before any point is read; x is checked on
// tank 1 only.
void ExpectTankSeries(const Chart& chart, const std::vector<TankPoint>& window) {
    ElementId names[] = {ui::kRefillTank1Series, ui::kRefillTank2Series, ui::kRefillTank3Series,
                         ui::kRefillTotalSeries};
    for (ElementId n : names) {
        const Series* s = chart.Find(n);
        ASSERT_NE(s, nullptr) << n;
        ASSERT_EQ(s->points.size(), window.size()) << n;
    }
    for (size_t i = 0; i < window.size(); ++i) {
        const TankPoint& p = window[i];
        EXPECT_EQ(chart.Find(ui::kRefillTank1Series)->points[i].x, p.x);
        EXPECT_EQ(chart.Find(ui::kRefillTank1Series)->points[i].y, p.t1) << i;
        EXPECT_EQ(chart.Find(ui::kRefillTank2Series)->points[i].y, p.t2) << i;
        EXPECT_EQ(chart.Find(ui::kRefillTank3Series)->points[i].y, p.t3) << i;
        EXPECT_EQ(chart.Find(ui::kRefillTotalSeries)->points[i].y, p.total) << i;
    }
}

TEST(RefillPage, ChartOfTheRunShowsTheFirstRefillWithOnlyTheTotal) {
    const RecordTable list = Records();
    ChartSet charts;
    Chart& design = charts.Edit(ui::kRefillChart);
    design.visible = false;
    design.Get(ui::kRefillTotalSeries).active = false;
    // A stale point and a hidden chart stand for a previous run. The step must drop the point and
    // show the chart.
    design.Get(ui::kRefillTank1Series).Add(0, 999);  // a previous run
    // Only the first refill, at record 30, decides the window.
    ShowRefillChartAfterRun(charts, list,
                            {Refill(30, 8, 43, 100), Refill(50, 9, 13, 90)});

    const Chart& chart = charts.Get(ui::kRefillChart);
    EXPECT_TRUE(chart.visible);
    ExpectTankSeries(chart, RefillWindowAfterRun(list, 30));
    // Tank 1 is series 8, tank 3 is series 3; the refill record sits at x = 55.5.
    const Series& t1 = *chart.Find(ui::kRefillTank1Series);
    // Points are 1.5 apart on x: 31.5 + 16 × 1.5 = 55.5 for the refill point, and 41 points reach
    // 91.5.
    EXPECT_EQ(t1.points.front().x, 31.5);
    EXPECT_EQ(t1.points.back().x, 91.5);
    EXPECT_EQ(t1.points[15].y, 10);
    EXPECT_EQ(t1.points[16].x, 55.5);
    EXPECT_EQ(t1.points[16].y, 110);
    EXPECT_EQ(chart.Find(ui::kRefillTank3Series)->points[0].y, 30);
    EXPECT_EQ(chart.Find(ui::kRefillTotalSeries)->points[16].y, 160);
    // After a run only the total is active, whatever the design had set.
    EXPECT_FALSE(chart.Find(ui::kRefillTank1Series)->active);
    EXPECT_FALSE(chart.Find(ui::kRefillTank2Series)->active);
    EXPECT_FALSE(chart.Find(ui::kRefillTank3Series)->active);
    EXPECT_TRUE(chart.Find(ui::kRefillTotalSeries)->active);
}

TEST(RefillPage, ChartWithoutRefillsIsLeftAlone) {
    ChartSet charts;
    ShowRefillChartAfterRun(charts, Records(), {});
    // With no refills the step does not create the chart at all.
    EXPECT_EQ(charts.Find(ui::kRefillChart), nullptr);
}

TEST(RefillPage, ChartOnSelection) {
    const RecordTable list = Records();
    ChartSet charts;
    Chart& chart4 = charts.Edit(ui::kRefillChart);
    for (ElementId n : {ui::kRefillTank1Series, ui::kRefillTank2Series, ui::kRefillTank3Series})
        chart4.Get(n).active = true;
    chart4.Get(ui::kRefillTotalSeries).active = false;  // switched off by the user in the legend

    // On selection the tank series are switched off while the total keeps its state.
    ShowRefillChartOnSelection(charts, list, Refill(30, 8, 43, 100));
    const Chart& chart = charts.Get(ui::kRefillChart);
    ExpectTankSeries(chart, RefillWindowOnSelection(list, 30));
    // The selection window starts at x = 0, so the refill point lands at 16 × 1.5 = 24.
    EXPECT_EQ(chart.Find(ui::kRefillTank1Series)->points.front().x, 0);
    EXPECT_EQ(chart.Find(ui::kRefillTank1Series)->points[16].x, 24);
    EXPECT_EQ(chart.Find(ui::kRefillTank1Series)->points[16].y, 110);
    EXPECT_FALSE(chart.Find(ui::kRefillTank1Series)->active);
    EXPECT_FALSE(chart.Find(ui::kRefillTank2Series)->active);
    EXPECT_FALSE(chart.Find(ui::kRefillTank3Series)->active);
    EXPECT_FALSE(chart.Find(ui::kRefillTotalSeries)->active) << "the total keeps the user's choice";
    EXPECT_TRUE(chart.visible);

    Board b;
    ShowSelectedRefillAmount(b, Refill(30, 8, 43, 100));
    // The amount label shows the refill's litres followed by the unit text.
    EXPECT_EQ(b.Text(ui::kSelectedRefillLitresLabel), "100 lts.");
}

}  // namespace
}  // namespace talvero
