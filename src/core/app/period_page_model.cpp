#include "app/period_page_model.h"

#include "maps/map_pages.h"
#include "pages/period_page.h"

namespace talvero {

namespace {

constexpr const char* kResultLabels[] = {"sLabelL4",  "sLabelL5",  "sLabelL6",  "sLabelL7",
                                         "sLabelL9",  "sLabelL10", "sLabelL11", "sLabelL12",
                                         "sLabelL13", "sLabelL14", "sLabelL15", "sLabelL16"};
// The labels that turn white once a period is chosen (not the refill labels).
constexpr const char* kColouredLabels[] = {"sLabelL4",  "sLabelL5",  "sLabelL6",  "sLabelL7",
                                           "sLabelL9",  "sLabelL10", "sLabelL11", "sLabelL12",
                                           "sLabelL13", "sLabelL14"};
constexpr const char* kPeriodButtons[] = {"sButtonL1", "sButtonL2", "sButtonL3", "sButtonL4"};
constexpr const char* kChartSeries[] = {"LineSeries1", "LineSeries2", "LineSeries3", "LineSeries4",
                                        "AreaSeries1"};

// Subdivision marks carry the day once the list spans more than about a day.
constexpr size_t kDatedSubdivisionRecords = 1000;

constexpr const char* kBrowser = "WebBrowserLT";

}  // namespace

PeriodPage::PeriodPage(WindowContext& ctx) : ctx_(ctx) {
    for (const char* name : {kTimeLineSectionStart, kTimeLineSectionEnd, kTimeLineIndicatorStart,
                             kTimeLineIndicatorEnd, kTimeLineSubdivisionFormat})
        if (!ctx_.board.Has(name)) ctx_.board.Declare(name, ElementKind::Other);
}

void PeriodPage::RunStage() {
    for (Lang l : ctx_.Languages()) ApplyPeriodTexts(ctx_.board, l);
    SetUpTimeLine();
    stretch_ = {};
    figures_.reset();
    anaPosition_.reset();
    ClearPeriodDetails();
}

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

void PeriodPage::MirrorTimeLine() {
    Board& b = ctx_.board;
    Element& line = b.Edit("time2");
    line.min = timeLine_.rangeMin;
    line.max = timeLine_.rangeMax;
    line.value = timeLine_.sectionStart;
    b.SetValue(kTimeLineIndicatorStart, timeLine_.rangeMin);
    b.SetValue(kTimeLineIndicatorEnd, timeLine_.rangeMax);
    b.SetText(kTimeLineSubdivisionFormat, timeLine_.subdivisionFormat);
    for (auto [name, t] : {std::pair{kTimeLineSectionStart, timeLine_.sectionStart},
                           std::pair{kTimeLineSectionEnd, timeLine_.sectionEnd}}) {
        Element& e = b.Edit(name);
        e.value = t;
        e.text = FormatDateTime("dd/mm/yyyy hh:nn:ss", t);
    }
}

void PeriodPage::ForgetStretch() {
    stretch_ = {};
    if (const Chart* chart = ctx_.charts.Find("Chart6"); chart && !chart->series.empty()) {
        Chart& edit = ctx_.charts.Edit("Chart6");
        for (const char* name : kChartSeries) edit.Clear(name);
    }
}

void PeriodPage::ClearPeriodDetails() {
    Board& b = ctx_.board;
    for (const char* name : kResultLabels) b.SetText(name, "");
    b.SetVisible("Chart6", false);
    ctx_.charts.Edit("Chart6").visible = false;
    HideBrowser(b, kBrowser);
    for (const char* name : kPeriodButtons) b.SetEnabled(name, false);
}

void PeriodPage::ChoosePeriod(DateTime start, DateTime end) {
    Board& b = ctx_.board;
    datetli_ = start;
    datetlf_ = end;
    for (const char* name : kColouredLabels) b.Edit(name).fontColor = kPeriodLabelColour;
    b.SetEnabled("sButtonL1", true);
    b.SetText("sLabelL4", FormatDateTime("dd/mm/yyyy hh:nn", start));
    b.SetText("sLabelL5", FormatDateTime("dd/mm/yyyy hh:nn", end));
    b.SetText("sLabelL6", FormatHoursMinutes(start, end));
}

void PeriodPage::MoveSection(DateTime start, DateTime end) {
    timeLine_.sectionStart = start;
    timeLine_.sectionEnd = end;
    MirrorTimeLine();
}

void PeriodPage::time2SectionPositionChanging(DateTime start, DateTime end) {
    // The widget has already moved the section; the Board follows it.
    MoveSection(start, end);
    ChoosePeriod(start, end);
}

void PeriodPage::sButtonL1Click() {
    Board& b = ctx_.board;
    const WindowData& d = ctx_.data;
    PeriodRecords stretch = SelectPeriodRecords(d.Records(), datetli_, datetlf_);
    PeriodFigures figures = AnalysePeriod(stretch, d.result.refills, datetli_, datetlf_);
    std::optional<AnaPosition> position;
    if (!stretch.empty())
        position = AnaPosition{stretch.rows().Latitude(0), stretch.rows().Longitude(0)};
    stretch_ = std::move(stretch);
    figures_ = std::move(figures);
    anaPosition_ = position;

    Chart& chart = ctx_.charts.Edit("Chart6");
    for (Lang l : ctx_.Languages()) {
        ShowPeriodFigures(b, l, *figures_);
        ApplyPeriodChartTexts(b, chart, l);
    }
    FillChart();

    // A stretch without records has no route: no page, and the browser is hidden.
    if (auto page = WritePeriodTrackPage(ctx_.MapSite(), stretch_.rows()))
        ShowPage(b, kBrowser, *page);
    else
        HideBrowser(b, kBrowser);

    // The geofence and marker buttons need a place to start from.
    bool still = figures_->distance < 1 && anaPosition_.has_value();
    b.SetEnabled("sButtonL2", still);
    b.SetEnabled("sButtonL3", still);
    b.SetEnabled("sButtonL4", true);
}

void PeriodPage::FillChart() {
    ctx_.board.SetVisible("Chart6", true);
    Chart& chart = ctx_.charts.Edit("Chart6");
    chart.visible = true;
    for (const char* name : kChartSeries) {
        Series& s = chart.Get(name);
        s.Clear();
        s.active = std::string_view(name) == "LineSeries4";
    }
    Series& t1 = chart.Get("LineSeries1");
    Series& t2 = chart.Get("LineSeries2");
    Series& t3 = chart.Get("LineSeries3");
    Series& total = chart.Get("LineSeries4");
    Series& speed = chart.Get("AreaSeries1");
    const RecordRows rows = stretch_.rows();
    for (Series* s : {&t1, &t2, &t3, &total, &speed}) s->points.reserve(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        const DateTime x = rows.Time(k);
        t1.Add(x, rows.Tank1(k));
        t2.Add(x, rows.Tank2(k));
        t3.Add(x, rows.Tank3(k));
        speed.Add(x, rows.Speed(k));
        total.Add(x, rows.Level(k), rows.Status(k, StatusFlag::Engine) == 1 ? kRed : kBlack);
    }
    for (Series* s : {&t2, &t3, &total, &speed}) s->points.ShareKeysWith(t1.points);
}

}  // namespace talvero
