#include "pages/period_page.h"

#include <span>
#include <string>

#include "lang/catalogue.h"
#include "text/number_text.h"

namespace talvero {

namespace {

constexpr const char* kNotAvailable = "ND";

struct Caption {
    const char* name;
    Msg text;
};

constexpr Caption kPageCaptions[] = {
    {"sGroupBoxL1", Msg::period_select_box},
    {"sLabelL1", Msg::period_start_label},
    {"sLabelL2", Msg::period_end_label},
    {"sLabelL3", Msg::period_duration_label},
    {"sButtonL1", Msg::period_analyze},
    // The original has Spanish words only for these; the English and French ones are ours, so
    // that no button shows its component name.
    {"sButtonL2", Msg::period_create_geofence},
    {"sButtonL3", Msg::period_create_marker},
    {"sButtonL4", Msg::period_screen_capture},
};

constexpr Caption kChartCaptions[] = {
    {"LabelL7", Msg::legend_engine_off},
    {"sLabelL8", Msg::legend_engine_on},
    {"Chart6.LeftAxis", Msg::axis_litres},
    {"Chart6.BottomAxis", Msg::axis_time},
    {"LineSeries1", Msg::series_tank1},
    {"LineSeries2", Msg::period_series_tank2},  // lower case in English
    {"LineSeries3", Msg::series_tank3},
    {"LineSeries4", Msg::series_total_tank},
    {"AreaSeries1", Msg::series_speed},
};

void WriteCaptions(Board& board, Lang lang, std::span<const Caption> captions) {
    for (const Caption& c : captions)
        if (const char* text = Text(lang, c.text)) board.SetText(c.name, text);
}

// "<litres> litros" or "ND"; the unit is Spanish in every language.
std::string LevelText(const std::optional<int>& level) {
    return level ? std::to_string(*level) + " litros" : kNotAvailable;
}

}  // namespace

void ApplyPeriodTexts(Board& board, Lang lang) {
    WriteCaptions(board, lang, kPageCaptions);
}

void ApplyTimeLineTexts(Board& board, Lang lang, DateTime dateli, DateTime datelf) {
    // "yyy" writes the four-digit year.
    board.SetText(kTimeLineIndicatorStart, Format(lang, Msg::period_timeline_start,
                                                  FormatDateTime("dd/mm/yyy hh:mm", dateli)));
    board.SetText(kTimeLineIndicatorEnd, Format(lang, Msg::period_timeline_end,
                                                FormatDateTime("dd/mm/yyy hh:mm", datelf)));
}

void ApplyPeriodChartTexts(Board& board, Chart& chart6, Lang lang) {
    WriteCaptions(board, lang, kChartCaptions);
    chart6.leftAxisTitle = board.Text("Chart6.LeftAxis");
    chart6.bottomAxisTitle = board.Text("Chart6.BottomAxis");
    for (const char* s :
         {"LineSeries1", "LineSeries2", "LineSeries3", "LineSeries4", "AreaSeries1"})
        chart6.Get(s).title = board.Text(s);
}

void ShowPeriodFigures(Board& board, Lang lang, const PeriodFigures& f) {
    // A language with refill lines (Spanish) counts the refills into the consumption; the
    // others take the difference of the level means at both ends and leave those lines alone.
    const bool withRefills = Text(lang, Msg::period_refill_count) != nullptr;
    if (withRefills) {
        const bool none = f.refills.count == 0;
        board.SetText("sLabelL15", none ? std::string()
                                        : Format(lang, Msg::period_refill_count,
                                                 std::to_string(f.refills.count)));
        board.SetText("sLabelL16",
                      none ? std::string()
                           : Format(lang, Msg::period_refilled, std::to_string(f.refills.litres)));
    }
    board.SetText("sLabelL7", Format(lang, Msg::period_distance, std::to_string(f.distance)));
    board.SetText("sLabelL9", Format(lang, Msg::period_average_speed, SpeedText(f.averageSpeed)));
    board.SetText("sLabelL10", Format(lang, Msg::period_max_speed, MaxSpeedText(f.maxSpeed)));
    board.SetText("sLabelL11", Format(lang, Msg::period_start_level, LevelText(f.firstLevel)));
    board.SetText("sLabelL12", Format(lang, Msg::period_end_level, LevelText(f.lastLevel)));

    const std::optional<int> consumed = withRefills ? f.consumed : f.levelConsumption;
    const std::optional<double> yield = withRefills ? f.yield : f.levelYield;
    if (!consumed || (!withRefills && !yield)) {
        board.SetText("sLabelL13", Format(lang, Msg::period_consumption_unknown));
        board.SetText("sLabelL14", Format(lang, Msg::period_yield_unknown));
    } else if (withRefills && (*consumed == 0 || !yield)) {
        board.SetText("sLabelL13", Format(lang, Msg::period_consumption_zero));
        board.SetText("sLabelL14", Format(lang, Msg::period_yield_zero));
    } else {
        board.SetText("sLabelL13",
                      Format(lang, Msg::period_consumption, std::to_string(*consumed)));
        board.SetText("sLabelL14", Format(lang, Msg::period_yield, FormatNumber(*yield)));
    }
}

}  // namespace talvero
