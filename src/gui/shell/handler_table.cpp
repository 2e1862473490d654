#include "shell/handler_table.h"

#include "shell/shell.h"

namespace talvero::gui {

namespace {

// MODEL: a handler the window model has; the build fails when it goes away or changes.
// LATER: a handler the model is still to offer; it is called once the model has it, with
// this very signature, and does nothing until then (the tests list these).
// SHELL: an action of the shell itself (dialogs, showing windows).
// clang-format off
#define MODEL(window, element, on, target, call)                                    \
    HandlerEntry{window, element, On::on, #call, true,                              \
                 [](S& s, [[maybe_unused]] const SignalArgs& a) { s.target().call; }}
#define LATER(window, element, on, target, call)                                    \
    HandlerEntry{window, element, On::on, #call,                                    \
                 requires(S& s, const SignalArgs& a) { s.target().call; },          \
                 [](S& s, [[maybe_unused]] const SignalArgs& a) {                   \
                     if constexpr (requires { s.target().call; }) s.target().call; \
                 }}
#define SHELL(window, element, on, call)                                            \
    HandlerEntry{window, element, On::on, #call, true,                              \
                 [](S& s, [[maybe_unused]] const SignalArgs& a) { s.call; }}
// clang-format on

// A template only so that LATER can ask whether the model has a handler.
template <class S>
std::vector<HandlerEntry> BuildTable() {
    return {
        // Start page: file, calendar, day and period, report.
        SHELL("Form1", "sButtonFgr", Click, ChooseFgrFile()),
        MODEL("Form1", "cal1", DayClick, main, cal1Click(a.from)),
        MODEL("Form1", "cal1", DayDoubleClick, main, cal1DblClick(a.from)),
        MODEL("Form1", "sButton1", Click, main, sButton1Click()),
        MODEL("Form1", "sButton3", Click, main, sButton3Click()),
        MODEL("Form1", "sButton4", Click, main, sButton4Click()),
        MODEL("Form1", "ButtonAna", Click, main, ButtonAnaClick()),
        LATER("Form1", "sButtonPDF", Click, main, sButtonPDFClick()),
        // Navigation between pages and windows.
        MODEL("Form1", "sButtonC1", Click, main, sButtonC1Click()),
        MODEL("Form1", "sButtonTP1", Click, main, sButtonTP1Click()),
        MODEL("Form1", "sButtonC2", Click, main, sButtonC2Click()),
        MODEL("Form1", "sButtonTP3", Click, main, sButtonTP3Click()),
        MODEL("Form1", "sButtonC3", Click, main, sButtonC3Click()),
        MODEL("Form1", "sButtonTP2", Click, main, sButtonTP2Click()),
        SHELL("Form1", "sButtonC5", Click, ShowDropWindow()),
        // Refills.
        MODEL("Form1", "sListBoxP1", RowChosen, main, sListBoxP1Click(a.index)),
        // Excess-consumption events.
        MODEL("Form1", "sButtonH1", Click, main, sButtonH1Click()),
        MODEL("Form1", "sListBoxH1", RowChosen, main, sListBoxH1Click(a.index)),
        // Graph page zoom.
        MODEL("Form1", "Chart1", Zoom, main, Chart1Zoom(a.from, a.to)),
        MODEL("Form1", "Chart1", Unzoom, main, Chart1UndoZoom()),
        MODEL("Form1", "sButtonCZ", Click, main, sButtonCZClick()),
        // Speed.
        MODEL("Form1", "sEditS1", TextEdited, main, sEditS1Change()),
        MODEL("Form1", "sButtonS1", Click, main, sButtonS1Click()),
        MODEL("Form1", "sListBoxS1", RowChosen, main, sListBoxS1Click(a.index)),
        // Period on the time line.
        MODEL("Form1", "time2", SectionChanging, main, time2SectionPositionChanging(a.from, a.to)),
        MODEL("Form1", "sButtonL1", Click, main, sButtonL1Click()),
        LATER("Form1", "sButtonL2", Click, main, sButtonL2Click()),
        LATER("Form1", "sButtonL3", Click, main, sButtonL3Click()),
        LATER("Form1", "sButtonL4", Click, main, sButtonL4Click()),
        // Diagnostics.
        MODEL("Form1", "sListBoxDP1", RowChosen, main, sListBoxDP1Click(a.index)),
        MODEL("Form1", "sListBoxDT1", RowChosen, main, sListBoxDT1Click(a.index)),
        MODEL("Form1", "sListBoxDGps1", RowChosen, main, sListBoxDGps1Click(a.index)),
        // Menus.
        MODEL("Form1", "menu_es", Triggered, main, menu_esClick()),
        MODEL("Form1", "menu_en", Triggered, main, menu_enClick()),
        MODEL("Form1", "menu_fr", Triggered, main, menu_frClick()),
        SHELL("Form1", "menu_o", Triggered, ShowOptionsDialog()),
        LATER("Form1", "menu_u", Triggered, main, menu_uClick()),

        // Drop-event window.
        MODEL("FormDis", "sListBox1", RowChosen, drop, sListBox1Click(a.index)),

        // Options dialog.
        MODEL("FormOp", "sTrackBar1", SliderMoved, options, sTrackBar1Change(a.index)),
        MODEL("FormOp", "sButton1", Click, options, sButton1Click()),
        MODEL("FormOp", "sButton2", Click, options, sButton2Click()),
        MODEL("FormOp", "sButton3", Click, options, sButton3Click()),
    };
}

#undef MODEL
#undef LATER
#undef SHELL

}  // namespace

const std::vector<HandlerEntry>& HandlerTable() {
    static const std::vector<HandlerEntry> table = BuildTable<Shell>();
    return table;
}

}  // namespace talvero::gui
