// The handlers a user clicks after a run, on the year's file: each iteration is one click as
// the shell delivers it (Board edits first, then the handler). Maps pages written to disk are
// part of the cost; chart images go to a desktop that discards them.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench_files.h"

namespace talvero::bench {
namespace {

// One analysed window for every handler that leaves the records under analysis as they are.
AnalysedWindow& Analysed(int days) {
    static std::map<int, std::unique_ptr<AnalysedWindow>> windows;
    auto& w = windows[days];
    if (!w) w = std::make_unique<AnalysedWindow>(days);
    return *w;
}

// The window of the benchmark's file, or null (and the benchmark skipped) when its run failed.
MainWindowModel* Window(benchmark::State& state) {
    AnalysedWindow& w = Analysed(static_cast<int>(state.range(0)));
    if (w.ok) return &w.model;
    state.SkipWithError(("run failed: " + w.desktop.last_message).c_str());
    return nullptr;
}

int Items(MainWindowModel& m, ElementId listBox) {
    return static_cast<int>(m.board().Get(listBox).items.size());
}

// Clicks the lines of a list box in turn; skipped when the run left it empty.
template <class Click>
void ClickLines(benchmark::State& state, ElementId listBox, Click click) {
    MainWindowModel* m = Window(state);
    if (!m) return;
    int n = Items(*m, listBox);
    if (n == 0) {
        state.SkipWithError((std::string(ElementName(listBox)) + " is empty").c_str());
        return;
    }
    int i = 0;
    for (auto _ : state) click(*m, i++ % n);
    state.counters["lines"] = n;
}

void BM_Handler_RefillClick(benchmark::State& state) {
    ClickLines(state, ui::kRefillList, [](MainWindowModel& m, int i) { m.sListBoxP1Click(i); });
}

void BM_Handler_HourClick(benchmark::State& state) {
    if (MainWindowModel* m = Window(state)) {
        // The run's own list (hours above 9 litres), whatever an earlier filter left.
        m->board().SetText(ui::kEventsLitresPerHourEdit, "9");
        m->board().SetChecked(ui::kEventsShortDistanceCheck, false);
        m->sButtonH1Click();
    }
    ClickLines(state, ui::kExcessPeriodList,
               [](MainWindowModel& m, int i) { m.sListBoxH1Click(i); });
}

void BM_Handler_HoursFilter(benchmark::State& state) {
    MainWindowModel* m = Window(state);
    if (!m) return;
    for (auto _ : state) {
        m->board().SetText(ui::kEventsLitresPerHourEdit, "20");
        m->board().SetChecked(ui::kEventsShortDistanceCheck, false);
        m->sButtonH1Click();
    }
    state.counters["lines"] = Items(*m, ui::kExcessPeriodList);
}

// Typing the threshold (one change per character) and clicking the button.
void SpeedFilter(benchmark::State& state, const std::string& threshold) {
    MainWindowModel* m = Window(state);
    if (!m) return;
    for (auto _ : state) {
        for (size_t n = 1; n <= threshold.size(); ++n) {
            m->board().SetText(ui::kSpeedLimitEdit, threshold.substr(0, n));
            m->sEditS1Change();
        }
        m->sButtonS1Click();
    }
    state.counters["lines"] = Items(*m, ui::kSpeedHitsList);
}

void BM_Handler_SpeedFilter80(benchmark::State& state) { SpeedFilter(state, "80"); }
// Nearly every moving record: the longest list the filter can give.
void BM_Handler_SpeedFilter5(benchmark::State& state) { SpeedFilter(state, "5"); }

void BM_Handler_SpeedLineClick(benchmark::State& state) {
    if (MainWindowModel* m = Window(state)) {
        m->board().SetText(ui::kSpeedLimitEdit, "80");
        m->sEditS1Change();
        m->sButtonS1Click();
    }
    ClickLines(state, ui::kSpeedHitsList, [](MainWindowModel& m, int i) { m.sListBoxS1Click(i); });
}

// One move of the time line's section while it is dragged.
void BM_Handler_PeriodDrag(benchmark::State& state) {
    MainWindowModel* m = Window(state);
    if (!m) return;
    DateTime from = m->data().result.first + 10;
    int i = 0;
    for (auto _ : state) {
        double shift = (i++ % 100) / 1440.0;
        m->time2SectionPositionChanging(from + shift, from + 1 + shift);
    }
}

// A stretch of `days` chosen on the time line, then analysed.
void Period(benchmark::State& state, double days) {
    MainWindowModel* m = Window(state);
    if (!m) return;
    const WindowData& d = m->data();
    DateTime from = d.result.first + 10.25, to = std::min(d.result.last, from + days);
    if (days <= 0) from = d.result.first, to = d.result.last;
    for (auto _ : state) {
        m->time2SectionPositionChanging(from, to);
        m->sButtonL1Click();
    }
    state.counters["records"] = static_cast<double>(m->pages().period.listtl().size());
}

void BM_Handler_PeriodDay(benchmark::State& state) { Period(state, 1); }
void BM_Handler_PeriodWeek(benchmark::State& state) { Period(state, 7); }
// The whole file: the widest stretch the time line allows.
void BM_Handler_PeriodAll(benchmark::State& state) { Period(state, 0); }

void BM_Handler_PowerCutClick(benchmark::State& state) {
    ClickLines(state, ui::kDiagPowerCutList,
               [](MainWindowModel& m, int i) { m.sListBoxDP1Click(i); });
}

void BM_Handler_TankCutClick(benchmark::State& state) {
    ClickLines(state, ui::kDiagTankCutList,
               [](MainWindowModel& m, int i) { m.sListBoxDT1Click(i); });
}

void BM_Handler_NoGpsClick(benchmark::State& state) {
    ClickLines(state, ui::kDiagGpsNoFixList,
               [](MainWindowModel& m, int i) { m.sListBoxDGps1Click(i); });
}

// Zooming the graph (a day), then the details of the zoomed window on the period page.
void BM_Handler_Chart1Zoom(benchmark::State& state) {
    MainWindowModel* m = Window(state);
    if (!m) return;
    double from = static_cast<double>(DateTimeToUnixValue(m->data().result.first + 20));
    for (auto _ : state) m->Chart1Zoom(from, from + 86400);
}

void BM_Handler_ZoomDetails(benchmark::State& state) {
    MainWindowModel* m = Window(state);
    if (!m) return;
    double from = static_cast<double>(DateTimeToUnixValue(m->data().result.first + 20));
    for (auto _ : state) {
        m->Chart1Zoom(from, from + 86400);
        m->sButtonCZClick();
    }
}

// A day picked on the calendar and analysed: the list of that day out of the whole file, then
// a run over it. On a window of its own, as it replaces the records under analysis.
void BM_Handler_DayChoice(benchmark::State& state) {
    AnalysedWindow w(static_cast<int>(state.range(0)));
    if (!w.ok) {
        state.SkipWithError(w.desktop.last_message.c_str());
        return;
    }
    DateTime first = DateOf(w.model.data().file.datei);
    int i = 0;
    for (auto _ : state) {
        w.model.cal1Click(first + 1 + i++ % 300);
        if (!w.model.sButton1Click()) state.SkipWithError(w.desktop.last_message.c_str());
    }
}

#define TALVERO_HANDLER(name) BENCHMARK(name)->Arg(365)->Unit(benchmark::kMillisecond)
TALVERO_HANDLER(BM_Handler_RefillClick);
TALVERO_HANDLER(BM_Handler_HourClick);
TALVERO_HANDLER(BM_Handler_HoursFilter);
TALVERO_HANDLER(BM_Handler_SpeedFilter80);
TALVERO_HANDLER(BM_Handler_SpeedFilter5);
TALVERO_HANDLER(BM_Handler_SpeedLineClick);
TALVERO_HANDLER(BM_Handler_PeriodDrag);
TALVERO_HANDLER(BM_Handler_PeriodDay);
TALVERO_HANDLER(BM_Handler_PeriodWeek);
TALVERO_HANDLER(BM_Handler_PeriodAll);
TALVERO_HANDLER(BM_Handler_PowerCutClick);
TALVERO_HANDLER(BM_Handler_TankCutClick);
TALVERO_HANDLER(BM_Handler_NoGpsClick);
TALVERO_HANDLER(BM_Handler_Chart1Zoom);
TALVERO_HANDLER(BM_Handler_ZoomDetails);
TALVERO_HANDLER(BM_Handler_DayChoice);

}  // namespace
}  // namespace talvero::bench
