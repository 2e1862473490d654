/*
 * Drives the period page: RunStage rebuilds the time line over the run's first and last record
 * times, forgets any earlier analysis and empties the result widgets. When the user moves the
 * section, MoveSection updates timeLine_ and mirrors it into the Board, and ChoosePeriod stores
 * datetli_ and datetlf_ and enables the analyse button. sButtonL1Click then selects the records
 * between those two times, analyses them, and keeps stretch_, figures_ and anaPosition_. It also
 * fills the chart and the track page and enables the follow-up buttons. ForgetStretch must run
 * before the records under analysis are replaced, because the stretch is a view into them.
 */
#include "app/period_page_model.h"

#include "maps/map_pages.h"
#include "pages/period_page.h"

namespace talvero {

namespace {

// Every label that ClearPeriodDetails empties, twelve in all, including the two refill labels that
// kColouredLabels leaves out.
constexpr ElementId kResultLabels[] = {
    ui::kPeriodStartLabel,      ui::kPeriodEndLabel,          ui::kPeriodDurationLabel,
    ui::kPeriodDistanceLabel,   ui::kPeriodAverageSpeedLabel, ui::kPeriodMaxSpeedLabel,
    ui::kPeriodStartLevelLabel, ui::kPeriodEndLevelLabel,     ui::kPeriodConsumptionLabel,
    ui::kPeriodYieldLabel,      ui::kPeriodRefillCountLabel,  ui::kPeriodRefillLitresLabel};
// The labels that turn white once a period is chosen (not the refill labels).
constexpr ElementId kColouredLabels[] = {ui::kPeriodStartLabel,        ui::kPeriodEndLabel,
                                         ui::kPeriodDurationLabel,     ui::kPeriodDistanceLabel,
                                         ui::kPeriodAverageSpeedLabel, ui::kPeriodMaxSpeedLabel,
                                         ui::kPeriodStartLevelLabel,   ui::kPeriodEndLevelLabel,
                                         ui::kPeriodConsumptionLabel,  ui::kPeriodYieldLabel};
// Disabled together by ClearPeriodDetails; ChoosePeriod re-enables only the analyse button, and
// sButtonL1Click the other three.
constexpr ElementId kPeriodButtons[] = {ui::kPeriodAnalyseButton, ui::kPeriodCreateGeofenceButton,
                                        ui::kPeriodCreateMarkerButton,
                                        ui::kPeriodScreenCaptureButton};
// The five series that FillChart rebuilds and ForgetStretch clears; each is looked up by name, so
// their order here does not matter.
constexpr ElementId kChartSeries[] = {ui::kPeriodTank1Series, ui::kPeriodTank2Series,
                                      ui::kPeriodTank3Series, ui::kPeriodTotalTankSeries,
                                      ui::kPeriodSpeedSeries};

// Subdivision marks carry the day once the list spans more than about a day.
constexpr size_t kDatedSubdivisionRecords = 1000;

// The track map, shown or hidden by sButtonL1Click and hidden again by ClearPeriodDetails.
constexpr ElementId kBrowser = ui::kPeriodTrackMap;

}  // namespace

// Declares the time line elements only when the Board lacks them, so a Board that already has them
// keeps them as they are.
PeriodPage::PeriodPage(WindowContext& ctx) : ctx_(ctx) {
    for (ElementId name : {ui::kTimeLineSectionStart, ui::kTimeLineSectionEnd, ui::kTimeLineIndicatorStart,
                           ui::kTimeLineIndicatorEnd, ui::kTimeLineSubdivisionFormat})
        if (!ctx_.board.Has(name)) ctx_.board.Declare(name);
}

// The steps are ordered so that the Board holds the new time line before the details are cleared.
void PeriodPage::RunStage() {
    for (Lang l : ctx_.Languages()) ApplyPeriodTexts(ctx_.board, l);
    SetUpTimeLine();
    // Reset here so that listtl, figures and anaPosition report nothing after a run until the next
    // analysis.
    stretch_ = {};
    figures_.reset();
    anaPosition_.reset();
    ClearPeriodDetails();
}

// Range and section both span first..last, so a fresh run starts with the whole run selected. With
// 1000 records the subdivision marks use "dd/mm hh:mm"; with 999 they use "hh:mm".
void PeriodPage::SetUpTimeLine() {
    const WindowData& d = ctx_.data;
    const DateTime first = d.result.first, last = d.result.last;
    timeLine_.rangeMin = first;
    timeLine_.rangeMax = last;
    timeLine_.subdivisionFormat =
        d.Records().size() >= kDatedSubdivisionRecords ? "dd/mm hh:mm" : "hh:mm";
    timeLine_.sectionStart = first;
    timeLine_.sectionEnd = last;
    for (Lang l : ctx_.Languages()) ApplyTimeLineTexts(ctx_.board, l, first, last);
    MirrorTimeLine();
}

// The time line element holds only the section start as its value; the section end lives in its
// own element. The indicators show the range, not the section.
void PeriodPage::MirrorTimeLine() {
    Board& b = ctx_.board;
    Element& line = b.Edit(ui::kPeriodTimeLine);
    line.min = timeLine_.rangeMin;
    line.max = timeLine_.rangeMax;
    line.value = timeLine_.sectionStart;
    b.SetValue(ui::kTimeLineIndicatorStart, timeLine_.rangeMin);
    b.SetValue(ui::kTimeLineIndicatorEnd, timeLine_.rangeMax);
    b.SetText(ui::kTimeLineSubdivisionFormat, timeLine_.subdivisionFormat);
    for (auto [name, t] : {std::pair{ui::kTimeLineSectionStart, timeLine_.sectionStart},
                           std::pair{ui::kTimeLineSectionEnd, timeLine_.sectionEnd}}) {
        Element& e = b.Edit(name);
        e.value = t;
        e.text = FormatDateTime("dd/mm/yyyy hh:nn:ss", t);
    }
}

// Edit is reached only when the chart is found with at least one series, so an empty or absent
// chart is left alone.
void PeriodPage::ForgetStretch() {
    stretch_ = {};
    if (const Chart* chart = ctx_.charts.Find(ui::kPeriodChart); chart && !chart->series.empty()) {
        Chart& edit = ctx_.charts.Edit(ui::kPeriodChart);
        for (ElementId name : kChartSeries) edit.Clear(name);
    }
}

// The chart is hidden both on its Board element and in the chart set, keeping the two in step.
void PeriodPage::ClearPeriodDetails() {
    Board& b = ctx_.board;
    for (ElementId name : kResultLabels) b.SetText(name, "");
    b.SetVisible(ui::kPeriodChart, false);
    ctx_.charts.Edit(ui::kPeriodChart).visible = false;
    HideBrowser(b, kBrowser);
    for (ElementId name : kPeriodButtons) b.SetEnabled(name, false);
}

// Leaves the time line and any earlier analysis untouched. Of the twelve result labels, it
// recolours ten and writes only the start, end and duration.
void PeriodPage::ChoosePeriod(DateTime start, DateTime end) {
    Board& b = ctx_.board;
    datetli_ = start;
    datetlf_ = end;
    for (ElementId name : kColouredLabels) b.Edit(name).fontColor = kPeriodLabelColour;
    b.SetEnabled(ui::kPeriodAnalyseButton, true);
    b.SetText(ui::kPeriodStartLabel, FormatDateTime("dd/mm/yyyy hh:nn", start));
    b.SetText(ui::kPeriodEndLabel, FormatDateTime("dd/mm/yyyy hh:nn", end));
    b.SetText(ui::kPeriodDurationLabel, FormatHoursMinutes(start, end));
}

void PeriodPage::MoveSection(DateTime start, DateTime end) {
    timeLine_.sectionStart = start;
    timeLine_.sectionEnd = end;
    MirrorTimeLine();
}

// The section is mirrored first, then the choice is recorded; sButtonL1Click later reads the times
// stored by ChoosePeriod.
void PeriodPage::time2SectionPositionChanging(DateTime start, DateTime end) {
    // The widget has already moved the section; the Board follows it.
    MoveSection(start, end);
    ChoosePeriod(start, end);
}

// Works on datetli_ and datetlf_ as last set by ChoosePeriod. Results are built in locals and then
// moved into the members together.
void PeriodPage::sButtonL1Click() {
    Board& b = ctx_.board;
    const WindowData& d = ctx_.data;
    PeriodRecords stretch = SelectPeriodRecords(d.Records(), datetli_, datetlf_);
    PeriodFigures figures = AnalysePeriod(stretch, d.result.refills, datetli_, datetlf_);
    std::optional<AnaPosition> position;
    // The position comes from the stretch's first row; for an empty stretch it stays empty.
    if (!stretch.empty())
        position = AnaPosition{stretch.rows().Latitude(0), stretch.rows().Longitude(0)};
    stretch_ = std::move(stretch);
    figures_ = std::move(figures);
    anaPosition_ = position;

    Chart& chart = ctx_.charts.Edit(ui::kPeriodChart);
    for (Lang l : ctx_.Languages()) {
        // figures_ was just assigned, so the dereference sees this analysis.
        ShowPeriodFigures(b, l, *figures_);
        ApplyPeriodChartTexts(b, chart, l);
    }
    // FillChart reads stretch_, so it must follow the move above.
    FillChart();

    // A stretch without records has no route: no page, and the browser is hidden.
    if (auto page = WritePeriodTrackPage(ctx_.MapSite(), stretch_.rows()))
        ShowPage(b, kBrowser, *page);
    else
        HideBrowser(b, kBrowser);

    // The geofence and marker buttons need a place to start from.
    bool still = figures_->distance < 1 && anaPosition_.has_value();
    b.SetEnabled(ui::kPeriodCreateGeofenceButton, still);
    b.SetEnabled(ui::kPeriodCreateMarkerButton, still);
    b.SetEnabled(ui::kPeriodScreenCaptureButton, true);
}

// Only the total-tank series is left active. Every series is emptied before refilling, so an
// earlier stretch's points never remain.
void PeriodPage::FillChart() {
    ctx_.board.SetVisible(ui::kPeriodChart, true);
    Chart& chart = ctx_.charts.Edit(ui::kPeriodChart);
    chart.visible = true;
    for (ElementId name : kChartSeries) {
        Series& s = chart.Get(name);
        s.Clear();
        s.active = name == ui::kPeriodTotalTankSeries;
    }
    Series& t1 = chart.Get(ui::kPeriodTank1Series);
    Series& t2 = chart.Get(ui::kPeriodTank2Series);
    Series& t3 = chart.Get(ui::kPeriodTank3Series);
    Series& total = chart.Get(ui::kPeriodTotalTankSeries);
    Series& speed = chart.Get(ui::kPeriodSpeedSeries);
    const RecordRows rows = stretch_.rows();
    // One point per row goes into each of the five series.
    for (Series* s : {&t1, &t2, &t3, &total, &speed}) s->points.reserve(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        const DateTime x = rows.Time(k);
        t1.Add(x, rows.Tank1(k));
        t2.Add(x, rows.Tank2(k));
        t3.Add(x, rows.Tank3(k));
        speed.Add(x, rows.Speed(k));
        // Each total-level point is red where the row's engine flag is 1 and black otherwise.
        total.Add(x, rows.Level(k), rows.Status(k, StatusFlag::Engine) == 1 ? kRed : kBlack);
    }
    // All five series were filled with the same times in the same order, so the other four can
    // share t1's x keys.
    for (Series* s : {&t2, &t3, &total, &speed}) s->points.ShareKeysWith(t1.points);
}

}  // namespace talvero
