// Connects the signals of a form's widgets to handlers, by element name and kind of user
// action, with function-pointer connections only. The handler table of the shell says which
// handler each element calls; this file knows how each kind of widget reports the action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "binding/board_binder.h"

namespace talvero::gui {

// The user actions the handlers answer, with the widget class that reports each.
enum class On {
    Click,            // QAbstractButton::clicked, or a left click on a QLabel (image)
    Triggered,        // QAction::triggered (menus)
    RowChosen,        // ListBox current row chosen by the user (index)
    ItemChosen,       // QComboBox item chosen by the user (index)
    TextEdited,       // QLineEdit::textEdited (text)
    Toggled,          // QCheckBox clicked by the user
    SliderMoved,      // QSlider value moved by the user (index = position)
    DayClick,         // TalveroCalendar::dayClicked (from = day)
    DayDoubleClick,   // TalveroCalendar::dayDoubleClicked (from = day)
    Zoom,             // ChartView::zoomed (from, to = window in unix seconds)
    Unzoom,           // ChartView::unzoomed
    SectionChanging,  // TimeLine::sectionChanging (from, to = day counts)
};

struct SignalArgs {
    int index = -1;
    double from = 0, to = 0;
    std::string text;
    std::string element;  // the element whose widget sent the signal
};

struct Connection {
    std::string element;
    On on;
    std::function<void(const SignalArgs&)> call;
};

// Runs one handler: the shell reads the input into the Boards before and mirrors them after.
using HandlerRunner = std::function<void(const std::string& element, const std::function<void()>&)>;

// Connects each connection to the widget of its element under the binder's window. Returns
// one message per connection whose element has no widget or a widget of the wrong kind.
std::vector<std::string> ConnectSignals(BoardBinder& binder,
                                        const std::vector<Connection>& connections,
                                        const HandlerRunner& run);

}  // namespace talvero::gui
