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
constexpr const char* kEdit = "sEditS1";
constexpr const char* kList = "sListBoxS1";
constexpr const char* kGauge = "GaugeS";
constexpr const char* kBrowser = "WebBrowserS";
}  // namespace

void SpeedPage::RunStage() {
    const WindowData& d = ctx_.data;
    // The usage stage of the same run already found the highest speed.
    SpeedSummaryInputs in;
    in.maxSpeed = d.usage.records == static_cast<int>(d.list.size()) && !d.usage.maxSpeed.empty()
                      ? d.usage.maxSpeed
                      : MaxSpeedText(d.list);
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
    b.SetVisible(kGauge, false);
    HideBrowser(b, kBrowser);
}

void SpeedPage::SpeedBandChart() {
    // Emptied first: with no language active the pie stays empty.
    ctx_.charts.Edit("Chart3").Clear("Series6");
    bands_ = SpeedBands{};
    // The usage stage of the same run has read every speed.
    const WindowData& d = ctx_.data;
    const std::vector<double>& speeds = d.columns.usage.speeds;
    bands_ = speeds.size() == d.list.size() ? CountSpeedBands(speeds) : CountSpeedBands(d.list);
    for (Lang l : ctx_.Languages()) ShowSpeedBandPie(ctx_.charts, l, bands_);
    ctx_.desktop.SaveChartImage("Chart3", PdfDir(ctx_.env.dataRoot) / "s_pie.bmp", false);
}

void SpeedPage::sEditS1Change() {
    ctx_.board.SetEnabled("sButtonS1", !ctx_.board.Text(kEdit).empty());
}

void SpeedPage::sButtonS1Click() {
    Board& b = ctx_.board;
    b.SetItems(kList, {});
    const std::string text = b.Text(kEdit);
    const std::optional<double> threshold = TryParseReal(text);
    if (!threshold) {
        ctx_.desktop.ShowMessage(SpeedThresholdMessage(ctx_.MessageLang(), text));
        return;
    }
    std::vector<SpeedHit> hits;
    try {
        hits = FilterAboveSpeed(ctx_.data.list, *threshold);
    } catch (const ConversionError& e) {
        ReportConversion(e);
        return;
    }
    for (Lang l : ctx_.Languages()) ShowSpeedFilterList(b, l, hits);
    for (Lang l : ctx_.Languages()) ShowSpeedFilterStatus(b, l, hits.size(), text);
}

void SpeedPage::sListBoxS1Click(int index) {
    Board& b = ctx_.board;
    const std::vector<std::string>& items = b.Get(kList).items;
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    const std::string line = items[static_cast<size_t>(index)];
    b.SetItemIndex(kList, index);
    double speed = 0;
    try {
        speed = ItemSpeed(line);
    } catch (const ConversionError& e) {
        ReportConversion(e);
        return;
    }
    b.SetVisible(kGauge, true);
    b.SetValue(kGauge, speed);

    const std::string position(ItemLatLng(line));
    try {
        const std::filesystem::path page = WriteSpeedPage(ctx_.MapSite(), position);
        if (position == "0,0")
            HideBrowser(b, kBrowser);
        else
            ShowPage(b, kBrowser, page);
    } catch (const std::filesystem::filesystem_error& e) {
        // A page that could not be written is not shown: the browser would show the last one.
        HideBrowser(b, kBrowser);
        ctx_.desktop.ShowMessage(e.what());
    }
}

void SpeedPage::ReportConversion(const ConversionError& e) {
    ctx_.desktop.ShowMessage(ConversionFailedMessage(ctx_.MessageLang(), e.what()));
}

}  // namespace talvero
