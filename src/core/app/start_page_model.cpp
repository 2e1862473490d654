/*
 * Drives the start page's loaded-file texts and its calendar. A single click selects a day for day
 * analysis. Two double clicks pick the first and the last day of a range: the first stores datepi,
 * the second stores datepf and enables the period button. sButton4Click resets that sequence, and
 * the fill and hint callbacks mark only the file's first and last days.
 */
#include "app/start_page_model.h"

#include "lang/catalogue.h"
#include "lang/language.h"
#include "pages/start_page.h"

namespace talvero {

void StartPage::ShowLoadedFile() {
    const LoadedFile& f = ctx_.data.file;
    for (Lang l : ctx_.Languages()) ShowAnalysisHeading(ctx_.board, l, {f.datei, f.datef});
    for (Lang l : ctx_.Languages())
        ShowVehicleInfo(ctx_.board, l, {f.header, f.table}, ctx_.data.eco_save);
    for (Lang l : ctx_.Languages()) ShowDamagedLines(ctx_.board, l, f.damaged);
}

void StartPage::ShowLoaded() {
    for (Lang l : ctx_.Languages()) ShowLoadedMessage(ctx_.board, l, ctx_.data.file.fileName);
}

// Only the date part is kept, so any time of day in the click is dropped.
void StartPage::cal1Click(DateTime day) {
    ctx_.data.selectedDay = DateOf(day);
    ctx_.board.SetValue(ui::kDayCalendar, ctx_.data.selectedDay);
    for (Lang l : ctx_.Languages())
        ctx_.board.SetText(ui::kSelectedDayLabel, Format(l, Msg::start_selected_day, DateToText(day)));
    ctx_.board.SetEnabled(ui::kAnalyzeDayButton, true);
}

// The last-day label being empty marks the first click of a range. Once the prompt fills it, the
// next double click takes the else branch and closes the range.
void StartPage::cal1DblClick(DateTime day) {
    day = DateOf(day);
    ctx_.data.selectedDay = day;
    ctx_.board.SetValue(ui::kDayCalendar, day);
    if (ctx_.board.Text(ui::kDateRangeLastDayLabel).empty()) {
        ctx_.board.SetText(ui::kDateRangeFirstDayLabel, DateToText(day));
        for (Lang l : ctx_.Languages())
            ctx_.board.SetText(ui::kDateRangeLastDayLabel, Text(l, Msg::start_double_click));
        ctx_.board.SetEnabled(ui::kAnalyzePeriodButton, false);
        ctx_.data.datepi = day;
    } else {
        ctx_.board.SetText(ui::kDateRangeLastDayLabel, DateToText(day));
        ctx_.board.SetEnabled(ui::kAnalyzePeriodButton, true);
        ctx_.data.datepf = day;
    }
}

// Marks a day only when a file is loaded and the day matches the date of its first or last record.
std::optional<CalendarDayFill> StartPage::cal1DateFill(DateTime day) const {
    if (!ctx_.data.loaded) return std::nullopt;
    DateTime d = DateOf(day);
    if (d != DateOf(ctx_.data.file.datei) && d != DateOf(ctx_.data.file.datef)) return std::nullopt;
    return CalendarDayFill{};
}

std::optional<CalendarDayHint> StartPage::cal1DateStatus(DateTime day) const {
    if (!ctx_.data.loaded) return std::nullopt;
    DateTime d = DateOf(day);
    bool first = d == DateOf(ctx_.data.file.datei), last = d == DateOf(ctx_.data.file.datef);
    if (!first && !last) return std::nullopt;
    CalendarDayHint hint;
    // A one-day file shows the last-day text: that branch is written after the first.
    for (Lang l : ctx_.Languages())
        hint.text = Text(l, last ? Msg::calendar_last_day : Msg::calendar_first_day);
    return hint;
}

// Emptying the last-day label makes the next double click start a new range.
void StartPage::sButton4Click() {
    for (Lang l : ctx_.Languages()) ctx_.board.SetText(ui::kDateRangeFirstDayLabel, Text(l, Msg::start_clear_prompt));
    ctx_.board.SetText(ui::kDateRangeLastDayLabel, "");
}

}  // namespace talvero
