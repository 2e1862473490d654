/*
 * Writes the events page's texts into the Board and fills the Chart7 model for one language at a
 * time. The fixed captions come from a table of element and message pairs. The series titles go
 * both into the chart model and into the Board under the series ids. The run list and the filter
 * list share one template that numbers the listed hours from 1. ShowEventPeriod writes the figures
 * of one selected hour, and FillEventChart refills the five series from a period's records.
 */
#include "pages/events_page.h"

#include "lang/catalogue.h"
#include "text/number_text.h"

namespace talvero {

namespace {

// Links an element to the catalogue message written into it in the active language; both the fixed
// labels and the series titles use it.
struct FixedText {
    ElementId element;
    Msg text;
};

constexpr FixedText kEventsTexts[] = {
    {ui::kEventsPromptLabel, Msg::events_select_period},
    {ui::kEventsFilterGroup, Msg::events_filters_box},
    {ui::kEventsInfoGroup, Msg::events_no_period_selected},
    {ui::kEventsFilterAboveLabel, Msg::events_consumption_above},
    {ui::kEventsFilterUnitLabel, Msg::events_litres_per_hour},
    {ui::kEventsShortDistanceCheck, Msg::events_short_distance},
    {ui::kEventsApplyFilterButton, Msg::apply_button},
    {ui::kEventsEngineOffLegendLabel, Msg::legend_engine_off},
    {ui::kEventsEngineOnLegendLabel, Msg::events_legend_engine_on},
};

// Chart7's series in the order the period fills them.
constexpr ElementId kTank1 = ui::kEventsTank1Series;
constexpr ElementId kTank2 = ui::kEventsTank2Series;
constexpr ElementId kTank3 = ui::kEventsTank3Series;
constexpr ElementId kTotal = ui::kEventsTotalSeries;
constexpr ElementId kSpeed = ui::kEventsSpeedSeries;

// Each title is written both to the model's series and to the Board element with the same id, so
// the two hold identical text.
constexpr FixedText kSeriesTitles[] = {
    {kTank1, Msg::series_tank1},      {kTank2, Msg::series_tank2}, {kTank3, Msg::series_tank3},
    {kTotal, Msg::series_total_tank}, {kSpeed, Msg::series_speed},
};

template <class LineOf>
void ShowPeriodList(Board& board, const std::vector<HourEntry>& hours,
                    const std::vector<size_t>& listed, LineOf lineOf) {
    std::vector<std::string> lines;
    lines.reserve(listed.size());
    int n = 1;
    for (size_t i : listed) lines.push_back(lineOf(n++, hours[i]));
    board.SetItems(ui::kExcessPeriodList, std::move(lines));
}

}  // namespace

void ApplyEventsTexts(Board& board, ChartSet& charts, Lang lang) {
    for (const FixedText& t : kEventsTexts) board.SetText(t.element, Text(lang, t.text));
    // The threshold edit goes back to "20" every time the texts are applied, whatever the
    // language.
    board.SetText(ui::kEventsLitresPerHourEdit, "20");
    Chart& chart = charts.Edit(ui::kEventsChart);
    chart.leftAxisTitle = Text(lang, Msg::axis_litres);
    chart.bottomAxisTitle = Text(lang, Msg::axis_time);
    // The axis titles are set on the model first and then copied to their Board elements, so both
    // carry the same string.
    board.SetText(ui::kEventsChartLitresAxis, chart.leftAxisTitle);
    board.SetText(ui::kEventsChartTimeAxis, chart.bottomAxisTitle);
    for (const FixedText& t : kSeriesTitles) {
        chart.Get(t.element).title = Text(lang, t.text);
        board.SetText(t.element, Text(lang, t.text));
    }
}

// Both line kinds take the same arguments: the position n, the hour's start as text and its first
// record index. They differ only in the catalogue message.
std::string RunPeriodLine(Lang lang, int n, const HourEntry& hour) {
    return Format(lang, Msg::events_run_period_line, std::to_string(n), DateTimeToText(hour.start),
                  std::to_string(hour.first));
}

std::string FilterPeriodLine(Lang lang, int n, const HourEntry& hour) {
    return Format(lang, Msg::events_filter_period_line, std::to_string(n),
                  DateTimeToText(hour.start), std::to_string(hour.first));
}

void ShowRunPeriodList(Board& board, Lang lang, const std::vector<HourEntry>& hours,
                       const std::vector<size_t>& listed) {
    ShowPeriodList(board, hours, listed,
                   [lang](int n, const HourEntry& h) { return RunPeriodLine(lang, n, h); });
}

void ShowFilterPeriodList(Board& board, Lang lang, const std::vector<HourEntry>& hours,
                          const std::vector<size_t>& listed) {
    ShowPeriodList(board, hours, listed,
                   [lang](int n, const HourEntry& h) { return FilterPeriodLine(lang, n, h); });
}

void ShowHoursFilterCaption(Board& board, Lang lang, size_t count) {
    // A count of 0 gives the "none" message, with no number; any other count is embedded in the
    // "found" message.
    board.SetText(ui::kEventsInfoGroup, count >= 1
                                     ? Format(lang, Msg::events_hours_found, std::to_string(count))
                                     : Format(lang, Msg::events_hours_none));
}

void ShowEventPeriod(Board& board, Lang lang, const EventPeriodInputs& in) {
    const UsageCounts& c = in.hour;
    // The 40th record of the period.
    const std::string A = DateTimeToText(in.start);
    // The end label shows the time of the last record, kRecordsPerHour - 1 record steps after the
    // start, rather than start plus a full hour.
    const std::string B = DateTimeToText(RecordTimeAfter(in.start, kRecordsPerHour - 1));
    // The distance is rounded to a whole number before it is turned into text.
    const std::string d = std::to_string(RoundToInt(c.Distance()));

    // The group caption names the selected period by its position in sListBoxH1.
    board.SetText(ui::kEventsInfoGroup,
                  Format(lang, Msg::events_period_info, std::to_string(in.position)));
    board.SetText(ui::kEventsStartLabel, Format(lang, Msg::events_period_start, A));
    board.SetText(ui::kEventsEndLabel, Format(lang, Msg::events_period_end, B));
    board.SetText(ui::kEventsLitresLabel, Format(lang, Msg::events_litres, std::to_string(in.litres)));
    board.SetText(ui::kEventsDistanceLabel, Format(lang, Msg::events_distance, d));
    board.SetText(ui::kEventsMovingTimeLabel, Format(lang, Msg::events_time_moving, UsageHours(c.moving)));
    board.SetText(ui::kEventsStoppedTimeLabel, Format(lang, Msg::events_time_stopped, UsageHours(c.stopped)));
    board.SetText(ui::kEventsStoppedEngineOffLabel, Format(lang, Msg::events_engine_off, UsageHours(c.engineOff)));
    // Engine on minus moving, negative when more records move than have the engine on.
    board.SetText(ui::kEventsStoppedEngineOnLabel, Format(lang, Msg::events_engine_on_still,
                                      UsageHours(static_cast<long long>(c.engineOn) - c.moving)));
    board.SetText(ui::kEventsAverageSpeedLabel, Format(lang, Msg::events_average_speed, SpeedText(c.averageSpeed)));
    board.SetText(ui::kEventsTopSpeedLabel, Format(lang, Msg::events_highest_speed, MaxSpeedText(c.maxSpeed)));
}

void FillEventChart(ChartSet& charts, RecordRows listsec) {
    Chart& chart = charts.Edit(ui::kEventsChart);
    const ElementId names[] = {kTank1, kTank2, kTank3, kSpeed, kTotal};
    for (ElementId name : names) chart.Get(name);  // all exist before taking pointers
    // The order of names fixes the slots: s[0] to s[2] are the tanks, s[3] the speed and s[4] the
    // total.
    Series* s[5];
    for (size_t i = 0; i < 5; ++i) {
        s[i] = &chart.Get(names[i]);
        s[i]->Clear();
        s[i]->points.reserve(listsec.size());
    }
    // Every record adds one point with the same time to each of the five series. Only the total's
    // points get a colour: red when the engine status flag is 1, black otherwise.
    for (size_t k = 0; k < listsec.size(); ++k) {
        const DateTime x = listsec.Time(k);
        s[0]->Add(x, listsec.Tank1(k));
        s[1]->Add(x, listsec.Tank2(k));
        s[2]->Add(x, listsec.Tank3(k));
        s[3]->Add(x, listsec.Speed(k));
        // The legend labels LabelH14 / sLabelH15 explain the colours.
        s[4]->Add(x, listsec.Level(k),
                  listsec.Status(k, StatusFlag::Engine) == 1 ? kRed : kBlack);
    }
    // All five series keep their points, but only the total (slot 4) is left active.
    for (size_t i = 0; i < 5; ++i) s[i]->active = i == 4;
    chart.visible = true;
}

// The edit text is inserted into the message exactly as typed.
std::string HoursThresholdMessage(Lang lang, std::string_view editText) {
    return Format(lang, Msg::events_threshold_invalid, editText);
}

}  // namespace talvero
