/*
 * Tests the window that reviews fuel drops. Each test fills the shared record list with 100
 * records of known tank levels, sets the drops of the result and builds a DropWindowModel. Its
 * FormShow fills the drop list, the litres label, the map page and the tank chart for the first
 * drop. A click with sListBox1Click redraws those parts from the drops held in the data at the
 * time of the click, while the list lines change only on FormShow. The chart is read back through
 * Dt, and the board through its element ids.
 */
#include "app/drop_window_model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../element_print.h"
#include "period_fixture.h"

namespace talvero {
namespace {

using test::RecordTime;

// Record n with its own levels in the three tanks.
std::string TankRec(int n, int t1, int t2, int t3) {
    // Each record's date and time come from RecordTime, so a drop that Drop builds for the same
    // record number carries a matching time.
    DateTime t = RecordTime(n);
    return test::Raw(
        n, FormatDateTime("dd/mm/yyyy", t), FormatDateTime("hh:nn:ss", t),
        std::to_string(t1) + ".0," + std::to_string(t2) + ".0," + std::to_string(t3) + ".0");
}

// 100 records: tank 1 holds 1000 - n, tank 2 holds 2000 + n, tank 3 holds 7.
RecordList Records() {
    RecordList list;
    // Worked levels: record 21 reads 979, 2021 and 7, a total of 3007, which is the value the
    // chart tests look for at the drop point.
    for (int n = 1; n <= 100; ++n) list.push_back(TankRec(n, 1000 - n, 2000 + n, 7));
    return list;
}

// The default position is nonzero. Passing 0, 0 gives a drop without a position fix, and the map
// test uses that to hide the map.
FuelEvent Drop(int record, int litres, double latitude = 19.4326, double longitude = -99.125) {
    FuelEvent e;
    e.record = record;
    e.time = RecordTime(record);
    e.litres = litres;
    e.latitude = latitude;
    e.longitude = longitude;
    return e;
}

class DropWindowTest : public test::PeriodWindowTest {
  protected:
    DropWindowModel& Show(const std::string& langs = "es=1\nen=0\nfr=0\n") {
        Open(langs);
        SetList(Records());
        // Drops that a test sets before Show are kept. Only an empty list gets the three defaults,
        // at records 21, 50 and 80.
        if (data_.result.drops.empty())
            data_.result.drops = {Drop(21, 40), Drop(50, 35), Drop(80, 60)};
        // The window is built after the drops are in place, because FormShow reads them to fill
        // the list.
        window_ = std::make_unique<DropWindowModel>(data_, model_->ini(), desktop_, env_);
        window_->FormShow();
        return *window_;
    }
    const Series& Dt(ElementId name) {
        // The result of Find is dereferenced at once, so the named series must exist in the drop
        // tank chart.
        return *window_->charts().Get(ui::drop::kDropTankChart).Find(name);
    }
    std::unique_ptr<DropWindowModel> window_;
};

TEST_F(DropWindowTest, OpensOnTheFirstOfThreeDrops) {
    DropWindowModel& w = Show();
    const Board& b = w.board();
    EXPECT_EQ(b.Get(ui::drop::kDropList).items,
              (std::vector<std::string>{"15/03/2012 08:30 Eventos: 40 litros",
                                        "15/03/2012 09:13 Eventos: 35 litros",
                                        "15/03/2012 09:58 Eventos: 60 litros"}));
    EXPECT_EQ(b.Get(ui::drop::kDropList).itemIndex, 0);
    EXPECT_EQ(w.shownDrop(), 0u);
    EXPECT_EQ(b.Text(ui::drop::kDropLitresLabel), "Litros consumidos: 40litros");
    EXPECT_EQ(b.Text(ui::drop::kDropWindow), "Analisis del conumo excesivo de combustible");

    auto page = env_.dataRoot / "maps" / "dis.html";
    EXPECT_TRUE(std::filesystem::exists(page));
    EXPECT_TRUE(b.Visible(ui::drop::kDropLocationMap));
    EXPECT_EQ(std::filesystem::path(b.Text(ui::drop::kDropLocationMap)), page);

    const Chart& chart = w.charts().Get(ui::drop::kDropTankChart);
    EXPECT_TRUE(chart.visible);
    EXPECT_EQ(chart.leftAxisTitle, "litros");
    EXPECT_EQ(chart.bottomAxisTitle, "tiempo");
    const Series& total = Dt(ui::drop::kDropTotalTankSeries);
    // For the drop at record 21 the chart covers records 5 to 45. The x values step by (91.5 -
    // 31.5) / 40 = 1.5.
    ASSERT_EQ(total.points.size(), 41u);
    EXPECT_EQ(total.points.front().x, 31.5);
    EXPECT_EQ(total.points.back().x, 91.5);
    // The drop record (21) sits at 55.5: 16 records before it, 24 after.
    EXPECT_EQ(total.points[16].x, 55.5);
    EXPECT_EQ(total.points[16].y, (1000 - 21) + (2000 + 21) + 7);
    // Tank 1 holds 1000 - n, so the first point is record 5 (995) and the last is record 45 (955).
    EXPECT_EQ(Dt(ui::drop::kDropTank1Series).points.front().y, 1000 - 5);
    EXPECT_EQ(Dt(ui::drop::kDropTank1Series).points.back().y, 1000 - 45);
    // Only the total series starts active. The three tank series are present but inactive.
    EXPECT_TRUE(total.active);
    for (ElementId s :
         {ui::drop::kDropTank1Series, ui::drop::kDropTank2Series, ui::drop::kDropTank3Series})
        EXPECT_FALSE(Dt(s).active) << s;
}

TEST_F(DropWindowTest, LinesAndAmountInEachLanguage) {
    struct Case {
        const char* langs;
        const char* line;
        const char* amount;
        const char* total;
    } cases[] = {
        {"es=1\nen=0\nfr=0\n", "15/03/2012 08:30 Eventos: 40 litros", "Litros consumidos: 40litros",
         "Tanque Total"},
        {"es=0\nen=1\nfr=0\n", "15/03/2012 08:30 Event: 40 liters", "Consumed liters: 40liters",
         "Total Tanks"},
        {"es=0\nen=0\nfr=1\n", "15/03/2012 08:30 Evénement: 40 litres", "Litres consomé: 40litres",
         "Total Réservoirs"},
        // Each variant writes the whole list: English over Spanish, not both.
        {"es=1\nen=1\nfr=0\n", "15/03/2012 08:30 Event: 40 liters", "Consumed liters: 40liters",
         "Total Tanks"},
    };
    // Show is called again for each case, so window_ is replaced by a window built over that
    // case's language setting.
    for (const Case& c : cases) {
        DropWindowModel& w = Show(c.langs);
        const Element& list = w.board().Get(ui::drop::kDropList);
        ASSERT_EQ(list.items.size(), 3u) << c.langs;
        EXPECT_EQ(list.items[0], c.line) << c.langs;
        EXPECT_EQ(w.board().Text(ui::drop::kDropLitresLabel), c.amount) << c.langs;
        EXPECT_EQ(Dt(ui::drop::kDropTotalTankSeries).title, c.total) << c.langs;
    }
}

TEST_F(DropWindowTest, DropAmongTheFirstRecordsStartsWithCopiesOfTheFirst) {
    // With the drop at record 5, the 16 points before it would reach back to record -11, before
    // the list starts.
    data_.result.drops = {Drop(5, 30)};
    Show();
    const Series& t1 = Dt(ui::drop::kDropTank1Series);
    ASSERT_EQ(t1.points.size(), 41u);
    // Records -11 to 1 all read record 1; then records 2, 3 ...
    for (size_t i = 0; i <= 12; ++i) EXPECT_EQ(t1.points[i].y, 999) << i;
    EXPECT_EQ(t1.points[13].y, 998);
    EXPECT_EQ(t1.points[16].y, 995);  // the drop record
}

TEST_F(DropWindowTest, TankTwoLevelsGoToTankTwoOnly) {
    Show();
    // At point 16 (record 21) tank 2 reads 2000 + 21, while tanks 1 and 3 read 979 and 7, so each
    // level lands in its own series.
    EXPECT_EQ(Dt(ui::drop::kDropTank2Series).points[16].y, 2021);
    EXPECT_EQ(Dt(ui::drop::kDropTank1Series).points[16].y, 979);
    EXPECT_EQ(Dt(ui::drop::kDropTank3Series).points[16].y, 7);
    EXPECT_EQ(Dt(ui::drop::kDropTank2Series).title, "Tanque 2");
}

TEST_F(DropWindowTest, DropWithoutAFixHidesTheMap) {
    data_.result.drops = {Drop(30, 50, 0, 0), Drop(60, 40)};
    DropWindowModel& w = Show();
    auto page = env_.dataRoot / "maps" / "dis.html";
    // When the first drop is at 0, 0, no page is written at all; the map is not merely hidden.
    EXPECT_FALSE(std::filesystem::exists(page));
    EXPECT_FALSE(w.board().Visible(ui::drop::kDropLocationMap));
    w.sListBox1Click(1);
    // Selecting the drop at record 60, which has a position, writes the page and shows it.
    EXPECT_TRUE(w.board().Visible(ui::drop::kDropLocationMap));
    EXPECT_EQ(std::filesystem::path(w.board().Text(ui::drop::kDropLocationMap)), page);
    // Back to the drop without a fix: the other drop's map does not stay.
    w.sListBox1Click(0);
    EXPECT_FALSE(w.board().Visible(ui::drop::kDropLocationMap));
}

TEST_F(DropWindowTest, SelectionShowsTheDropOfTheCurrentLists) {
    DropWindowModel& w = Show();
    w.sListBox1Click(2);
    EXPECT_EQ(w.shownDrop(), 2u);
    EXPECT_EQ(w.board().Get(ui::drop::kDropList).itemIndex, 2);
    EXPECT_EQ(w.board().Text(ui::drop::kDropLitresLabel), "Litros consumidos: 60litros");
    // Point 16 is now record 80, with 920 in tank 1 and 2080 in tank 2.
    EXPECT_EQ(Dt(ui::drop::kDropTotalTankSeries).points[16].y, 920 + 2080 + 7);

    // Another run while the window stays open: the lines stay, the drops are the new ones.
    data_.result.drops = {Drop(60, 25)};
    // Each of these indexes is negative or out of range for the single new drop. The window
    // therefore keeps showing drop 2 with its old label.
    for (int index : {-1, 1, 2, 7}) w.sListBox1Click(index);
    EXPECT_EQ(w.shownDrop(), 2u);
    EXPECT_EQ(w.board().Text(ui::drop::kDropLitresLabel), "Litros consumidos: 60litros");
    EXPECT_EQ(w.board().Get(ui::drop::kDropList).items.size(), 3u);
    // Index 0 is in range for the new drops, so the label now reads the new drop's 25 litres,
    // while the list keeps its three old lines.
    w.sListBox1Click(0);
    EXPECT_EQ(w.shownDrop(), 0u);
    EXPECT_EQ(w.board().Text(ui::drop::kDropLitresLabel), "Litros consumidos: 25litros");
    // Reopening rebuilds the list.
    w.FormShow();
    EXPECT_EQ(w.board().Get(ui::drop::kDropList).items,
              std::vector<std::string>{"15/03/2012 09:28 Eventos: 25 litros"});
}

// The window can be shown with no drop (by a caller that ignores the hidden button): an
// empty list, nothing shown, nothing read out of range.
TEST_F(DropWindowTest, NoDropShowsAnEmptyList) {
    // Show is bypassed because it would add the three default drops. The window is built directly
    // over the empty drops.
    Open();
    SetList(Records());
    DropWindowModel w(data_, model_->ini(), desktop_, env_);
    ASSERT_NO_THROW(w.FormShow());
    EXPECT_TRUE(w.board().Get(ui::drop::kDropList).items.empty());
    // An empty list has no selected line, so the index is -1 rather than 0.
    EXPECT_EQ(w.board().Get(ui::drop::kDropList).itemIndex, -1);
    EXPECT_FALSE(w.shownDrop());
    EXPECT_FALSE(w.board().Visible(ui::drop::kDropLocationMap));
    // A click on an index that does not exist still selects nothing.
    w.sListBox1Click(0);
    EXPECT_FALSE(w.shownDrop());
}

}  // namespace
}  // namespace talvero
