/*
 * Writes the usage page's span, duration and state labels, the two report labels and the
 * three-slice usage pie from one UsageCounts, in one language per call. Record counts become hours
 * through UsageHours and a days-and-hours text through FormatDaysHours. The same texts F, f, L, l,
 * N, H and T feed both the page labels and the report labels. The report labels choose whole-file
 * or chosen-period wording from in.wholeFile.
 */
#include "pages/usage_page.h"

#include <cmath>
#include <string>

#include "lang/catalogue.h"
#include "text/number_text.h"

namespace talvero {

std::string FormatDaysHours(double hours, Lang lang) {
    if (!std::isfinite(hours)) return {};
    // Hours are scaled to whole micro-hours, so the splits into days, hours and minutes are
    // integer divisions.
    constexpr long long kHour = 1'000'000, kDay = 24 * kHour;
    const long long u = std::llround(hours * static_cast<double>(kHour));
    // Exactly 24 hours or less gives an empty text. So 24 shows nothing, while 24.5 shows one day
    // with no hours.
    if (u <= kDay) return {};
    const long long days = u / kDay;
    const long long rest = u % kDay;
    const long long h = rest / kHour;
    const std::string d = std::to_string(days);
    if (h == 0) return Format(lang, Msg::usage_days, d);
    // Minutes come from the remaining micro-hours times 60, divided by kHour through
    // DivideHalfEven. For example, 25.5 hours leaves 500000 and gives 30 minutes, shown after 1
    // day and 1 hour.
    const long long m = DivideHalfEven(rest % kHour * 60, kHour);
    const std::string hs = std::to_string(h);
    if (m == 0) return Format(lang, Msg::usage_days_hours, d, hs);
    return Format(lang, Msg::usage_days_hours_minutes, d, hs, std::to_string(m));
}


namespace {

// A result label and its message, whose one placeholder takes the value.
struct ValueLabel {
    ElementId element;
    Msg text;
};

constexpr Msg kPieSlices[] = {Msg::usage_pie_moving, Msg::usage_pie_engine_off,
                              Msg::usage_pie_engine_on_still};

}  // namespace

long long PieShare(long long part, long long records) {
    // No records gives 0 for every slice instead of dividing by zero. Otherwise 1 record of 3
    // gives RoundToInt(33.33), so three equal thirds never add up to exactly 100.
    if (records == 0) return 0;
    return RoundToInt(100.0 * static_cast<double>(part) / static_cast<double>(records));
}

void ShowUsage(Board& board, ChartSet& charts, Lang lang, const UsageInputs& in) {
    const UsageCounts& c = in.counts;
    const std::string F = FormatDateTime("dd/mm/yyyy", in.dateli);
    const std::string f = FormatDateTime("hh:mm", in.dateli);
    const std::string L = FormatDateTime("dd/mm/yyyy", in.datelf);
    const std::string l = FormatDateTime("hh:mm", in.datelf);
    const std::string N = std::to_string(c.records);
    const std::string H = UsageHours(c.records);
    // records / 40 is the hour count passed in, so T stays empty up to 960 records (24 × 40).
    const std::string T = FormatDaysHours(static_cast<double>(c.records) / 40.0, lang);
    // Engine on while not moving: the third pie slice, negative when more records move than
    // have the engine on.
    const long long onStill = static_cast<long long>(c.engineOn) - c.moving;

    board.SetText(ui::kUsageSpanLabel, Format(lang, Msg::usage_span, F, f, L, l));
    board.SetText(ui::kUsageDurationLabel, Format(lang, Msg::usage_size, N, H, T));
    // The report names what it analysed: the file, or the day or period chosen in it.
    board.SetText(ui::kReportSpanLabel, Format(lang, in.wholeFile ? Msg::report_span : Msg::report_span_choice,
                                               F, f, L, l));
    board.SetText(ui::kReportDurationLabel,
                  Format(lang, in.wholeFile ? Msg::report_size : Msg::report_size_choice, N, H, T));
    board.SetText(ui::kUsageStatusGroup, "");
    board.SetText(ui::kUsageStatusTitleLabel, Text(lang, Msg::usage_status_title));

    // labels and values are matched by position, so both arrays must keep the same order and
    // length. The route duration shows H, the same hours as the duration label.
    const ValueLabel labels[] = {
        {ui::kUsageAverageSpeedLabel, Msg::usage_average_speed}, {ui::kUsageMovingLabel, Msg::usage_moving},
        {ui::kUsageEngineOnLabel, Msg::usage_engine_on},     {ui::kUsageEngineOffLabel, Msg::usage_engine_off},
        {ui::kUsageStoppedLabel, Msg::usage_stopped},       {ui::kUsageRouteDurationLabel, Msg::usage_route_duration},
        {ui::kUsageDistanceLabel, Msg::usage_distance},
    };
    const std::string values[] = {SpeedText(c.averageSpeed),
                                  UsageHours(c.moving),
                                  UsageHours(onStill),
                                  UsageHours(c.engineOff),
                                  UsageHours(c.stopped),
                                  H,
                                  std::to_string(RoundToInt(c.Distance()))};
    for (size_t i = 0; i < std::size(labels); ++i)
        board.SetText(labels[i].element, Format(lang, labels[i].text, values[i]));

    board.SetText(ui::kUsageChangesTitleLabel, Text(lang, Msg::usage_status_changes));
    board.SetText(ui::kIgnitionChangesGroup, Text(lang, Msg::usage_ignition_box));
    board.SetText(ui::kEngineChangesGroup, Text(lang, Msg::usage_engine_box));
    board.SetText(ui::kMotionChangesGroup, Text(lang, Msg::usage_vehicle_box));
    board.SetText(ui::kIgnitionOnToOffLabel, "On => Off: " + std::to_string(c.ignitionOnToOff));
    board.SetText(ui::kIgnitionOffToOnLabel, "Off => On: " + std::to_string(c.ignitionOffToOn));
    board.SetText(ui::kEngineOnToOffLabel, "On => Off: " + std::to_string(c.engineOnToOff));
    board.SetText(ui::kEngineOffToOnLabel, "Off => On: " + std::to_string(c.engineOffToOn));
    board.SetText(ui::kStoppedToMovingLabel,
                  Format(lang, Msg::usage_stopped_to_moving, std::to_string(c.stoppedToMoving)));
    board.SetText(ui::kMovingToStoppedLabel,
                  Format(lang, Msg::usage_moving_to_stopped, std::to_string(c.movingToStopped)));

    Chart& chart = charts.Edit(ui::kUsageChart);
    Series& pie = chart.Get(ui::kUsageSeries);
    pie.kind = SeriesKind::Pie;
    pie.Clear();
    // All three slices are always added, even at 0 or below, unlike the speed pie. x is the slice
    // index 0, 1, 2, and each label comes from kPieSlices in the same order.
    const long long parts[] = {c.moving, c.engineOff, onStill};
    for (size_t i = 0; i < std::size(parts); ++i)
        pie.Add(static_cast<double>(i), static_cast<double>(PieShare(parts[i], c.records)),
                std::nullopt, Text(lang, kPieSlices[i]));
    chart.legendVisible = true;
}

}  // namespace talvero
