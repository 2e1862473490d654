/*
 * Maps Board elements onto Qt objects and reads user edits back. MirrorElement handles menus,
 * actions, windows and tab pages itself. For any other widget it hands the kind-specific state to
 * MirrorWidget, which tests the widget's class in a fixed order, and then applies visibility,
 * enabled state, tooltip and font colour. ReadElement goes the other way for the widget kinds a
 * user edits, and writes to the Board only what differs. Check boxes, list boxes, combos and
 * sliders are set with their signals blocked, so mirroring does not look like a user action.
 */
#include "binding/widget_mirror.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>

#include <cmath>

#include "binding/list_box.h"
#include "browser/browser_host.h"
#include "map/icon_painter.h"
#include "pages/period_page.h"
#include "widgets/dial_gauge.h"
#include "widgets/talvero_calendar.h"
#include "widgets/time_line.h"
#include "widgets/widget_support.h"

namespace talvero::gui {

namespace {

// Property under which a widget keeps the style sheet the form gave it, before any font colour was
// added to it.
constexpr const char* kBaseStyle = "talveroBaseStyle";

// Example: "Save & exit" becomes "Save && exit", which Qt draws as a single ampersand with no
// accelerator.
QString Caption(const std::string& text) {
    // A caption's "&" is a letter, not a keyboard accelerator.
    return DisplayText(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3.
int Whole(double v) {
    return static_cast<int>(std::lround(v));
}

// isHidden equal to visible means the widget's state and the wanted state disagree; only then is
// setVisible called.
void SetShown(QWidget* w, bool visible) {
    if (w->isHidden() == visible) w->setVisible(visible);
}

// The element's font colour on top of the look the form gives the widget.
void SetFontColour(QWidget* w, const std::optional<uint32_t>& colour) {
    // The base sheet is captured the first time a colour arrives and reused after that, so colours
    // never pile up: a base "font-weight: bold;" with a colour gives the base plus " color:
    // #rrggbb;", and a later empty colour restores the base alone.
    QVariant base = w->property(kBaseStyle);
    if (!base.isValid()) {
        // A widget that has never had a colour keeps its style sheet untouched.
        if (!colour) return;
        base = w->styleSheet();
        w->setProperty(kBaseStyle, base);
    }
    QString style = base.toString();
    if (colour) style += QStringLiteral(" color: %1;").arg(ToQColor(*colour).name());
    if (w->styleSheet() != style) w->setStyleSheet(style);
}

// The combo is rebuilt only when the count or any text differs; clear also drops the current
// index, which the caller sets again afterwards.
void SetItems(QComboBox* combo, const std::vector<std::string>& items) {
    bool same = combo->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == QString::fromStdString(items[static_cast<size_t>(i)]);
    if (same) return;
    combo->clear();
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

// An image element holds the code of a marker icon ("12r", "3x") or the path of a picture
// file (the map capture); "" shows nothing. An icon fills its 32 x 37 label, so the label's
// frame gives way to it; a file is fitted into the label.
void MirrorImage(QLabel* label, const std::string& text) {
    constexpr const char* kFrame = "talveroFrameShape";
    // The form's frame shape is recorded on first use, so an icon can drop the frame and a later
    // file or empty text can bring it back.
    if (!label->property(kFrame).isValid()) label->setProperty(kFrame, int(label->frameShape()));
    const auto formFrame = static_cast<QFrame::Shape>(label->property(kFrame).toInt());
    // A null image means the text is no icon code; it is then treated as a file path.
    const QImage icon = PaintIconCode(text);
    if (!icon.isNull()) {
        label->setFrameShape(QFrame::NoFrame);
        label->setPixmap(QPixmap::fromImage(icon));
        return;
    }
    label->setFrameShape(formFrame);
    const QString path = QString::fromStdString(text);
    // Read through QImage: QPixmap::load caches by path and second, and the map capture
    // rewrites the same file.
    QPixmap picture;
    // An empty text, a path that is not a file, or an unreadable image all give a null pixmap and
    // an empty label.
    if (!text.empty() && QFileInfo(path).isFile()) picture = QPixmap::fromImage(QImage(path));
    if (picture.isNull()) {
        label->clear();
        return;
    }
    const QSize room = label->contentsRect().size().expandedTo(label->minimumSize() - QSize(2, 2));
    // Only a picture larger than the room is scaled down, keeping its aspect ratio, and smaller
    // ones keep their own size: 640 x 480 into a 320 x 200 room gives 266 x 200.
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(picture);
}

void MirrorTimeLine(TimeLine* line, const Element& e, const Board& board) {
    // An untouched Board range (0 to 100) means no run yet.
    if (e.min >= 1 && e.max > e.min) line->setRange(e.min, e.max);
    // The section, each indicator and the format are applied only when the Board has them;
    // otherwise the line keeps what it had.
    if (board.Has(ui::kTimeLineSectionStart) && board.Has(ui::kTimeLineSectionEnd))
        line->setSection(board.Get(ui::kTimeLineSectionStart).value,
                         board.Get(ui::kTimeLineSectionEnd).value);
    const ElementId indicators[] = {ui::kTimeLineIndicatorStart, ui::kTimeLineIndicatorEnd};
    // Index 0 is the start indicator and index 1 the end one, each with its value and caption.
    for (int i = 0; i < 2; ++i)
        if (board.Has(indicators[i]))
            line->setIndicator(i, board.Get(indicators[i]).value,
                               DisplayText(board.Get(indicators[i]).text));
    if (board.Has(ui::kTimeLineSubdivisionFormat) && !board.Text(ui::kTimeLineSubdivisionFormat).empty())
        line->setSubdivisionFormat(QString::fromStdString(board.Text(ui::kTimeLineSubdivisionFormat)));
}

// The widget-specific part; false when the object is of no kind the Board drives.
void MirrorWidget(QWidget* w, const Element& e, const Board& board) {
    // The first matching class wins, so the order matters: QCheckBox is tested before
    // QAbstractButton, its base class. A widget of no listed class gets no kind-specific state.
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // A page control's text names its page in front.
        if (!e.text.empty())
            if (auto* page = tabs->findChild<QWidget*>(QString::fromStdString(e.text)))
                if (tabs->indexOf(page) >= 0 && tabs->currentWidget() != page)
                    tabs->setCurrentWidget(page);
    } else if (auto* browser = qobject_cast<BrowserHost*>(w)) {
        // The same location again is a rewritten page (carga.html for another refill): reload.
        QString location = QString::fromStdString(e.text);
        // An empty location is passed on only when it differs from the current one, which stops
        // and blanks the view; a hidden element with an unchanged location is not reloaded.
        if (location != browser->location() || (e.visible && !location.isEmpty()))
            browser->ShowPage(location);
    } else if (auto* calendar = qobject_cast<TalveroCalendar*>(w)) {
        // An untouched Board range (0 to 100) means no file yet: the calendar keeps its own.
        if (e.min >= 1 && e.max >= e.min) calendar->SetRange(e.min, e.max);
        // Day values below 1 leave the calendar's selection as it was.
        if (e.value >= 1) calendar->SetSelectedDay(e.value);
        calendar->update();
    } else if (auto* line = qobject_cast<TimeLine*>(w)) {
        MirrorTimeLine(line, e, board);
    } else if (auto* dial = qobject_cast<DialGauge*>(w)) {
        dial->setCaption(DisplayText(e.text));
        // The dial's own scale stands until the model gives one.
        if (e.min != 0 || e.max != 100) dial->setRange(e.min, e.max);
        dial->setValue(e.value);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (e.kind == ElementKind::Image) {
            MirrorImage(label, e.text);
        } else {
            QString text = DisplayText(e.text);
            if (label->text() != text) label->setText(text);
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setText(Caption(e.text));
        // With signals blocked, setChecked emits nothing; toggles reach handlers only through
        // clicked anyway.
        QSignalBlocker block(check);
        check->setChecked(e.checked);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(Caption(e.text));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(Caption(e.text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QString text = QString::fromStdString(e.text);
        if (edit->text() != text) edit->setText(text);
    } else if (auto* list = qobject_cast<ListBox*>(w)) {
        // The blocker covers the current-row change below, so currentRowChanged does not reach the
        // handlers for a row the Board chose.
        QSignalBlocker block(list);
        list->setItems(e.items);
        // setItems leaves the current row to this code; itemIndex -1 clears the current row, and
        // the selection is cleared with it.
        if (list->currentRow() != e.itemIndex) {
            list->setCurrentRow(e.itemIndex);
            if (e.itemIndex < 0) list->clearSelection();
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QSignalBlocker block(combo);
        // The element's text serves as the placeholder that shows while no item is current.
        SetItems(combo, e.items);
        combo->setPlaceholderText(DisplayText(e.text));
        if (combo->currentIndex() != e.itemIndex) combo->setCurrentIndex(e.itemIndex);
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
        QSignalBlocker block(slider);
        // The range and the value are rounded to whole numbers; a reversed range is ignored and
        // the old range stays.
        if (e.max >= e.min) slider->setRange(Whole(e.min), Whole(e.max));
        slider->setValue(Whole(e.value));
    } else if (auto* gauge = qobject_cast<QProgressBar*>(w)) {
        // The progress bar needs max above min; an equal or reversed range keeps the old one.
        if (e.max > e.min) gauge->setRange(Whole(e.min), Whole(e.max));
        gauge->setValue(Whole(e.value));
    }
}

}  // namespace

QString DisplayText(std::string_view text) {
    // Example: "a\r\nb" becomes "a\nb"; a lone "\r" is left as it is.
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

QTabWidget* TabWidgetOfPage(QWidget* page) {
    // A tab page's parent is the tab widget's inner QStackedWidget, whose parent is the
    // QTabWidget; any other chain gives null.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void MirrorElement(QObject* object, ElementId, const Element& e, const Board& board) {
    QString hint = QString::fromStdString(e.hint);
    // Menus are tested before actions: a menu is shown or hidden through its menuAction, which is
    // what controls its entry in the menu that holds it.
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(Caption(e.text));
        menu->menuAction()->setVisible(e.visible);
        menu->setEnabled(e.enabled);
        return;
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(Caption(e.text));
        action->setVisible(e.visible);
        action->setEnabled(e.enabled);
        // Only a checkable action takes the checked state.
        if (action->isCheckable()) action->setChecked(e.checked);
        action->setToolTip(hint);
        return;
    }
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return;
    // A form or top-level window takes only its title; no other element state is applied to it.
    if (e.kind == ElementKind::Form || w->isWindow()) {
        w->setWindowTitle(DisplayText(e.text));
        return;
    }
    if (QTabWidget* tabs = TabWidgetOfPage(w)) {
        // A page shows as its tab: never hide the page widget itself.
        int i = tabs->indexOf(w);
        tabs->setTabText(i, Caption(e.text));
        tabs->setTabVisible(i, e.visible);
        tabs->setTabEnabled(i, e.enabled);
        tabs->setTabToolTip(i, hint);
        return;
    }
    // The kind-specific state comes first, then the common state that every other widget shares.
    MirrorWidget(w, e, board);
    SetShown(w, e.visible);
    if (w->isEnabled() != e.enabled) w->setEnabled(e.enabled);
    if (w->toolTip() != hint) w->setToolTip(hint);
    SetFontColour(w, e.fontColor);
}

void ReadElement(QObject* object, ElementId name, Board& board) {
    // Each Set call happens only on a difference, so an untouched widget leaves the Board
    // unchanged.
    const Element& e = board.Get(name);
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        std::string text = edit->text().toStdString();
        if (text != e.text) board.SetText(name, std::move(text));
    } else if (auto* check = qobject_cast<QCheckBox*>(object)) {
        if (check->isChecked() != e.checked) board.SetChecked(name, check->isChecked());
    } else if (auto* list = qobject_cast<ListBox*>(object)) {
        // -1, no current row, is written back like any other row.
        if (list->currentRow() != e.itemIndex) board.SetItemIndex(name, list->currentRow());
    } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
        if (combo->currentIndex() != e.itemIndex) board.SetItemIndex(name, combo->currentIndex());
    } else if (auto* slider = qobject_cast<QSlider*>(object)) {
        // The slider is compared with the rounded Board value, so a Board value of 2.4 with the
        // slider at 2 counts as equal and is not rewritten.
        if (slider->value() != Whole(e.value)) board.SetValue(name, slider->value());
    }
}

}  // namespace talvero::gui
