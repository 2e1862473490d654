/*
 * Tests the graph page's zoom and how it hands the zoomed window to the period page. Chart1Zoom
 * takes a window in Unix seconds, fills the zoom labels to the second and enables the details
 * button. sButtonCZClick then copies the window into the period page, which analyses only the
 * records strictly inside it. The fixture makes one list of 100 records and runs the period page's
 * stage first. Only then does it build the graph page over that page, so both work on the same
 * context and board.
 */
#include "app/graph_page_model.h"

#include <gtest/gtest.h>

#include "pages/period_page.h"
#include "period_fixture.h"

namespace talvero {
namespace {

using test::RecordTime;

// Seconds since 1970 of record n, as the hidden top axis of Chart1 carries them.
double Unix(int n, double plusSeconds = 0) {
    // RecordTime gives a DateTime, which is turned into whole Unix seconds; adding a fraction puts
    // a zoom edge between records, e.g. Unix(3, 44.6) is 44.6 s after record 3.
    return static_cast<double>(DateTimeToUnixValue(RecordTime(n))) + plusSeconds;
}

class GraphPageTest : public test::PeriodWindowTest {
  protected:
    void SetUp() override {
        Open();
        std::vector<int> levels(100);
        // Record n (from 1) gets level 601 − n, one litre less per record, so a window's
        // consumption is the number of records inside it less one.
        for (size_t i = 0; i < levels.size(); ++i) levels[i] = 600 - static_cast<int>(i);
        SetList(test::LevelList(levels));
        period_ = std::make_unique<PeriodPage>(*ctx_);
        period_->RunStage();
        zoom_ = std::make_unique<GraphPage>(*ctx_, *period_);
    }
    // The graph page holds the period page, so period_ is made first and, being declared first, is
    // destroyed after zoom_.
    std::unique_ptr<PeriodPage> period_;
    std::unique_ptr<GraphPage> zoom_;
};

TEST_F(GraphPageTest, ZoomLabelsShowTheWindowToTheSecond) {
    // Records are 90 s apart from 08:00:00, so record 3 is 08:03:00 and record 63 is 09:33:00; the
    // edges round to 08:03:00 and 09:33:45.
    zoom_->Chart1Zoom(Unix(3, 0.4), Unix(63, 44.6));
    EXPECT_TRUE(board().Enabled(ui::kGraphZoomDetailsButton));
    EXPECT_EQ(board().Text(ui::kGraphZoomStartLabel), "15/03/2012 08:03:00");
    EXPECT_EQ(board().Text(ui::kGraphZoomEndLabel), "15/03/2012 09:33:45");
    // Whole seconds, exact halves to the even neighbour.
    zoom_->Chart1Zoom(Unix(3, 10.5), Unix(3, 11.5));
    EXPECT_EQ(board().Text(ui::kGraphZoomStartLabel), "15/03/2012 08:03:10");
    EXPECT_EQ(board().Text(ui::kGraphZoomEndLabel), "15/03/2012 08:03:12");
    // 10.5 s rounds to the even 10, and the kept window starts at that same whole second.
    ASSERT_TRUE(zoom_->window());
    EXPECT_EQ(zoom_->window()->minSeconds, static_cast<long long>(Unix(3, 10)));
}

TEST_F(GraphPageTest, ZoomingTwiceKeepsTheButtonUnzoomEmptiesTheLabels) {
    // The second zoom replaces the first: record 5 is 4 × 90 s = 08:06:00 and record 8 is 7 × 90 s
    // = 08:10:30.
    zoom_->Chart1Zoom(Unix(3), Unix(20));
    zoom_->Chart1Zoom(Unix(5), Unix(8));
    EXPECT_TRUE(board().Enabled(ui::kGraphZoomDetailsButton));
    EXPECT_EQ(board().Text(ui::kGraphZoomStartLabel), "15/03/2012 08:06:00");
    EXPECT_EQ(board().Text(ui::kGraphZoomEndLabel), "15/03/2012 08:10:30");
    // Undoing drops the window itself, not only the labels.
    zoom_->Chart1UndoZoom();
    EXPECT_FALSE(board().Enabled(ui::kGraphZoomDetailsButton));
    EXPECT_EQ(board().Text(ui::kGraphZoomStartLabel), "");
    EXPECT_EQ(board().Text(ui::kGraphZoomEndLabel), "");
    EXPECT_FALSE(zoom_->window());
}

TEST_F(GraphPageTest, DetailsHandTheWindowToThePeriodPage) {
    zoom_->Chart1Zoom(Unix(3, 20), Unix(63, 45));
    // The click switches the main pages to the period tab and gives the period page datezi and
    // datezf as its datetli and datetlf.
    zoom_->sButtonCZClick();
    const Board& b = board();
    EXPECT_EQ(b.Text(ui::kMainPages), ElementName(ui::kPeriodTab));
    DateTime start = AddSeconds(RecordTime(3), 20), end = AddSeconds(RecordTime(63), 45);
    EXPECT_NEAR(zoom_->datezi(), start, 1e-9);
    EXPECT_NEAR(zoom_->datezf(), end, 1e-9);
    EXPECT_EQ(period_->datetli(), zoom_->datezi());
    EXPECT_EQ(period_->datetlf(), zoom_->datezf());
    // The period labels are to the minute, the zoom labels to the second.
    EXPECT_EQ(b.Text(ui::kPeriodStartLabel), "15/03/2012 08:03");
    EXPECT_EQ(b.Text(ui::kPeriodEndLabel), "15/03/2012 09:33");
    EXPECT_EQ(b.Text(ui::kGraphZoomStartLabel), "15/03/2012 08:03:20");
    // The window is 1 h 30 min 25 s long and is shown as 1 h 31 min.
    EXPECT_EQ(b.Text(ui::kPeriodDurationLabel), "1 h 31 min");
    EXPECT_EQ(b.Get(ui::kPeriodConsumptionLabel).fontColor, kPeriodLabelColour);
    EXPECT_TRUE(b.Enabled(ui::kPeriodAnalyseButton));
    // Records 4 to 63 were analysed, and the time line's section sits on the window.
    ASSERT_EQ(period_->listtl().size(), 60u);
    // Record 4 at 08:04:30 is the first inside, with level 601 − 4 = 597; record 63 has 538, and
    // 597 − 538 = 59 litres.
    EXPECT_EQ(period_->listtltt().front(), 597);
    EXPECT_EQ(b.Text(ui::kPeriodStartLevelLabel), "Al Inico: 597 litros");
    EXPECT_EQ(b.Text(ui::kPeriodConsumptionLabel), "Consumo: 59litros");
    EXPECT_EQ(b.Get(ui::kTimeLineSectionStart).value, zoom_->datezi());
    EXPECT_EQ(b.Get(ui::kTimeLineSectionEnd).value, zoom_->datezf());
    // The time line keeps the file's whole range from record 1; only its section moves onto the
    // window.
    EXPECT_EQ(b.Get(ui::kPeriodTimeLine).min, RecordTime(1));
    EXPECT_TRUE(b.Visible(ui::kPeriodTrackMap));
}

TEST_F(GraphPageTest, WindowOnRecordTimesLeavesThoseRecordsOut) {
    // Edges exactly on records 10 and 20 are exclusive, so records 11 to 19 remain, with levels
    // 601 − 11 = 590 and 601 − 19 = 582.
    zoom_->Chart1Zoom(Unix(10), Unix(20));
    zoom_->sButtonCZClick();
    ASSERT_EQ(period_->listtl().size(), 9u);
    EXPECT_EQ(period_->listtltt().front(), 590);  // record 11
    EXPECT_EQ(period_->listtltt().back(), 582);   // record 19
}

// A window between two records still reaches the period page, which shows what it can.
TEST_F(GraphPageTest, WindowNarrowerThanOneRecordIsStillHandedOver) {
    // 08:03:10 to 08:04:20 lies between record 3 (08:03:00) and record 4 (08:04:30), so no record
    // is inside.
    zoom_->Chart1Zoom(Unix(3, 10), Unix(3, 80));
    ASSERT_NO_THROW(zoom_->sButtonCZClick());
    EXPECT_NEAR(period_->datetli(), AddSeconds(RecordTime(3), 10), 1e-9);
    EXPECT_NEAR(period_->datetlf(), AddSeconds(RecordTime(3), 80), 1e-9);
    EXPECT_TRUE(period_->listtl().empty());
    const Board& b = board();
    EXPECT_EQ(b.Text(ui::kPeriodStartLabel), "15/03/2012 08:03");
    EXPECT_EQ(b.Text(ui::kPeriodEndLabel), "15/03/2012 08:04");
    // The 70 seconds show as one minute; with no records the consumption reads ND and the track
    // map is hidden.
    EXPECT_EQ(b.Text(ui::kPeriodDurationLabel), "0 h 1 min");
    EXPECT_EQ(b.Text(ui::kPeriodConsumptionLabel), "Consumo: ND");
    EXPECT_FALSE(b.Visible(ui::kPeriodTrackMap));
    EXPECT_EQ(b.Get(ui::kTimeLineSectionStart).value, period_->datetli());
}

TEST_F(GraphPageTest, DetailsDoNothingWhileTheButtonIsDisabled) {
    // The graph tab is made current, so a click that did act would show up as a switch to the
    // period tab.
    board().SetText(ui::kMainPages, ElementName(ui::kGraphTab));
    zoom_->sButtonCZClick();  // no zoom yet
    zoom_->Chart1Zoom(Unix(3), Unix(20));
    zoom_->Chart1UndoZoom();
    // After the undo the button is disabled again, so this click must be ignored too.
    zoom_->sButtonCZClick();
    // A run redraws the chart unzoomed and disables the button.
    zoom_->Chart1Zoom(Unix(3), Unix(20));
    board().SetEnabled(ui::kGraphZoomDetailsButton, false);
    zoom_->sButtonCZClick();
    EXPECT_EQ(board().Text(ui::kMainPages), ElementName(ui::kGraphTab));
    EXPECT_TRUE(period_->listtl().empty());
    EXPECT_EQ(board().Text(ui::kPeriodStartLabel), "");
}

}  // namespace
}  // namespace talvero
