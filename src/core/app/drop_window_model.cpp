#include "app/drop_window_model.h"

#include <string>
#include <vector>

#include "analysis/fuel_events.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "maps/map_pages.h"
#include "pages/frame_steps.h"
#include "settings/data_root.h"

namespace talvero {

namespace {

constexpr ElementId kTankSeries[] = {ui::drop::kDropTank1Series, ui::drop::kDropTank2Series,
                                     ui::drop::kDropTank3Series, ui::drop::kDropTotalTankSeries};
constexpr ElementId kBrowser = ui::drop::kDropLocationMap;

void DeclareDropChart(ChartSet& charts, const Board& board) {
    Chart& chart = charts.Edit(ui::drop::kDropTankChart);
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
    board_.DeclareAll();
    DeclareDropChart(charts_, board_);
}

void DropWindowModel::FormShow() {
    const std::vector<Lang> langs = ActiveLanguages(ini_);
    board_.SetItems(ui::drop::kDropList, {});
    for (Lang l : langs) ApplyDropWindowTexts(board_, l);
    CopyChartTexts(board_, charts_.Edit(ui::drop::kDropTankChart));

    // The lines are texts: each language variant writes the whole list.
    for (Lang l : langs) {
        std::vector<std::string> lines;
        lines.reserve(data_.result.drops.size());
        for (const FuelEvent& drop : data_.result.drops) lines.push_back(DropLine(l, drop));
        board_.SetItems(ui::drop::kDropList, std::move(lines));
    }

    if (data_.result.drops.empty()) {
        // Nothing to show (the button that opens the window is hidden then).
        shown_.reset();
        for (ElementId name : kTankSeries) charts_.Edit(ui::drop::kDropTankChart).Clear(name);
        HideBrowser(board_, kBrowser);
        board_.SetText(ui::drop::kDropLitresLabel, "");
        return;
    }
    ShowDrop(0);
    // Selected in code: the click handler does not run.
    if (!board_.Get(ui::drop::kDropList).items.empty()) board_.SetItemIndex(ui::drop::kDropList, 0);
}

void DropWindowModel::sListBox1Click(int index) {
    if (index < 0 || static_cast<size_t>(index) >= data_.result.drops.size()) return;
    if (static_cast<size_t>(index) < board_.Get(ui::drop::kDropList).items.size())
        board_.SetItemIndex(ui::drop::kDropList, index);
    ShowDrop(static_cast<size_t>(index));
}

void DropWindowModel::ShowDrop(size_t d) {
    const FuelEvent& drop = data_.result.drops[d];
    shown_ = d;
    // A drop without a fix has no place: no map of 0, 0, and none of the drop shown before.
    if (drop.AtOrigin()) {
        HideBrowser(board_, kBrowser);
    } else {
        ShowPage(board_, kBrowser, WriteDropPage(MapSiteFor(env_, ini_), drop.LatLngText()));
    }

    // 16 records before the drop to 24 after it, x 31.5 to 91.5 minutes, the drop at 55.5;
    // records outside the list read the first or the last one, as the padding gives them.
    Chart& chart = charts_.Edit(ui::drop::kDropTankChart);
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
    board_.SetVisible(ui::drop::kDropTankChart, true);

    for (Lang l : ActiveLanguages(ini_))
        board_.SetText(ui::drop::kDropLitresLabel, DropAmount(l, drop));
}

}  // namespace talvero
