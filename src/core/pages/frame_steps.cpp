#include "pages/frame_steps.h"

#include <string>
#include <vector>

#include "pages/chart_model.h"

namespace talvero {

void WriteFrameTexts(Board& board, Lang lang, std::span<const FrameText> rows) {
    for (const FrameText& row : rows)
        if (const char* text = Text(lang, row.text)) board.SetText(row.name, text);
}

void WriteFrameItems(Board& board, Lang lang, std::string_view name, std::span<const Msg> items) {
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
    board.SetChecked("menu_es", lang == Lang::es);
    board.SetChecked("menu_en", lang == Lang::en);
    board.SetChecked("menu_fr", lang == Lang::fr);
}

void ApplyMenuTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, MenuTexts());
    SetLanguageMenuChecks(board, lang);
}

void ApplyPageCaptions(Board& board, Lang lang, int vehicleType) {
    WriteFrameTexts(board, lang, PageCaptionTexts());
    board.SetText(frame::kVersionLabel,
                  Text(lang, vehicleType == 0 ? Msg::version_truck : Msg::version_machinery));
}

void ApplyGraphTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, GraphTexts());
    WriteFrameTexts(board, lang, MapPageTexts());
    WriteFrameItems(board, lang, frame::kMapTypeCombo, MapTypeItems());
}

void ShowUpdateAvailable(Board& board, Lang lang) {
    board.SetText(frame::kUpdateMenu, Text(lang, Msg::update_available));
}

void ShowUpToDate(Board& board, Lang lang) {
    board.SetText(frame::kUpdateMenu, Text(lang, Msg::up_to_date));
}

void ApplyOptionsTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, OptionsTexts());
    WriteFrameItems(board, lang, frame::kVehicleTypeCombo, VehicleTypeItems());
}

void ApplyDropWindowTexts(Board& board, Lang lang) {
    WriteFrameTexts(board, lang, DropWindowTexts());
}

void CopyChartTexts(const Board& board, Chart& chart) {
    auto copy = [&](std::string_view suffix, std::string& target) {
        std::string name = chart.name + std::string(suffix);
        if (board.Has(name)) target = board.Text(name);
    };
    copy(".Title", chart.title);
    copy(".LeftAxis", chart.leftAxisTitle);
    copy(".BottomAxis", chart.bottomAxisTitle);
    copy(".RightAxis", chart.rightAxisTitle);
    for (Series& series : chart.series)
        if (board.Has(series.name)) series.title = board.Text(series.name);
}

}  // namespace talvero
