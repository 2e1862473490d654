#include "pages/frame_steps.h"

#include <optional>
#include <string>
#include <vector>

#include "pages/chart_model.h"

namespace talvero {

void WriteFrameTexts(Board& board, Lang lang, std::span<const FrameText> rows) {
    for (const FrameText& row : rows)
        if (const char* text = Text(lang, row.text)) board.SetText(row.name, text);
}

void WriteFrameItems(Board& board, Lang lang, ElementId name, std::span<const Msg> items) {
    std::vector<std::string> list;
    list.reserve(items.size());
    for (Msg item : items) {
        const char* text = Text(lang, item);
        if (!text) return;
        list.emplace_back(text);
    }
    // Replacing, not appending: a dialog shown twice still offers each entry once.
    board.SetItems(name, std::move(list));
}

void SetLanguageMenuChecks(Board& board, Lang lang) {
    board.SetChecked(ui::kSpanishMenu, lang == Lang::es);
    board.SetChecked(ui::kEnglishMenu, lang == Lang::en);
    board.SetChecked(ui::kFrenchMenu, lang == Lang::fr);
}

void ApplyMenuTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, MenuTexts());
    SetLanguageMenuChecks(board, lang);
}

void ApplyPageCaptions(Board& board, Lang lang, int vehicleType) {
    WriteFrameTexts(board, lang, PageCaptionTexts());
    board.SetText(ui::kVehicleVersionLabel,
                  Text(lang, vehicleType == 0 ? Msg::version_truck : Msg::version_machinery));
}

void ApplyGraphTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, GraphTexts());
    WriteFrameTexts(board, lang, MapPageTexts());
    WriteFrameItems(board, lang, ui::kMapTypeCombo, MapTypeItems());
}

void ShowUpdateAvailable(Board& board, Lang lang) {
    board.SetText(ui::kUpdateMenu, Text(lang, Msg::update_available));
}

void ShowUpToDate(Board& board, Lang lang) {
    board.SetText(ui::kUpdateMenu, Text(lang, Msg::up_to_date));
}

void ApplyOptionsTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, OptionsTexts());
    WriteFrameItems(board, lang, ui::options::kVehicleTypeCombo, VehicleTypeItems());
}

void ApplyDropWindowTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, DropWindowTexts());
}

namespace {

// The chart texts the forms hold as elements of their own; a chart absent here has none.
struct ChartTextIds {
    ElementId chart;
    std::optional<ElementId> title = {}, leftAxis = {}, bottomAxis = {}, rightAxis = {};
};

const ChartTextIds kChartTexts[] = {
    {.chart = ui::kConsumptionFuelEventsChart, .leftAxis = ui::kConsumptionChartLitresAxis},
    {.chart = ui::kRefillChart, .bottomAxis = ui::kRefillChartTimeAxis},
    {.chart = ui::kEventsChart,
     .leftAxis = ui::kEventsChartLitresAxis,
     .bottomAxis = ui::kEventsChartTimeAxis},
    {.chart = ui::kGraphChart,
     .leftAxis = ui::kGraphChartLitresAxis,
     .bottomAxis = ui::kGraphChartTimeAxis},
    {.chart = ui::kSpeedBandChart, .title = ui::kSpeedBandChartTitle},
    {.chart = ui::kPeriodChart,
     .leftAxis = ui::kPeriodChartLitresAxis,
     .bottomAxis = ui::kPeriodChartTimeAxis},
    {.chart = ui::kDiagPowerCutChart,
     .leftAxis = ui::kDiagPowerCutChartPowerAxis,
     .bottomAxis = ui::kDiagPowerCutChartTimeAxis},
    {.chart = ui::kMachineryFuelEventsChart, .leftAxis = ui::kMachineryChartLitresAxis},
    {.chart = ui::drop::kDropTankChart,
     .leftAxis = ui::drop::kDropChartLitresAxis,
     .bottomAxis = ui::drop::kDropChartTimeAxis},
};

}  // namespace

void CopyChartTexts(const Board& board, Chart& chart) {
    auto onBoard = [&](ElementId id) { return id.window == board.window() && board.Has(id); };
    auto copy = [&](const std::optional<ElementId>& id, std::string& target) {
        if (id && onBoard(*id)) target = board.Text(*id);
    };
    for (const ChartTextIds& t : kChartTexts) {
        if (t.chart != chart.id) continue;
        copy(t.title, chart.title);
        copy(t.leftAxis, chart.leftAxisTitle);
        copy(t.bottomAxis, chart.bottomAxisTitle);
        copy(t.rightAxis, chart.rightAxisTitle);
    }
    for (Series& series : chart.series)
        if (onBoard(series.id)) series.title = board.Text(series.id);
}

}  // namespace talvero
