/*
 * Drives the events page. RunStage empties the period list and its details, writes the page texts
 * in each active language and lists the run's excess hours. sButtonH1Click lists the hours again
 * by the user's threshold. sListBoxH1Click reads a record index from the chosen line and shows
 * that hour's figures, track page and chart. Both listing paths clear the details first, so an
 * earlier selection never stands beside a new list. The last selection stays in r_ and listsec_
 * for SelectedFirst and SelectedRecords.
 */
#include "app/events_page_model.h"

#include <filesystem>
#include <string>

#include "analysis/usage.h"
#include "lang/messages.h"
#include "maps/map_pages.h"
#include "pages/events_page.h"

namespace talvero {

namespace {
constexpr ElementId kList = ui::kExcessPeriodList;
constexpr ElementId kBrowser = ui::kEventsMap;
// The ten figure labels of a selected period, all emptied together by ClearEventDetails.
constexpr ElementId kDetailLabels[] = {ui::kEventsStartLabel,
                                       ui::kEventsEndLabel,
                                       ui::kEventsLitresLabel,
                                       ui::kEventsDistanceLabel,
                                       ui::kEventsMovingTimeLabel,
                                       ui::kEventsStoppedTimeLabel,
                                       ui::kEventsStoppedEngineOffLabel,
                                       ui::kEventsStoppedEngineOnLabel,
                                       ui::kEventsAverageSpeedLabel,
                                       ui::kEventsTopSpeedLabel};
}  // namespace

void EventsPage::RunStage() {
    Board& b = ctx_.board;
    b.SetItems(kList, {});
    for (Lang l : ctx_.Languages()) ApplyEventsTexts(b, ctx_.charts, l);
    ClearEventDetails();
    // The gauge moves to 58 after the texts and the cleared details, before the period list is
    // built.
    ctx_.Progress(58);
    const AnalysisResult& r = ctx_.data.result;
    for (Lang l : ctx_.Languages()) ShowRunPeriodList(b, l, r.hours, r.excessHours);
    // Decided by the hours themselves, so that the tab does not depend on a language being on.
    b.SetVisible(ui::kEventsTab, !r.excessHours.empty());
}

void EventsPage::ClearEventDetails() {
    Board& b = ctx_.board;
    for (ElementId name : kDetailLabels) b.SetText(name, "");
    b.SetVisible(ui::kEventsChart, false);
    // The ChartSet entry keeps its own visible flag, so it is cleared here as well as the Board's.
    ctx_.charts.Edit(ui::kEventsChart).visible = false;
    HideBrowser(b, kBrowser);
}

void EventsPage::sButtonH1Click() {
    Board& b = ctx_.board;
    b.SetItems(kList, {});
    ClearEventDetails();
    // These are read after the list was emptied, so a threshold that does not parse leaves an
    // empty list and no details.
    const std::string text = b.Text(ui::kEventsLitresPerHourEdit);
    const bool shortOnly = b.Get(ui::kEventsShortDistanceCheck).checked;
    const std::optional<long long> threshold = TryParseInt(text);
    if (!threshold) {
        ctx_.desktop.ShowMessage(HoursThresholdMessage(ctx_.MessageLang(), text));
        return;
    }
    const std::vector<HourEntry>& hours = ctx_.data.result.hours;
    // FilterHours gives positions into hours, and the same positions feed both the list lines and
    // the caption's count.
    const std::vector<size_t> listed = FilterHours(hours, *threshold, shortOnly);
    for (Lang l : ctx_.Languages()) ShowFilterPeriodList(b, l, hours, listed);
    for (Lang l : ctx_.Languages()) ShowHoursFilterCaption(b, l, listed.size());
}

void EventsPage::sListBoxH1Click(int index) {
    Board& b = ctx_.board;
    const RecordTable& records = ctx_.data.Records();
    const std::vector<std::string>& items = b.Get(kList).items;
    // An index outside the list, or no records under analysis, leaves the page and the last
    // selection unchanged.
    if (index < 0 || static_cast<size_t>(index) >= items.size() || records.empty()) return;
    // This copy of the line does not depend on the Board element that SetItemIndex then edits.
    const std::string line = items[static_cast<size_t>(index)];
    b.SetItemIndex(kList, index);

    // The first record index stands after the last colon of the line.
    int r = 0;
    try {
        r = HeaderValueInt(line);
    } catch (const ConversionError& e) {
        // A tail that is not a number reports the conversion and returns before r_, listsec_ or
        // the details change.
        ReportConversion(e);
        return;
    }
    // A negative index is ignored without a message.
    if (r < 0) return;
    r_ = r;
    listsec_ = HourRecords(records, static_cast<size_t>(r));
    const long long litres = HourConsumption(records, static_cast<size_t>(r));
    const UsageCounts counts = CountUsage(listsec_);
    // Periods are numbered from 1 on screen, so the line at index 0 shows as period 1.
    for (Lang l : ctx_.Languages())
        ShowEventPeriod(b, l, {index + 1, listsec_.time.front(), litres, counts});

    try {
        // When no page comes back, the browser is hidden rather than left on an earlier track.
        if (auto page = WriteExcessTrackPage(ctx_.MapSite(), listsec_))
            ShowPage(b, kBrowser, *page);
        else
            HideBrowser(b, kBrowser);
    } catch (const std::filesystem::filesystem_error& e) {
        // A page that could not be written is not shown: the browser would show the last one.
        HideBrowser(b, kBrowser);
        // The error goes out in the message language, and the chart below is still filled and
        // shown.
        ctx_.desktop.ShowMessage(ErrorText(ctx_.MessageLang(), e));
    }
    FillEventChart(ctx_.charts, listsec_);
    b.SetVisible(ui::kEventsChart, true);
}

void EventsPage::ReportConversion(const ConversionError& e) {
    // The conversion detail is wrapped in the general failure message, both in the message
    // language.
    ctx_.desktop.ShowMessage(ConversionFailedMessage(ctx_.MessageLang(), ConversionMessage(ctx_.MessageLang(), e)));
}

}  // namespace talvero
