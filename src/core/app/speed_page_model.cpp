/*
 * Drives the speed page. RunStage shows the summary, resets the filter, redraws the band pie and
 * hides the map. The filter button lists every record faster than the typed number into hits_,
 * which stays aligned line by line with the list box. A click on a line sets the gauge and writes
 * that record's map page.
 */
#include "app/speed_page_model.h"

#include <filesystem>
#include <string>

#include "analysis/usage.h"
#include "lang/messages.h"
#include "maps/map_pages.h"
#include "pages/speed_page.h"
#include "settings/data_root.h"

namespace talvero {

namespace {
constexpr ElementId kEdit = ui::kSpeedLimitEdit;
constexpr ElementId kList = ui::kSpeedHitsList;
constexpr ElementId kGauge = ui::kSpeedHitGauge;
constexpr ElementId kBrowser = ui::kSpeedHitMap;
}  // namespace

void SpeedPage::RunStage() {
    SpeedSummaryInputs in;
    in.maxSpeed = ctx_.data.result.usage.maxSpeed;
    for (Lang l : ctx_.Languages()) ShowSpeedSummary(ctx_.board, ctx_.charts, l, in);
    ClearSpeedFilter();
    SpeedBandChart();
    HideBrowser(ctx_.board, kBrowser);
}

void SpeedPage::ClearSpeedFilter() {
    Board& b = ctx_.board;
    b.SetText(kEdit, "");
    // Setting the edit's text is a change of the edit, as when the user empties it.
    sEditS1Change();
    b.SetItems(kList, {});
    hits_.clear();
    b.SetVisible(kGauge, false);
    HideBrowser(b, kBrowser);
}

void SpeedPage::SpeedBandChart() {
    // Emptied first: with no language active the pie stays empty.
    ctx_.charts.Edit(ui::kSpeedBandChart).Clear(ui::kSpeedBandSeries);
    bands_ = ctx_.data.result.speedBands;
    for (Lang l : ctx_.Languages()) ShowSpeedBandPie(ctx_.charts, l, bands_);
}

void SpeedPage::sEditS1Change() {
    ctx_.board.SetEnabled(ui::kSpeedApplyFilterButton, !ctx_.board.Text(kEdit).empty());
}

void SpeedPage::sButtonS1Click() {
    Board& b = ctx_.board;
    b.SetItems(kList, {});
    hits_.clear();
    const std::string text = b.Text(kEdit);
    // A failed parse returns before anything is listed, so the list and hits_, both already
    // emptied, stay empty.
    const std::optional<double> threshold = TryParseReal(text);
    if (!threshold) {
        ctx_.desktop.ShowMessage(SpeedThresholdMessage(ctx_.MessageLang(), text));
        return;
    }
    hits_ = FilterAboveSpeed(ctx_.data.Records(), *threshold);
    for (Lang l : ctx_.Languages()) ShowSpeedFilterList(b, l, hits_);
    for (Lang l : ctx_.Languages()) ShowSpeedFilterStatus(b, l, hits_.size(), text);
}

void SpeedPage::sListBoxS1Click(int index) {
    Board& b = ctx_.board;
    const std::vector<std::string>& items = b.Get(kList).items;
    // The index must fall inside both the displayed items and hits_; either check alone could pass
    // while the other fails.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    if (static_cast<size_t>(index) >= hits_.size()) return;
    b.SetItemIndex(kList, index);
    const SpeedHit& hit = hits_[static_cast<size_t>(index)];
    b.SetVisible(kGauge, true);
    b.SetValue(kGauge, hit.speed);

    const std::string position = hit.position.Text();
    try {
        const std::filesystem::path page = WriteSpeedPage(ctx_.MapSite(), position);
        // The page is written even for a record at 0, 0; only its display is skipped.
        if (hit.position.AtOrigin())
            HideBrowser(b, kBrowser);
        else
            ShowPage(b, kBrowser, page);
    } catch (const std::filesystem::filesystem_error& e) {
        // A page that could not be written is not shown: the browser would show the last one.
        HideBrowser(b, kBrowser);
        // The message text comes from the filesystem error, in the message language.
        ctx_.desktop.ShowMessage(ErrorText(ctx_.MessageLang(), e));
    }
}

}  // namespace talvero
