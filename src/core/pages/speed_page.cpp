/*
 * Turns speed-analysis results into localized texts on the Board and slices of the band pie in the
 * ChartSet. Each function writes one language per call through Text and Format, so a caller that
 * keeps several languages calls it once per variant. ShowSpeedFilterList builds its lines with
 * SpeedFilterLine, and ShowSpeedBandPie takes its slice labels from SpeedBandLabel.
 */
#include "pages/speed_page.h"

#include "analysis/usage.h"
#include "lang/catalogue.h"

namespace talvero {

namespace {

// Indexed by band number, so SpeedBandLabel needs a band from 0 to kSpeedBandCount − 1, and the
// order here must match the order of bands.counts.
constexpr Msg kBandLabels[kSpeedBandCount] = {
    Msg::speed_band_0, Msg::speed_band_1, Msg::speed_band_2, Msg::speed_band_3,
    Msg::speed_band_4, Msg::speed_band_5, Msg::speed_band_6, Msg::speed_band_7,
};

// The blanks push the position out of sight in the list box.
constexpr std::string_view kPositionGap = "                         GPS:";
// Twenty-five blanks and then "GPS:"; the assertion holds the gap at 29 characters if the text is
// edited.
static_assert(kPositionGap.size() == 25 + 4);

}  // namespace

void ShowSpeedSummary(Board& board, ChartSet& charts, Lang lang, const SpeedSummaryInputs& in) {
    board.SetText(ui::kSpeedFilterGroup, Text(lang, Msg::speed_filters_box));
    board.SetText(ui::kSpeedMaxLabel, Format(lang, Msg::speed_highest, MaxSpeedText(in.maxSpeed)));
    board.SetText(ui::kSpeedLimitCaptionLabel, Text(lang, Msg::speed_threshold_label));
    board.SetText(ui::kSpeedApplyFilterButton, Text(lang, Msg::apply_button));
    board.SetText(ui::kSpeedFilterStatusLabel, Text(lang, Msg::speed_no_filter));
    board.SetText(ui::kSpeedHitGauge, Text(lang, Msg::speed_gauge));
    const std::string title = Text(lang, Msg::speed_chart_title);
    board.SetText(ui::kSpeedBandChartTitle, title);
    // The same title goes to the caption element and to the chart model, so both show it.
    charts.Edit(ui::kSpeedBandChart).title = title;
}

std::string SpeedBandLabel(Lang lang, int band) {
    return Text(lang, kBandLabels[band]);
}

void ShowSpeedBandPie(ChartSet& charts, Lang lang, const SpeedBands& bands) {
    Series& pie = charts.Edit(ui::kSpeedBandChart).Get(ui::kSpeedBandSeries);
    pie.kind = SeriesKind::Pie;
    pie.Clear();
    for (int b = 0; b < kSpeedBandCount; ++b) {
        const int n = bands.counts[static_cast<size_t>(b)];
        if (n == 0) continue;
        // The x value is the number of slices already added, so x runs 0, 1, 2 … without gaps. For
        // example, counts {4, 0, 7, 0 …} give slices at x 0 and 1 for bands 0 and 2.
        pie.Add(static_cast<double>(pie.points.size()), n, std::nullopt, SpeedBandLabel(lang, b));
    }
}

std::string SpeedFilterLine(Lang lang, const SpeedHit& hit) {
    std::string line = Format(lang, Msg::speed_filter_line,
                              FormatDateTime("dd/mm/yyyy hh:nn", hit.time), SpeedText(hit.speed));
    line += kPositionGap;
    line += hit.position.Text();
    return line;
}

void ShowSpeedFilterList(Board& board, Lang lang, const std::vector<SpeedHit>& hits) {
    std::vector<std::string> lines;
    lines.reserve(hits.size());
    for (const SpeedHit& h : hits) lines.push_back(SpeedFilterLine(lang, h));
    board.SetItems(ui::kSpeedHitsList, std::move(lines));
}

void ShowSpeedFilterStatus(Board& board, Lang lang, size_t count, std::string_view editText) {
    board.SetText(ui::kSpeedFilterStatusLabel,
                  count > 0 ? Format(lang, Msg::speed_filter_found, std::to_string(count), editText)
                            : Format(lang, Msg::speed_filter_none, editText));
}

std::string SpeedThresholdMessage(Lang lang, std::string_view editText) {
    return Format(lang, Msg::speed_threshold_invalid, editText);
}

}  // namespace talvero
