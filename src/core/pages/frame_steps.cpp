/*
 * Writes one language's frame texts and list items into a window's Board, and copies chart texts
 * from the Board into chart models. Each Apply step runs WriteFrameTexts over one or more row
 * tables and adds a few single writes. A message with no text in the language leaves its element
 * as it was, so a variant that has no text keeps what an earlier variant wrote.
 */
#include "pages/frame_steps.h"

#include <optional>
#include <string>
#include <vector>

#include "pages/chart_model.h"

namespace talvero {

void WriteFrameTexts(Board& board, Lang lang, std::span<const FrameText> rows) {
    // A row whose message has no text in lang (a null pointer) is skipped, not cleared.
    for (const FrameText& row : rows)
        if (const char* text = Text(lang, row.text)) board.SetText(row.name, text);
}

void WriteFrameItems(Board& board, Lang lang, ElementId name, std::span<const Msg> items) {
    std::vector<std::string> list;
    list.reserve(items.size());
    for (Msg item : items) {
        const char* text = Text(lang, item);
        // One item without a text abandons the whole list, so a list never mixes two languages.
        if (!text) return;
        list.emplace_back(text);
    }
    // Replacing, not appending: a dialog shown twice still offers each entry once.
    board.SetItems(name, std::move(list));
}

void SetLanguageMenuChecks(Board& board, Lang lang) {
    // Each language item is checked only when lang is that language, so at most one of the three
    // is checked.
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
    // A vehicle type of 0 selects the truck text; any other value, negative ones included, selects
    // machinery.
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
    WriteFrameItems(board, lang, ui::options::kMapEngineCombo, MapEngineItems());
}

void ApplyDropWindowTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, DropWindowTexts());
}

void CopyChartTexts(const Board& board, Chart& chart) {
    // A chart's texts are elements of the inventory named after it ("<chart>.LeftAxis" ...);
    // a chart of another window, or a text the form does not hold, leaves the model's own.
    auto copy = [&](std::string_view suffix, std::string& target) {
        // The lookup uses the full component name, such as "Chart5.LeftAxis". The text is copied
        // only when the inventory has that element and the Board holds it.
        std::optional<ElementId> id = board.Find(chart.name + std::string(suffix));
        if (id && board.Has(*id)) target = board.Text(*id);
    };
    copy(".Title", chart.title);
    copy(".LeftAxis", chart.leftAxisTitle);
    copy(".BottomAxis", chart.bottomAxisTitle);
    copy(".RightAxis", chart.rightAxisTitle);
    // Series titles are copied only for series whose ids belong to this Board's window and which
    // the Board holds.
    for (Series& series : chart.series)
        if (series.id.window == board.window() && board.Has(series.id))
            series.title = board.Text(series.id);
}

}  // namespace talvero
