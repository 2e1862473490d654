/*
 * Turns a table of connections into live Qt connections. For each entry it builds one fire closure
 * that stamps the element name into the SignalArgs and runs the handler through the HandlerRunner.
 * It then picks the widget class from the On kind, looks the element up in the binder as that
 * class, and connects that class's signal to a small lambda that packs the signal's arguments into
 * SignalArgs. An entry whose element has no widget of the needed class adds one error message, and
 * the rest of the table is still wired. A click on a label goes through an event filter, since
 * QLabel has no clicked signal.
 */
#include "binding/signal_wiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>

#include "binding/list_box.h"
#include "widgets/chart_view.h"
#include "widgets/talvero_calendar.h"
#include "widgets/time_line.h"

namespace talvero::gui {

namespace {

// Connects `signal` of the element's widget of class W; false when there is no such widget.
template <class W, class Signal, class Slot>
bool ConnectAs(BoardBinder& binder, const std::string& element, Signal signal, Slot&& slot) {
    // A null result means nothing is connected and the caller gets false, so it can try another
    // class or report the entry.
    W* w = binder.FindAs<W>(element);
    if (!w) return false;
    // The widget itself is the context object, so the connection ends when the widget is
    // destroyed.
    QObject::connect(w, signal, w, std::forward<Slot>(slot));
    return true;
}

// A left click released over a label: images (ImageMar, the picker's icons) are QLabels.
// One filter per label runs its handlers in the order they were connected, as a signal does.
class LabelClick : public QObject {
  public:
    // An existing filter is found among the label's children and reused, so a second handler for
    // the same label joins one list instead of installing a second filter; the filter is parented
    // to the label and goes with it.
    static void Connect(QLabel* label, std::function<void()> click) {
        LabelClick* filter = nullptr;
        for (QObject* child : label->children())
            if ((filter = dynamic_cast<LabelClick*>(child))) break;
        if (!filter) filter = new LabelClick(label);
        filter->clicks_.push_back(std::move(click));
    }

  protected:
    // Handlers run on the release of the left button inside the label's rect, so a press dragged
    // off the label and released outside fires nothing, as with a button; a disabled label fires
    // nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* label = static_cast<QLabel*>(watched);
            if (mouse->button() == Qt::LeftButton && label->isEnabled() &&
                label->rect().contains(mouse->position().toPoint()))
                for (const auto& click : clicks_) click();
        }
        // Returning false lets the label still receive every event.
        return false;
    }

  private:
    explicit LabelClick(QLabel* label) : QObject(label) {
        label->installEventFilter(this);
        // The hand cursor appears only on labels that have at least one click handler.
        label->setCursor(Qt::PointingHandCursor);
    }

    std::vector<std::function<void()>> clicks_;
};

// The other fields keep their defaults (index -1, span 0 to 0, empty text) for the parts a signal
// does not carry.
SignalArgs WithIndex(int index) {
    SignalArgs a;
    a.index = index;
    return a;
}

SignalArgs WithSpan(double from, double to) {
    SignalArgs a;
    a.from = from;
    a.to = to;
    return a;
}

SignalArgs WithText(const QString& text) {
    SignalArgs a;
    a.text = text.toStdString();
    return a;
}

}  // namespace

std::vector<std::string> ConnectSignals(BoardBinder& binder,
                                        const std::vector<Connection>& connections,
                                        const HandlerRunner& run) {
    std::vector<std::string> errors;
    for (const Connection& c : connections) {
        // Each slot copies what it needs: the table outlives no connection.
        auto fire = [run, element = c.element, call = c.call](SignalArgs args) {
            // Set here, so every handler learns which widget fired, whatever the kind-specific
            // lambda packed.
            args.element = element;
            // The runner wraps the call so it can do its work before and after the handler; args
            // is captured by reference, which holds because the inner lambda runs inside this
            // call.
            run(element, [&] { call(args); });
        };
        bool ok = false;
        switch (c.on) {
            case On::Click:
                ok = ConnectAs<QAbstractButton>(binder, c.element, &QAbstractButton::clicked,
                                                [fire] { fire({}); });
                // A Click element that is not a button may be an image label; only when it is
                // neither does the entry count as an error.
                if (!ok)
                    if (auto* label = binder.FindAs<QLabel>(c.element)) {
                        LabelClick::Connect(label, [fire] { fire({}); });
                        ok = true;
                    }
                break;
            case On::Toggled:
                // clicked rather than toggled, so a programmatic setChecked never reaches a
                // handler; checked becomes index 1, unchecked index 0.
                ok = ConnectAs<QCheckBox>(binder, c.element, &QCheckBox::clicked,
                                          [fire](bool on) { fire(WithIndex(on ? 1 : 0)); });
                break;
            case On::Triggered:
                ok = ConnectAs<QAction>(binder, c.element, &QAction::triggered,
                                        [fire] { fire({}); });
                break;
            case On::RowChosen:
                // Rows set by the binder come with signals blocked: only the user's choice fires.
                ok = ConnectAs<ListBox>(binder, c.element, &ListBox::currentRowChanged,
                                        [fire](int row) {
                                            // Row -1 (no current row) is not a choice and fires
                                            // nothing.
                                            if (row >= 0) fire(WithIndex(row));
                                        });
                break;
            case On::ItemChosen:
                // activated comes only from the user's choice, not from setCurrentIndex.
                ok = ConnectAs<QComboBox>(binder, c.element, &QComboBox::activated,
                                          [fire](int index) { fire(WithIndex(index)); });
                break;
            case On::TextEdited:
                // textEdited is not emitted by a programmatic setText, so mirroring the Board into
                // the edit fires nothing.
                ok = ConnectAs<QLineEdit>(binder, c.element, &QLineEdit::textEdited,
                                          [fire](const QString& t) { fire(WithText(t)); });
                break;
            case On::SliderMoved:
                // valueChanged also fires on setValue; the mirror sets the value with the slider's
                // signals blocked.
                ok = ConnectAs<QSlider>(binder, c.element, &QSlider::valueChanged,
                                        [fire](int v) { fire(WithIndex(v)); });
                break;
            case On::DayClick:
                ok = ConnectAs<TalveroCalendar>(binder, c.element, &TalveroCalendar::dayClicked,
                                                [fire](double day) { fire(WithSpan(day, day)); });
                break;
            case On::DayDoubleClick:
                ok = ConnectAs<TalveroCalendar>(binder, c.element,
                                                &TalveroCalendar::dayDoubleClicked,
                                                [fire](double day) { fire(WithSpan(day, day)); });
                break;
            case On::Zoom:
                ok = ConnectAs<ChartView>(binder, c.element, &ChartView::zoomed,
                                          [fire](double a, double b) { fire(WithSpan(a, b)); });
                break;
            case On::Unzoom:
                ok = ConnectAs<ChartView>(binder, c.element, &ChartView::unzoomed,
                                          [fire] { fire({}); });
                break;
            case On::SectionChanging:
                ok = ConnectAs<TimeLine>(binder, c.element, &TimeLine::sectionChanging,
                                         [fire](double a, double b) { fire(WithSpan(a, b)); });
                break;
        }
        // One message per failed entry, named by element; the loop carries on with the next entry.
        if (!ok) errors.push_back(c.element + ": no widget for this signal");
    }
    return errors;
}

}  // namespace talvero::gui
