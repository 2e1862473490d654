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
    std::vector<std::string> list;
    for (int n = 1; n <= 60; ++n)
        list.push_back(
            Raw(n, "15/03/2012", "08:00:00", n < 30 ? "10.0,20.0,30.0" : "110.0,20.0,30.0"));
    return testing::TableOf(list);
}

// A refill on 15/03/2012 at hh:mm, without a fix.
FuelEvent Refill(int record, int hh, int mm, int litres) {
    return FuelEvent{record, EncodeDateTime(2012, 3, 15, hh, mm, 0), litres, 0, 0, 0};
}

TEST(RefillPage, TextsInEachLanguage) {
    const std::vector<FuelEvent> refills = {Refill(30, 8, 43, 100), Refill(50, 9, 13, 90)};
    const struct {
        Lang lang;
        test::Texts texts;
    } cases[] = {
        {Lang::es,
         {{"sGroupBoxP1", " Carga(s) detectada(s) "},
          {"sGroupBoxP2", " Carga seleccionada "},
          {"sLabelP1", "Nº de cargas detectadas: 2"},
          {"sLabelP2", "Seleccionar la carga:"}}},
        {Lang::en,
         {{"sGroupBoxP1", " Detected Refill(s) "},
          {"sGroupBoxP2", " Selected Refill "},
          {"sLabelP1", "Nº of detected refills: 2"},
          {"sLabelP2", "Select the refill:"}}},
        {Lang::fr,
         {{"sGroupBoxP1", " Plein(s) détecté(s) "},
          {"sGroupBoxP2", " Plein sélectionné "},
          {"sLabelP1", "Nº de pleins détectés: 2"},
          {"sLabelP2", "Sélectionner le plein:"}}},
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
    b.SetItems("sListBoxP1", {"old"});
    b.SetItemIndex("sListBoxP1", 0);
    FillRefillList(b, {Refill(30, 8, 43, 100), Refill(50, 9, 13, 90)});
    EXPECT_EQ(b.Get("sListBoxP1").items,
              (std::vector<std::string>{"15/03/2012 08:43", "15/03/2012 09:13"}));
    EXPECT_EQ(b.Get("sListBoxP1").itemIndex, -1);
}

void ExpectTankSeries(const Chart& chart, const std::vector<TankPoint>& window) {
    const char* names[] = {"Series8", "Series9", "Series3", "Series11"};
    for (const char* n : names) {
        const Series* s = chart.Find(n);
        ASSERT_NE(s, nullptr) << n;
        ASSERT_EQ(s->points.size(), window.size()) << n;
    }
    for (size_t i = 0; i < window.size(); ++i) {
        const TankPoint& p = window[i];
        EXPECT_EQ(chart.Find("Series8")->points[i].x, p.x);
        EXPECT_EQ(chart.Find("Series8")->points[i].y, p.t1) << i;
        EXPECT_EQ(chart.Find("Series9")->points[i].y, p.t2) << i;
        EXPECT_EQ(chart.Find("Series3")->points[i].y, p.t3) << i;
        EXPECT_EQ(chart.Find("Series11")->points[i].y, p.total) << i;
    }
}

TEST(RefillPage, ChartOfTheRunShowsTheFirstRefillWithOnlyTheTotal) {
    const RecordTable list = Records();
    ChartSet charts;
    Chart& design = charts.Edit("Chart4");
    design.visible = false;
    design.Get("Series11").active = false;
    design.Get("Series8").Add(0, 999);  // a previous run
    ShowRefillChartAfterRun(charts, list,
                            {Refill(30, 8, 43, 100), Refill(50, 9, 13, 90)});

    const Chart& chart = charts.Get("Chart4");
    EXPECT_TRUE(chart.visible);
    ExpectTankSeries(chart, RefillWindowAfterRun(list, 30));
    // Tank 1 is series 8, tank 3 is series 3; the refill record sits at x = 55.5.
    const Series& t1 = *chart.Find("Series8");
    EXPECT_EQ(t1.points.front().x, 31.5);
    EXPECT_EQ(t1.points.back().x, 91.5);
    EXPECT_EQ(t1.points[15].y, 10);
    EXPECT_EQ(t1.points[16].x, 55.5);
    EXPECT_EQ(t1.points[16].y, 110);
    EXPECT_EQ(chart.Find("Series3")->points[0].y, 30);
    EXPECT_EQ(chart.Find("Series11")->points[16].y, 160);
    EXPECT_FALSE(chart.Find("Series8")->active);
    EXPECT_FALSE(chart.Find("Series9")->active);
    EXPECT_FALSE(chart.Find("Series3")->active);
    EXPECT_TRUE(chart.Find("Series11")->active);
}

TEST(RefillPage, ChartWithoutRefillsIsLeftAlone) {
    ChartSet charts;
    ShowRefillChartAfterRun(charts, Records(), {});
    EXPECT_EQ(charts.Find("Chart4"), nullptr);
}

TEST(RefillPage, ChartOnSelection) {
    const RecordTable list = Records();
    ChartSet charts;
    Chart& chart4 = charts.Edit("Chart4");
    for (const char* n : {"Series8", "Series9", "Series3"}) chart4.Get(n).active = true;
    chart4.Get("Series11").active = false;  // switched off by the user in the legend

    ShowRefillChartOnSelection(charts, list, Refill(30, 8, 43, 100));
    const Chart& chart = charts.Get("Chart4");
    ExpectTankSeries(chart, RefillWindowOnSelection(list, 30));
    EXPECT_EQ(chart.Find("Series8")->points.front().x, 0);
    EXPECT_EQ(chart.Find("Series8")->points[16].x, 24);
    EXPECT_EQ(chart.Find("Series8")->points[16].y, 110);
    EXPECT_FALSE(chart.Find("Series8")->active);
    EXPECT_FALSE(chart.Find("Series9")->active);
    EXPECT_FALSE(chart.Find("Series3")->active);
    EXPECT_FALSE(chart.Find("Series11")->active) << "the total keeps the user's choice";
    EXPECT_TRUE(chart.visible);

    Board b;
    ShowSelectedRefillAmount(b, Refill(30, 8, 43, 100));
    EXPECT_EQ(b.Text("sLabelP3"), "100 lts.");
}

}  // namespace
}  // namespace talvero
