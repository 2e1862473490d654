/*
 * Writes the period page's texts onto the Board in one language. These are fixed captions from two
 * tables of element and message pairs, the two time-line indicator annotations, Chart6's axis and
 * series titles, and the figures of an analysed stretch. Chart texts take a round trip:
 * WriteCaptions puts them on the Board, then ApplyPeriodChartTexts reads them back into the Chart,
 * so both always agree.
 */
#include "pages/period_page.h"

#include <span>
#include <string>

#include "lang/catalogue.h"
#include "text/number_text.h"

namespace talvero {

namespace {

constexpr const char* kNotAvailable = "ND";

struct Caption {
    ElementId name;
    Msg text;
};

constexpr Caption kPageCaptions[] = {
    {ui::kPeriodSelectionGroup, Msg::period_select_box},
    {ui::kPeriodStartCaptionLabel, Msg::period_start_label},
    {ui::kPeriodEndCaptionLabel, Msg::period_end_label},
    {ui::kPeriodDurationCaptionLabel, Msg::period_duration_label},
    {ui::kPeriodAnalyseButton, Msg::period_analyze},
    // The original has Spanish words only for these; the English and French ones are ours, so
    // that no button shows its component name.
    {ui::kPeriodCreateGeofenceButton, Msg::period_create_geofence},
    {ui::kPeriodCreateMarkerButton, Msg::period_create_marker},
    {ui::kPeriodScreenCaptureButton, Msg::period_screen_capture},
};

constexpr Caption kChartCaptions[] = {
    {ui::kPeriodEngineOffLegendLabel, Msg::legend_engine_off},
    {ui::kPeriodEngineOnLegendLabel, Msg::legend_engine_on},
    {ui::kPeriodChartLitresAxis, Msg::axis_litres},
    {ui::kPeriodChartTimeAxis, Msg::axis_time},
    {ui::kPeriodTank1Series, Msg::series_tank1},
    {ui::kPeriodTank2Series, Msg::period_series_tank2},  // lower case in English
    {ui::kPeriodTank3Series, Msg::series_tank3},
    {ui::kPeriodTotalTankSeries, Msg::series_total_tank},
    {ui::kPeriodSpeedSeries, Msg::series_speed},
};

// When Text gives a null pointer for a message in this language, SetText is skipped and the
// element keeps whatever text it already had, either its design caption or an earlier language's
// text.
void WriteCaptions(Board& board, Lang lang, std::span<const Caption> captions) {
    for (const Caption& c : captions)
        if (const char* text = Text(lang, c.text)) board.SetText(c.name, text);
}

// "<litres> litros" or "ND"; the unit is Spanish in every language.
std::string LevelText(const std::optional<int>& level) {
    // Example: a level of 35 yields "35 litros"; an empty optional yields "ND".
    return level ? std::to_string(*level) + " litros" : kNotAvailable;
}

}  // namespace

void ApplyPeriodTexts(Board& board, Lang lang) {
    WriteCaptions(board, lang, kPageCaptions);
}

void ApplyTimeLineTexts(Board& board, Lang lang, DateTime dateli, DateTime datelf) {
    // "yyy" writes the four-digit year.
    board.SetText(ui::kTimeLineIndicatorStart, Format(lang, Msg::period_timeline_start,
                                                  FormatDateTime("dd/mm/yyy hh:mm", dateli)));
    // Both ends use the same pattern, so the annotations for dateli and datelf read alike; each
    // formatted instant is the single argument of its message.
    board.SetText(ui::kTimeLineIndicatorEnd, Format(lang, Msg::period_timeline_end,
                                                FormatDateTime("dd/mm/yyy hh:mm", datelf)));
}

void ApplyPeriodChartTexts(Board& board, Chart& chart6, Lang lang) {
    WriteCaptions(board, lang, kChartCaptions);
    // Titles are read back from the Board rather than taken from the catalogue. When a message has
    // no text in this language, the chart therefore shows the Board's current text instead of
    // nothing.
    chart6.leftAxisTitle = board.Text(ui::kPeriodChartLitresAxis);
    chart6.bottomAxisTitle = board.Text(ui::kPeriodChartTimeAxis);
    // Only the titles change here; the series' points and kinds are left untouched.
    for (ElementId s : {ui::kPeriodTank1Series, ui::kPeriodTank2Series, ui::kPeriodTank3Series,
                        ui::kPeriodTotalTankSeries, ui::kPeriodSpeedSeries})
        chart6.Get(s).title = board.Text(s);
}

void ShowPeriodFigures(Board& board, Lang lang, const PeriodFigures& f) {
    // Every language counts the refills inside the stretch into its consumption.
    const bool none = f.refills.count == 0;
    // With no refills both refill labels are blanked rather than showing a zero count.
    board.SetText(ui::kPeriodRefillCountLabel,
                  none ? std::string()
                       : Format(lang, Msg::period_refill_count, std::to_string(f.refills.count)));
    board.SetText(ui::kPeriodRefillLitresLabel,
                  none ? std::string()
                       : Format(lang, Msg::period_refilled, std::to_string(f.refills.litres)));
    // Distance, speeds and tank levels are written whether or not the stretch had refills.
    board.SetText(ui::kPeriodDistanceLabel, Format(lang, Msg::period_distance, std::to_string(f.distance)));
    board.SetText(ui::kPeriodAverageSpeedLabel, Format(lang, Msg::period_average_speed, SpeedText(f.averageSpeed)));
    board.SetText(ui::kPeriodMaxSpeedLabel, Format(lang, Msg::period_max_speed, MaxSpeedText(f.maxSpeed)));
    board.SetText(ui::kPeriodStartLevelLabel, Format(lang, Msg::period_start_level, LevelText(f.firstLevel)));
    board.SetText(ui::kPeriodEndLevelLabel, Format(lang, Msg::period_end_level, LevelText(f.lastLevel)));

    // More fuel at the end than used and refilled is no consumption: a refill below the
    // detection minimum, or a sensor the stretch cannot judge.
    if (!f.consumed || *f.consumed < 0) {
        // The branches are tried in order. A missing or negative consumption reads unknown. Zero,
        // or a positive value without a yield, reads zero. Only a positive value with a yield
        // prints both figures. Example: consumed -3 gives the unknown pair, consumed 40 with no
        // yield gives the zero pair, and consumed 40 with a yield gives the numbers.
        board.SetText(ui::kPeriodConsumptionLabel, Format(lang, Msg::period_consumption_unknown));
        board.SetText(ui::kPeriodYieldLabel, Format(lang, Msg::period_yield_unknown));
    } else if (*f.consumed == 0 || !f.yield) {
        board.SetText(ui::kPeriodConsumptionLabel, Format(lang, Msg::period_consumption_zero));
        board.SetText(ui::kPeriodYieldLabel, Format(lang, Msg::period_yield_zero));
    } else {
        board.SetText(ui::kPeriodConsumptionLabel,
                      Format(lang, Msg::period_consumption, std::to_string(*f.consumed)));
        board.SetText(ui::kPeriodYieldLabel, Format(lang, Msg::period_yield, FormatNumber(*f.yield)));
    }
}

}  // namespace talvero
