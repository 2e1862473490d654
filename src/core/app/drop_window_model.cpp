#include "app/drop_window_model.h"

#include <string>
#include <vector>

#include "analysis/fuel_events.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "maps/map_pages.h"
#include "pages/frame_steps.h"
#include "pages/secondary_windows.h"
#include "settings/data_root.h"

namespace talvero {

namespace {

constexpr const char* kTankSeries[] = {"SeriesDt1", "SeriesDt2", "SeriesDt3", "SeriesDtt"};
constexpr const char* kBrowser = "WebBrowserD";

void DeclareDropChart(ChartSet& charts, const Board& board) {
    Chart& chart = charts.Edit("ChartD");
    const uint32_t colours[] = {RgbColour(0, 128, 192), RgbColour(0, 128, 0),
                                RgbColour(255, 128, 64), kBlack};
    for (size_t i = 0; i < 4; ++i) {
        Series& s = chart.Get(kTankSeries[i]);
        s.kind = SeriesKind::Line;
        s.colour = colours[i];
    }
    CopyChartTexts(board, chart);  // design titles of the axes and series
}

std::string DropLine(Lang lang, const FuelEvent& drop) {
    return Format(lang, Msg::drop_line, drop.TimeText(), std::to_string(drop.litres));
}

// No blank before the unit.
std::string DropAmount(Lang lang, const FuelEvent& drop) {
    return Format(lang, Msg::drop_amount, std::to_string(drop.litres));
}

}  // namespace

DropWindowModel::DropWindowModel(const WindowData& data, const IniFile& ini, Desktop& desktop,
                                 const AppEnvironment& env)
    : data_(data), ini_(ini), desktop_(desktop), env_(env) {
    DeclareDropWindowElements(board_);
    DeclareDropChart(charts_, board_);
}

void DropWindowModel::FormShow() {
    const std::vector<Lang> langs = ActiveLanguages(ini_);
    board_.SetItems("sListBox1", {});
    for (Lang l : langs) ApplyDropWindowTexts(board_, l);
    CopyChartTexts(board_, charts_.Edit("ChartD"));

    // The lines are texts: each language variant writes the whole list.
    for (Lang l : langs) {
        std::vector<std::string> lines;
        lines.reserve(data_.result.drops.size());
        for (const FuelEvent& drop : data_.result.drops) lines.push_back(DropLine(l, drop));
        board_.SetItems("sListBox1", std::move(lines));
    }

    if (data_.result.drops.empty()) {
        // Nothing to show (the button that opens the window is hidden then).
        shown_.reset();
        for (const char* name : kTankSeries) charts_.Edit("ChartD").Clear(name);
        HideBrowser(board_, kBrowser);
        board_.SetText("sLabel2", "");
        return;
    }
    ShowDrop(0);
    // Selected in code: the click handler does not run.
    if (!board_.Get("sListBox1").items.empty()) board_.SetItemIndex("sListBox1", 0);
}

void DropWindowModel::sListBox1Click(int index) {
    if (index < 0 || static_cast<size_t>(index) >= data_.result.drops.size()) return;
    if (static_cast<size_t>(index) < board_.Get("sListBox1").items.size())
        board_.SetItemIndex("sListBox1", index);
    ShowDrop(static_cast<size_t>(index));
}

void DropWindowModel::ShowDrop(size_t d) {
    const FuelEvent& drop = data_.result.drops[d];
    shown_ = d;
    // Written and shown also without a fix ("0,0").
    const MapPageSite site{MapsDir(env_.dataRoot), env_.mapsApiBase, env_.webBaseUrl};
    ShowPage(board_, kBrowser, WriteDropPage(site, drop.LatLngText()));

    // 16 records before the drop to 24 after it, x 31.5 to 91.5 minutes, the drop at 55.5;
    // records outside the list read the first or the last one, as the padding gives them.
    Chart& chart = charts_.Edit("ChartD");
    Series* s[4];
    for (size_t i = 0; i < 4; ++i) chart.Get(kTankSeries[i]);  // all exist before pointers
    for (size_t i = 0; i < 4; ++i) {
        s[i] = &chart.Get(kTankSeries[i]);
        s[i]->Clear();
    }
    for (const TankPoint& p : RefillWindowAfterRun(data_.Records(), drop.record)) {
        s[0]->Add(p.x, p.t1);
        s[1]->Add(p.x, p.t2);
        s[2]->Add(p.x, p.t3);
        s[3]->Add(p.x, p.total);
    }
    for (size_t i = 0; i < 4; ++i) s[i]->active = i == 3;
    chart.visible = true;
    board_.SetVisible("ChartD", true);

    for (Lang l : ActiveLanguages(ini_)) board_.SetText("sLabel2", DropAmount(l, drop));
}

}  // namespace talvero
